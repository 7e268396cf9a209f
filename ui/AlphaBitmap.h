// A picture with coverage, for what is shown on another background (the program's icon): each
// pixel a colour and an opacity, held as 0xAARRGGBB, not premultiplied, row by row from the
// top-left corner. The window's own pictures are opaque TBitmaps.
#pragma once

#include "ui/Color.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ui {

using TAlphaColor = std::uint32_t;

constexpr TAlphaColor WithAlpha(TColor c, int alpha) {
    return (static_cast<TAlphaColor>(alpha) << 24) | (c & 0xFFFFFFu);
}
constexpr int AlphaOf(TAlphaColor c) {
    return static_cast<int>(c >> 24);
}

class TAlphaBitmap {
public:
    TAlphaBitmap() = default;
    TAlphaBitmap(int width, int height)
        : width_(width), height_(height),
          pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    TAlphaColor Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
    void SetPixel(int x, int y, TAlphaColor c) { pixels_[Index(x, y)] = c; }
    const std::vector<TAlphaColor>& Pixels() const { return pixels_; }

private:
    std::size_t Index(int x, int y) const {
        assert(x >= 0 && x < width_ && y >= 0 && y < height_ && "pixel outside the bitmap");
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    int width_ = 0;
    int height_ = 0;
    std::vector<TAlphaColor> pixels_;
};

} // namespace ui
