/*
 * Saves a bitmap by encoding it in memory before WriteWholeFile gets the bytes, and loads one
 * through stb_image.
 */
#include "ui/PngWriter.h"

#include "ui/WholeFile.h"

#include <stb/stb_image.h>

#include <cstddef>
#include <vector>

namespace ui {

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
            // stbi_load was asked for three channels, so each pixel takes three bytes whatever the
            // file holds: at width 10, pixel (2, 1) starts at byte 36.
            const unsigned char* p = data + (static_cast<std::size_t>(y) * w + x) * 3;
            out.SetPixel(x, y, Rgb(p[0], p[1], p[2]));
        }
    }
    stbi_image_free(data);
    return out;
}

} // namespace ui
