// The Windows icon's directory and the web page's data: URL, byte for byte.
#include "tools/IconFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Checks the bytes that IcoFile and DataUrl return against values worked out by hand. Read puts a
// little-endian number of up to four bytes together, starting from its highest byte, so 38 0 0 0
// gives 38. The icon test uses it to walk the directory and follow each offset to its picture.
std::uint32_t Read(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

TEST(IconFiles, IcoDirectoryPointsAtEachPicture) {
    // A few arbitrary bytes stand for each PNG, with different lengths so that a mixed-up size or
    // offset shows.
    const std::vector<tools::TIconPicture> pictures{{16, {1, 2, 3}}, {256, {4, 5}}};
    const std::vector<unsigned char> ico = tools::IcoFile(pictures);
    ASSERT_EQ(ico.size(), 6u + 2 * 16 + 5);
    EXPECT_EQ(Read(ico, 0, 2), 0u); // reserved
    EXPECT_EQ(Read(ico, 2, 2), 1u); // icon
    EXPECT_EQ(Read(ico, 4, 2), 2u); // two entries
    struct TEntry {
        std::uint32_t Side, Size, Offset;
    };
    // The pictures follow the 6-byte header and two 16-byte entries: the first at 6 + 32 = 38, the
    // second at 38 + 3 = 41.
    const TEntry expected[] = {{16, 3, 38}, {0, 2, 41}}; // 256 is written as 0
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t e = 6 + 16 * i;
        EXPECT_EQ(ico[e], expected[i].Side);
        EXPECT_EQ(ico[e + 1], expected[i].Side);
        EXPECT_EQ(Read(ico, e + 4, 2), 1u);  // planes
        EXPECT_EQ(Read(ico, e + 6, 2), 32u); // bits per pixel
        EXPECT_EQ(Read(ico, e + 8, 4), expected[i].Size);
        EXPECT_EQ(Read(ico, e + 12, 4), expected[i].Offset);
        EXPECT_EQ(ico[expected[i].Offset], pictures[i].Png[0]);
    }
}

TEST(IconFiles, DataUrlPadsTheLastGroup) {
    const struct {
        std::string Bytes, Base64;
    } cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    for (const auto& c : cases) {
        const std::vector<unsigned char> bytes(c.Bytes.begin(), c.Bytes.end());
        EXPECT_EQ(tools::DataUrl("image/png", bytes), "data:image/png;base64," + c.Base64)
            << c.Base64;
    }
}

} // namespace
