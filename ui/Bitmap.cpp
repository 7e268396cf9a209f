#include "ui/Bitmap.h"

#include <algorithm>

namespace ui {

TBitmap::TBitmap(int width, int height, TColor fill)
    : width_(width), height_(height),
      own_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill),
      pixels_(own_.data()) {
    assert(width >= 0 && height >= 0 && "negative bitmap size");
}

TBitmap::TBitmap(const TBitmap& other)
    : width_(other.width_), height_(other.height_),
      own_(other.Pixels().begin(), other.Pixels().end()), pixels_(own_.data()) {}

TBitmap& TBitmap::operator=(const TBitmap& other) {
    if (this != &other) *this = TBitmap(other);
    return *this;
}

// A vector that moves keeps its storage, so pixels of the bitmap's own stay where they are.
TBitmap::TBitmap(TBitmap&& other) noexcept
    : width_(other.width_), height_(other.height_), own_(std::move(other.own_)),
      pixels_(other.pixels_) {
    other.width_ = other.height_ = 0;
    other.own_.clear();
    other.pixels_ = other.own_.data();
}

TBitmap& TBitmap::operator=(TBitmap&& other) noexcept {
    if (this == &other) return *this;
    width_ = other.width_;
    height_ = other.height_;
    own_ = std::move(other.own_);
    pixels_ = other.pixels_;
    other.width_ = other.height_ = 0;
    other.own_.clear();
    other.pixels_ = other.own_.data();
    return *this;
}

bool TBitmap::operator==(const TBitmap& other) const {
    return width_ == other.width_ && height_ == other.height_ &&
           std::equal(pixels_, pixels_ + PixelCount(), other.pixels_);
}

void TBitmap::KeepPixelsIn(TColor* memory) {
    assert(memory != nullptr && "no memory for the pixels");
    if (memory == pixels_) return;
    std::copy(pixels_, pixels_ + PixelCount(), memory);
    pixels_ = memory;
    own_.clear();
    own_.shrink_to_fit();
}

void TBitmap::KeepOwnPixels() {
    if (OwnsPixels()) return;
    own_.assign(pixels_, pixels_ + PixelCount());
    pixels_ = own_.data();
}

void TBitmap::FillRect(const TRect& r, TColor c) {
    const TRect clipped = Intersect(r, Rect());
    if (clipped.Empty()) return;
    // Only the first row is filled pixel by pixel; the others are block copies of it, which
    // run several times faster on the large backgrounds of the window.
    TColor* first = Row(clipped.Top) + clipped.Left;
    std::fill(first, first + clipped.Width(), c);
    for (int y = clipped.Top + 1; y < clipped.Bottom; ++y) {
        std::copy(first, first + clipped.Width(), Row(y) + clipped.Left);
    }
}

TBitmap TBitmap::Mirrored() const {
    TBitmap out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        const TColor* src = Row(y);
        std::reverse_copy(src, src + width_, out.Row(y));
    }
    return out;
}

TBitmap TBitmap::Crop(const TRect& r) const {
    // An empty rectangle inside the bitmap is a valid piece (a bar at zero height); comparing
    // with the intersection would not do, since that makes every empty rectangle (0, 0, 0, 0).
    assert(r.Width() >= 0 && r.Height() >= 0 && r.Left >= 0 && r.Top >= 0 && r.Right <= width_ &&
           r.Bottom <= height_ && "crop outside the bitmap");
    TBitmap out(r.Width(), r.Height());
    for (int y = 0; y < r.Height(); ++y) {
        const TColor* src = Row(r.Top + y) + r.Left;
        std::copy(src, src + r.Width(), out.Row(y));
    }
    return out;
}

} // namespace ui
