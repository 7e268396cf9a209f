// The measures the drawings are made of: inclusive ranges of pixels (columns X0..X1, rows
// Y0..Y1) and 45-degree bands that hold a few columns in each row.
#pragma once

#include "ui/Geometry.h"

namespace assets {

struct TPixelBox {
    int X0 = 0;
    int Y0 = 0;
    int X1 = 0;
    int Y1 = 0;

    constexpr ui::TRect Rect() const { return {X0, Y0, X1 + 1, Y1 + 1}; }
    constexpr int Width() const { return X1 - X0 + 1; }
    constexpr int Height() const { return Y1 - Y0 + 1; }
    // The mirror image across the vertical line x = axis / 2.
    constexpr TPixelBox Mirrored(int axis) const { return {axis - X1, Y0, axis - X0, Y1}; }
};

// A 45-degree band over the rows Y0..Y1: row y holds the Width columns that start at
// Slope * y + Offset. Slope +1 runs down to the right, -1 down to the left.
struct TDiagonalBand {
    int Y0 = 0;
    int Y1 = 0;
    int Slope = 1;
    int Offset = 0;
    int Width = 1;

    constexpr int FirstColumn(int y) const { return Slope * y + Offset; }
    constexpr TDiagonalBand Mirrored(int axis) const {
        return {Y0, Y1, -Slope, axis - Offset - Width + 1, Width};
    }
};

} // namespace assets
