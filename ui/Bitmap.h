// A 24-bit picture held as 0xRRGGBB pixels, row by row from the top-left corner. Its pixels
// are its own, or for a while those of memory that another part owns, such as a window's
// surface, which then shows what is drawn into the bitmap without a copy.
#pragma once

#include "ui/Color.h"
#include "ui/Geometry.h"

#include <cassert>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace ui {

class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int width, int height, TColor fill = clWhite);
    // A copy has pixels of its own, wherever the original keeps its.
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    TBitmap(TBitmap&& other) noexcept;
    TBitmap& operator=(TBitmap&& other) noexcept;
    ~TBitmap() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    TRect Rect() const { return {0, 0, width_, height_}; }

    TColor Pixel(int x, int y) const {
        assert(x >= 0 && x < width_ && y >= 0 && y < height_ && "pixel outside the bitmap");
        return pixels_[Index(x, y)];
    }
    void SetPixel(int x, int y, TColor c) {
        assert(x >= 0 && x < width_ && y >= 0 && y < height_ && "pixel outside the bitmap");
        pixels_[Index(x, y)] = c;
    }
    // Sets the pixel if it lies inside the bitmap; drawing routines use it near the edges.
    void PlotClipped(int x, int y, TColor c) {
        if (x >= 0 && x < width_ && y >= 0 && y < height_) pixels_[Index(x, y)] = c;
    }
    // Fills the part of r that lies inside the bitmap.
    void FillRect(const TRect& r, TColor c);

    const TColor* Row(int y) const { return pixels_ + Index(0, y); }
    TColor* Row(int y) { return pixels_ + Index(0, y); }
    std::span<const TColor> Pixels() const { return {pixels_, PixelCount()}; }

    // From now on the pixels are kept in memory, Width() * Height() pixels row after row, which
    // stays the caller's and must outlive their use there; the pixels are copied into it.
    void KeepPixelsIn(TColor* memory);
    // The pixels are copied back into memory of the bitmap's own.
    void KeepOwnPixels();
    bool OwnsPixels() const { return pixels_ == own_.data(); }

    // The left-right mirror image.
    TBitmap Mirrored() const;
    // The piece of this bitmap inside r (which must lie inside the bitmap).
    TBitmap Crop(const TRect& r) const;

    bool operator==(const TBitmap& other) const;

private:
    std::size_t PixelCount() const {
        return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    }
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    int width_ = 0;
    int height_ = 0;
    std::vector<TColor> own_;
    // own_'s pixels, or the memory they are kept in.
    TColor* pixels_ = own_.data();
};

using TPicture = std::shared_ptr<const TBitmap>;

inline TPicture MakePicture(TBitmap bitmap) {
    return std::make_shared<const TBitmap>(std::move(bitmap));
}

} // namespace ui
