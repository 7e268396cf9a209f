#include "ui/Canvas.h"

#include "ui/Text.h"

#include <algorithm>
#include <cstdlib>

namespace ui {

TCanvas::TCanvas(TBitmap& target, const TRect& clip, TPoint origin)
    : target_(target), clip_(Intersect(clip, target.Rect())), origin_(origin) {}

void TCanvas::Plot(int x, int y, TColor c) {
    const int px = x + origin_.X, py = y + origin_.Y;
    if (clip_.Contains(px, py)) target_.SetPixel(px, py, c);
}

void TCanvas::FillRect(const TRect& r, TColor c) {
    target_.FillRect(Intersect(r.Offset(origin_.X, origin_.Y), clip_), c);
}

void TCanvas::Line(TPoint a, TPoint b) {
    // Bresenham along the main axis; each step stamps the pen across it.
    const int dx = std::abs(b.X - a.X), dy = std::abs(b.Y - a.Y);
    const int sx = a.X < b.X ? 1 : -1, sy = a.Y < b.Y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int half = Pen.Width / 2;
    int err = dx - dy;
    int x = a.X, y = a.Y;
    for (;;) {
        for (int k = 0; k < std::max(Pen.Width, 1); ++k) {
            if (xMajor) {
                Plot(x, y - half + k, Pen.Color);
            } else {
                Plot(x - half + k, y, Pen.Color);
            }
        }
        if (x == b.X && y == b.Y) break;
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
}

void TCanvas::Polyline(std::span<const TPoint> points) {
    for (std::size_t i = 1; i < points.size(); ++i)
        Line(points[i - 1], points[i]);
    if (points.size() == 1) Line(points[0], points[0]);
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap, int w, int h, bool transparent) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0) return;
    const int shownW = std::min(w, bitmap.Width()), shownH = std::min(h, bitmap.Height());
    const TRect dest =
        Intersect(TRect::FromBounds(x + origin_.X, y + origin_.Y, shownW, shownH), clip_);
    if (dest.Empty()) return;
    const TColor key = bitmap.Pixel(0, bitmap.Height() - 1);
    const int bx = dest.Left - (x + origin_.X), by = dest.Top - (y + origin_.Y);
    for (int row = 0; row < dest.Height(); ++row) {
        const TColor* src = bitmap.Row(by + row) + bx;
        TColor* dst = target_.Row(dest.Top + row) + dest.Left;
        if (!transparent) {
            std::copy(src, src + dest.Width(), dst);
            continue;
        }
        for (int col = 0; col < dest.Width(); ++col) {
            if (src[col] != key) dst[col] = src[col];
        }
    }
}

void TCanvas::TextOut(int x, int y, const TFont& font, std::string_view utf8) {
    DrawText(target_, clip_, x + origin_.X, y + origin_.Y, font, utf8);
}

} // namespace ui
