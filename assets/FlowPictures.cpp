#include "assets/Palette.h"
#include "assets/Pictures.h"

#include <algorithm>

namespace assets {
namespace {

// The dashes repeat every 16 px: 8 px of colour, then 8 px of white. 97 dashes fill the first
// 1544 px; a strip never shows more than 314 px of its picture, so the rest stays white.
constexpr int DashLength = 8;
constexpr int DashPeriod = 16;
constexpr int DashCount = 97;
constexpr int PatternLength = (DashCount - 1) * DashPeriod + DashLength;
constexpr int StripBreadth = 15;

// One 45-degree stroke of the diagonal picture, 3 px thick, starting at column `column` of
// row `row` and running down to the right over nine rows.
void DrawDiagonalStroke(ui::TBitmap& bitmap, int column, int row) {
    bitmap.PlotClipped(column, row, Azure);
    for (int x = column - 1; x <= column + 1; ++x)
        bitmap.PlotClipped(x, row + 1, Azure);
    for (int t = 2; t <= 7; ++t) {
        for (int x = column + t - 2; x <= column + t; ++x)
            bitmap.PlotClipped(x, row + t, Azure);
    }
    bitmap.PlotClipped(column + 6, row + 8, Azure);
}

} // namespace

ui::TBitmap DrawDashStrip(ui::TColor color, TDashOrientation orientation, int length) {
    const bool horizontal = orientation == TDashOrientation::Horizontal;
    ui::TBitmap bitmap(horizontal ? length : StripBreadth, horizontal ? StripBreadth : length);
    const int patterned = std::min(length, PatternLength);
    for (int start = 0; start < patterned; start += DashPeriod) {
        const int end = std::min(start + DashLength, patterned);
        bitmap.FillRect(horizontal ? ui::TRect{start, 0, end, StripBreadth}
                                   : ui::TRect{0, start, StripBreadth, end},
                        color);
    }
    return bitmap;
}

ui::TBitmap DrawDiagonalDashes() {
    // Four strokes, 16 px apart to the right and 16 px down, so that moving the picture by
    // 2 px per tick and jumping back 14 px after seven ticks looks like steady marching.
    ui::TBitmap bitmap(60, 60);
    for (int j = 0; j < 4; ++j)
        DrawDiagonalStroke(bitmap, DashPeriod * j, DashPeriod * j + 2);
    return bitmap;
}

} // namespace assets
