// The geometry of the plot backdrop in client pixels: six plots one above the other, each a
// time axis with tick marks, a vertical axis, a letter t and a label. The traces' baselines
// lie on the time axes, so each row is exact.
#pragma once

#include "assets/Lettering.h"
#include "assets/PixelBox.h"

#include <span>

namespace assets::backdrop {

// The picture is 602 x 354 and lies with its top-left corner at this client pixel.
constexpr ui::TPoint kOrigin{8, 272};
constexpr int kWidth = 602;
constexpr int kHeight = 354;

// Every time axis runs over these columns; the traces' points lie from x 22 to x 580.
constexpr int kTimeAxisLeft = 20;
constexpr int kTimeAxisRight = 582;
constexpr int kVerticalAxisColumn = 579;

// Tick marks hang below the time axis every 10 px, one every five trace points: 1 px long,
// 2 px every 100 px from the first, 3 px halfway between those.
constexpr int kFirstTick = 29;
constexpr int kLastTick = 569;
constexpr int kTickSpacing = 10;
constexpr int TickLength(int x) {
    if ((x - kFirstTick) % 100 == 0) return 2;
    if ((x - kFirstTick) % 100 == 50) return 3;
    return 1;
}

struct TPlotAxes {
    int TimeAxisRow;
    int VerticalTop;
    int VerticalBottom;
    TLettering Time;     // the letter t left of the time axis
    TLettering Quantity; // the italic u of the label
    TLettering Index;    // the label's subscript
};

// u_C1, u_be1, u_ce1, u_C2, u_be2, u_ce2 from top to bottom.
std::span<const TPlotAxes> Plots();

} // namespace assets::backdrop
