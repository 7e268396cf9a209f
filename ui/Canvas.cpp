#include "ui/Canvas.h"

#include "ui/Text.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace ui {
namespace {

constexpr int NarrowCopy = 16;

} // namespace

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
    // Bresenham along the main axis; each step stamps the pen across it. The plots' lines are
    // drawn many times per tick, so a segment wholly outside the clip is skipped at once and
    // each stamp is clipped as one run rather than pixel by pixel.
    const int width = std::max(Pen.Width, 1), half = Pen.Width / 2;
    const int ox = origin_.X - half, oy = origin_.Y - half; // the pen's first pixel
    const int pad = std::abs(half) + width;
    const TRect reach{std::min(a.X, b.X) + origin_.X - pad, std::min(a.Y, b.Y) + origin_.Y - pad,
                      std::max(a.X, b.X) + origin_.X + pad + 1,
                      std::max(a.Y, b.Y) + origin_.Y + pad + 1};
    if (Intersect(reach, clip_).Empty()) return;
    const int dx = std::abs(b.X - a.X), dy = std::abs(b.Y - a.Y);
    const int sx = a.X < b.X ? 1 : -1, sy = a.Y < b.Y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const TColor color = Pen.Color;
    // The frame's pixels are reached through one base pointer: a store through Row() could
    // alias the bitmap's own fields and would make every step reload them.
    TColor* const pixels = target_.Row(0);
    const std::ptrdiff_t stride = target_.Width();
    const TRect clip = clip_;
    int err = dx - dy;
    int x = a.X, y = a.Y;
    for (;;) {
        if (xMajor) {
            const int px = x + origin_.X;
            if (px >= clip.Left && px < clip.Right) {
                const int top = std::max(y + oy, clip.Top);
                const int bottom = std::min(y + oy + width, clip.Bottom);
                for (int py = top; py < bottom; ++py)
                    pixels[py * stride + px] = color;
            }
        } else {
            const int py = y + origin_.Y;
            if (py >= clip.Top && py < clip.Bottom) {
                const int left = std::max(x + ox, clip.Left);
                const int right = std::min(x + ox + width, clip.Right);
                for (int px = left; px < right; ++px)
                    pixels[py * stride + px] = color;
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
    // Composed in a narrow strip, a plot's line meets most of its segments outside the clip;
    // they are passed over here, with the margin Line itself allows for the pen, before any
    // set-up of theirs.
    const int pad = std::abs(Pen.Width / 2) + std::max(Pen.Width, 1);
    const int left = clip_.Left - origin_.X - pad, right = clip_.Right - origin_.X + pad;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const TPoint a = points[i - 1], b = points[i];
        if (std::max(a.X, b.X) < left || std::min(a.X, b.X) >= right) continue;
        Line(a, b);
    }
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
            // Narrow pieces (a strip's column, a plot's edge) cost more in the call to copy
            // than in the copy itself.
            if (dest.Width() <= NarrowCopy) {
                for (int col = 0; col < dest.Width(); ++col)
                    dst[col] = src[col];
            } else {
                std::copy(src, src + dest.Width(), dst);
            }
            continue;
        }
        // Every pixel is written, the key's with what was there: a loop without a branch,
        // which the compiler does in vector registers.
        for (int col = 0; col < dest.Width(); ++col)
            dst[col] = src[col] != key ? src[col] : dst[col];
    }
}

void TCanvas::TextOut(int x, int y, const TFont& font, std::string_view utf8) {
    DrawText(target_, clip_, x + origin_.X, y + origin_.Y, font, utf8);
}

} // namespace ui
