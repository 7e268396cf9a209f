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

} // namespace

std::optional<std::string> WritePng(const TBitmap& bitmap, const std::string& path) {
    std::vector<unsigned char> rgb;
    rgb.reserve(bitmap.Pixels().size() * 3);
    for (TColor c : bitmap.Pixels()) {
        rgb.push_back(static_cast<unsigned char>(RedOf(c)));
        rgb.push_back(static_cast<unsigned char>(GreenOf(c)));
        rgb.push_back(static_cast<unsigned char>(BlueOf(c)));
    }
    std::vector<unsigned char> png;
    if (stbi_write_png_to_func(Append, &png, bitmap.Width(), bitmap.Height(), 3, rgb.data(),
                               bitmap.Width() * 3) == 0) {
        return "the image cannot be encoded";
    }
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
    std::vector<unsigned char> rgba;
    rgba.reserve(bitmap.Pixels().size() * 4);
    for (TAlphaColor c : bitmap.Pixels()) {
        rgba.push_back(static_cast<unsigned char>(RedOf(c)));
        rgba.push_back(static_cast<unsigned char>(GreenOf(c)));
        rgba.push_back(static_cast<unsigned char>(BlueOf(c)));
        rgba.push_back(static_cast<unsigned char>(AlphaOf(c)));
    }
    std::vector<unsigned char> png;
    if (stbi_write_png_to_func(Append, &png, bitmap.Width(), bitmap.Height(), 4, rgba.data(),
                               bitmap.Width() * 4) == 0) {
        png.clear();
    }
    return png;
}

} // namespace ui
