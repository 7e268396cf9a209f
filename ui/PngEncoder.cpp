// Encoding a PNG in memory, apart from writing and reading files: a program that only encodes
// (the Windows program writes its files with the system's own calls) links no file system
// code of the library's.
#include "ui/PngWriter.h"

#include <stb/stb_image_write.h>

#include <cstddef>
#include <vector>

namespace ui {
namespace {

void Append(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(context);
    const auto* begin = static_cast<const unsigned char*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

// The pixels as bytes in stb's order (red, green, blue and, with four channels, alpha), encoded
// as a PNG in memory; empty when the encoder fails.
template <class TPixels>
std::vector<unsigned char> Encode(const TPixels& pixels, int width, int height, int channels) {
    std::vector<unsigned char> bytes;
    bytes.reserve(pixels.size() * static_cast<std::size_t>(channels));
    for (auto c : pixels) {
        bytes.push_back(static_cast<unsigned char>(RedOf(c)));
        bytes.push_back(static_cast<unsigned char>(GreenOf(c)));
        bytes.push_back(static_cast<unsigned char>(BlueOf(c)));
        if (channels == 4) bytes.push_back(static_cast<unsigned char>(AlphaOf(c)));
    }
    std::vector<unsigned char> png;
    if (stbi_write_png_to_func(Append, &png, width, height, channels, bytes.data(),
                               width * channels) == 0) {
        png.clear();
    }
    return png;
}

} // namespace

std::vector<unsigned char> EncodePng(const TBitmap& bitmap) {
    return Encode(bitmap.Pixels(), bitmap.Width(), bitmap.Height(), 3);
}

std::vector<unsigned char> EncodePng(const TAlphaBitmap& bitmap) {
    return Encode(bitmap.Pixels(), bitmap.Width(), bitmap.Height(), 4);
}

} // namespace ui
