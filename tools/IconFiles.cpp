#include "tools/IconFiles.h"

#include <cassert>
#include <cstddef>
#include <cstdint>

namespace tools {
namespace {

void Put16(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

std::vector<unsigned char> IcoFile(std::span<const TIconPicture> pictures) {
    // The directory: a 6-byte header, then a 16-byte entry for each picture; the pictures
    // follow it in the same order. Windows reads PNG data in an entry since Vista.
    constexpr std::uint32_t headerSize = 6, entrySize = 16;
    std::vector<unsigned char> out;
    Put16(out, 0); // reserved
    Put16(out, 1); // an icon, not a cursor
    Put16(out, static_cast<std::uint32_t>(pictures.size()));
    auto offset = static_cast<std::uint32_t>(headerSize + entrySize * pictures.size());
    for (const TIconPicture& p : pictures) {
        assert(p.Size >= 1 && p.Size <= 256 && "an icon entry holds 1 to 256 pixels a side");
        const auto side = static_cast<unsigned char>(p.Size == 256 ? 0 : p.Size); // 0 is 256
        out.push_back(side);
        out.push_back(side);
        out.push_back(0); // no palette
        out.push_back(0); // reserved
        Put16(out, 1);    // colour planes
        Put16(out, 32);   // bits per pixel
        Put32(out, static_cast<std::uint32_t>(p.Png.size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(p.Png.size());
    }
    for (const TIconPicture& p : pictures)
        out.insert(out.end(), p.Png.begin(), p.Png.end());
    return out;
}

std::string DataUrl(const std::string& mime, std::span<const unsigned char> bytes) {
    static constexpr char digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string url = "data:" + mime + ";base64,";
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) group |= bytes[i + 2];
        for (std::size_t k = 0; k < 4; ++k)
            url += k <= n ? digits[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return url;
}

} // namespace tools
