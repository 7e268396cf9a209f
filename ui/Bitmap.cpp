#include "ui/Bitmap.h"

#include <algorithm>

namespace ui {

TBitmap::TBitmap(int width, int height, TColor fill)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {
    assert(width >= 0 && height >= 0 && "negative bitmap size");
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
