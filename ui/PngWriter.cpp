#include "ui/PngWriter.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstddef>
#include <cstdio>
#include <vector>

namespace ui {
namespace {

// The file being written and whether every write so far went through.
struct TPngFile {
    std::FILE* File = nullptr;
    bool Ok = true;
};

void WriteChunk(void* context, void* data, int size) {
    auto* out = static_cast<TPngFile*>(context);
    const auto length = static_cast<std::size_t>(size);
    if (out->Ok && std::fwrite(data, 1, length, out->File) != length) out->Ok = false;
}

} // namespace

bool WritePng(const TBitmap& bitmap, const std::string& path) {
    std::vector<unsigned char> rgb;
    rgb.reserve(bitmap.Pixels().size() * 3);
    for (TColor c : bitmap.Pixels()) {
        rgb.push_back(static_cast<unsigned char>(RedOf(c)));
        rgb.push_back(static_cast<unsigned char>(GreenOf(c)));
        rgb.push_back(static_cast<unsigned char>(BlueOf(c)));
    }
    // A full disk shows only in a failed write or close, so both are checked.
    TPngFile out{std::fopen(path.c_str(), "wb")};
    if (out.File == nullptr) return false;
    const bool encoded = stbi_write_png_to_func(WriteChunk, &out, bitmap.Width(), bitmap.Height(),
                                                3, rgb.data(), bitmap.Width() * 3) != 0;
    const bool closed = std::fclose(out.File) == 0;
    return encoded && out.Ok && closed;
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

} // namespace ui
