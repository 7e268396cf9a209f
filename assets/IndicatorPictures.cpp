#include "assets/Palette.h"
#include "assets/Pictures.h"
#include "assets/SchematicGeometry.h"

#include <algorithm>
#include <cassert>
#include <span>
#include <vector>

namespace assets {
namespace {

// The box of T1's circle in the schematic picture's own pixels.
ui::TRect HighlightBox() {
    return schematic::TransistorT1().Circle.Rect().Offset(-schematic::kOrigin.X,
                                                          -schematic::kOrigin.Y);
}

// Whether the centre of pixel (x, y) of the box lies inside the ellipse inscribed in the box.
// With w and h the box's size: ((2x + 1 - w) / w)^2 + ((2y + 1 - h) / h)^2 <= 1, in integers.
constexpr bool InsideInscribedEllipse(int x, int y, int w, int h) {
    const long long dx = 2LL * x + 1 - w;
    const long long dy = 2LL * y + 1 - h;
    return dx * dx * h * h + dy * dy * w * w <= 1LL * w * w * h * h;
}

struct TSpan {
    int First; // first > last when the row has no inside
    int Last;
};

// The columns of the ellipse inscribed in the piece, in row y.
TSpan EllipseColumns(const ui::TBitmap& piece, int y) {
    TSpan span{piece.Width(), -1};
    for (int x = 0; x < piece.Width(); ++x) {
        if (!InsideInscribedEllipse(x, y, piece.Width(), piece.Height())) continue;
        span.First = std::min(span.First, x);
        span.Last = x;
    }
    return span;
}

// The inside of the drawn circle in row y: the ellipse's columns narrowed from both ends to
// the first drawn (non-white) pixel, the circle's outline. White just outside an outline drawn
// a little inside its box thus never turns yellow, and the transistor symbol, which splits
// the inside, does not matter.
TSpan DrawnCircleColumns(const ui::TBitmap& piece, int y) {
    TSpan span = EllipseColumns(piece, y);
    while (span.First <= span.Last && piece.Pixel(span.First, y) == ui::clWhite)
        ++span.First;
    while (span.First <= span.Last && piece.Pixel(span.Last, y) == ui::clWhite)
        --span.Last;
    return span;
}

bool HasDrawing(const ui::TBitmap& piece) {
    // Iterators rather than std::ranges: the WebAssembly build's C++ library lacks the latter.
    const std::span<const ui::TColor> pixels = piece.Pixels();
    return std::any_of(pixels.begin(), pixels.end(), [](ui::TColor c) { return c != ui::clWhite; });
}

// A needle picture is a list of red runs, one or more per row: {row, first column, last column}.
struct TRun {
    int Row;
    int First;
    int Last;
};

// Arrowheads, drawn by hand so that they read well at this size.
constexpr TRun RestHead[] = {{5, 0, 1}, {6, 0, 3}, {7, 0, 5}, {8, 1, 5}, {9, 1, 4}, {10, 2, 5}};
constexpr TRun LowHead[] = {{2, 6, 6}, {3, 5, 7}, {4, 5, 8}, {5, 4, 9}, {6, 4, 8}};
constexpr TRun MiddleHead[] = {{0, 13, 13}, {1, 12, 14}, {2, 12, 14}, {3, 11, 15}};

constexpr int NeedleWidth = 27;
constexpr int NeedleHeight = 29;

void FillRun(ui::TBitmap& bitmap, int row, int first, int last) {
    bitmap.FillRect({first, row, last + 1, row + 1}, ui::clRed);
}

void DrawRuns(ui::TBitmap& bitmap, std::span<const TRun> runs) {
    for (const TRun& run : runs)
        FillRun(bitmap, run.Row, run.First, run.Last);
}

// Rest: 2 px thick at 45 degrees, from columns 21-22 of row 27 up to the head at the upper left.
ui::TBitmap DrawRestNeedle() {
    ui::TBitmap bitmap(NeedleWidth, NeedleHeight);
    for (int row = 11; row <= 27; ++row)
        FillRun(bitmap, row, row - 6, row - 5);
    DrawRuns(bitmap, RestHead);
    return bitmap;
}

// Between rest and middle: 2 px thick, one column to the left for every two rows up, from
// columns 18-19 of row 28.
ui::TBitmap DrawLowNeedle() {
    ui::TBitmap bitmap(NeedleWidth, NeedleHeight);
    for (int row = 7; row <= 28; ++row) {
        const int left = 18 - (28 - row) / 2;
        FillRun(bitmap, row, left, left + 1);
    }
    DrawRuns(bitmap, LowHead);
    return bitmap;
}

// Middle: 1 px thick, upright in column 13 from row 28.
ui::TBitmap DrawMiddleNeedle() {
    ui::TBitmap bitmap(NeedleWidth, NeedleHeight);
    for (int row = 4; row <= 28; ++row)
        FillRun(bitmap, row, 13, 13);
    DrawRuns(bitmap, MiddleHead);
    return bitmap;
}

} // namespace

ui::TBitmap DrawChargeBar() {
    return ui::TBitmap(7, 28, ui::clRed);
}

ui::TBitmap DrawPlusMark() {
    ui::TBitmap bitmap(10, 10);
    bitmap.FillRect({0, 4, 10, 6}, ui::clBlack);
    bitmap.FillRect({4, 0, 6, 10}, ui::clBlack);
    return bitmap;
}

ui::TBitmap DrawTransistorHighlight(const ui::TBitmap& schematic) {
    const ui::TRect box = HighlightBox();
    assert(ui::Intersect(box, schematic.Rect()) == box &&
           "the schematic does not hold T1's circle");
    ui::TBitmap piece = schematic.Crop(box);
    // On a schematic without a drawn circle the box's own ellipse stands for it.
    const bool drawn = HasDrawing(piece);
    for (int y = 0; y < piece.Height(); ++y) {
        const TSpan inside = drawn ? DrawnCircleColumns(piece, y) : EllipseColumns(piece, y);
        ui::TColor* row = piece.Row(y);
        for (int x = 0; x < piece.Width(); ++x) {
            if (x < inside.First || x > inside.Last) {
                row[x] = ui::clWhite; // outside the circle: the transparent colour
            } else if (row[x] == ui::clWhite) {
                row[x] = LightYellow;
            }
        }
    }
    return piece;
}

ui::TBitmap DrawNeedle(TNeedle needle) {
    switch (needle) {
    case TNeedle::Rest:
        return DrawRestNeedle();
    case TNeedle::Low:
        return DrawLowNeedle();
    case TNeedle::Middle:
        return DrawMiddleNeedle();
    case TNeedle::High:
        return DrawLowNeedle().Mirrored();
    case TNeedle::Full:
        return DrawRestNeedle().Mirrored();
    }
    return {};
}

} // namespace assets
