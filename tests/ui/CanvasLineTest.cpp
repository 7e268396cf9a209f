// Lines against a reference: Bresenham along the main axis, the pen stamped across it pixel
// by pixel through Plot. Random segments, pen widths, origins and clips, partly or wholly
// outside the clip, must set exactly the same pixels.
#include "ui/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace {

using namespace ui;

void ReferenceLine(TCanvas& canvas, TPoint a, TPoint b) {
    const int dx = std::abs(b.X - a.X), dy = std::abs(b.Y - a.Y);
    const int sx = a.X < b.X ? 1 : -1, sy = a.Y < b.Y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int half = canvas.Pen.Width / 2;
    int err = dx - dy;
    int x = a.X, y = a.Y;
    for (;;) {
        for (int k = 0; k < std::max(canvas.Pen.Width, 1); ++k) {
            if (xMajor) {
                canvas.Plot(x, y - half + k, canvas.Pen.Color);
            } else {
                canvas.Plot(x - half + k, y, canvas.Pen.Color);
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

TEST(CanvasLine, SetsThePixelsOfThePlainAlgorithm) {
    std::mt19937 random(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 20000; ++round) {
        const TRect clip = TRect::FromBounds(pick(-5, 30), pick(-5, 20), pick(0, 40), pick(0, 30));
        const TPoint origin{pick(-10, 10), pick(-10, 10)};
        const TPoint from{pick(-15, 45), pick(-15, 35)};
        const TPoint b{pick(-15, 45), pick(-15, 35)};
        TBitmap expected(32, 24, clWhite), actual(32, 24, clWhite);
        TCanvas reference(expected, clip, origin), canvas(actual, clip, origin);
        reference.Pen = canvas.Pen = TPen{pick(-2, 5), clRed};
        ReferenceLine(reference, from, b);
        canvas.Line(from, b);
        ASSERT_EQ(actual, expected) << "round " << round;
    }
}

} // namespace
