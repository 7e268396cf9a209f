#include "ui/PngWriter.h"

#include "ui/WholeFile.h"

#include <stb/stb_image.h>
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

std::optional<std::string> WritePng(const TBitmap& bitmap, const std::string& path) {
    const std::vector<unsigned char> png = EncodePng(bitmap);
    if (png.empty()) return "the image cannot be encoded";
    return WriteWholeFile(path, png);
}

TBitmap ReadPng(const std::string& path) {
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 3);
    if (data == nullptr) return {};
    TBitmap out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = data + (static_cast<std::size_t>(y) * w + x) * 3;
            out.SetPixel(x, y, Rgb(p[0], p[1], p[2]));
        }
    }
    stbi_image_free(data);
    return out;
}

std::vector<unsigned char> EncodePng(const TAlphaBitmap& bitmap) {
    return Encode(bitmap.Pixels(), bitmap.Width(), bitmap.Height(), 4);
}

} // namespace ui
