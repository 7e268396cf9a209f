// The plot backdrop: the time axes the traces lie on at their baselines, the tick marks, the
// vertical axes and the lettering, and nothing else.
#include "PictureProbe.h"

#include "assets/Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using probe::TArea;

const probe::TClientPicture& Backdrop() {
    static const ui::TBitmap bitmap = assets::DrawBackdrop();
    static const probe::TClientPicture picture(bitmap, {8, 272});
    return picture;
}

struct TPlot {
    const char* Name;
    int PaintBoxTop, Baseline; // the trace's paint box and its baseline within the box
    int AxisRow;
    int VerticalTop, VerticalBottom;
    TArea Time, Label;
};

constexpr TPlot Plots[] = {
    {"u_C1", 274, 40, 314, 275, 320, {"t", 12, 311, 15, 318}, {"u_C1", 582, 282, 600, 295}},
    {"u_be1", 336, 5, 341, 336, 375, {"t", 11, 338, 14, 345}, {"u_be1", 582, 352, 607, 367}},
    {"u_ce1", 380, 40, 420, 388, 427, {"t", 12, 415, 15, 422}, {"u_ce1", 582, 394, 606, 405}},
    {"u_C2", 466, 40, 506, 467, 512, {"t", 12, 503, 15, 510}, {"u_C2", 582, 474, 601, 487}},
    {"u_be2", 528, 5, 533, 528, 567, {"t", 11, 530, 14, 537}, {"u_be2", 582, 543, 608, 558}},
    {"u_ce2", 572, 40, 612, 580, 619, {"t", 12, 607, 15, 614}, {"u_ce2", 582, 586, 607, 597}},
};

// At program start every trace is a flat line at its baseline from x 22 to x 580: it must
// cover its time axis exactly.
TEST(Backdrop, TimeAxesLieOnTheTracesBaselines) {
    for (const TPlot& p : Plots) {
        const int row = p.PaintBoxTop + p.Baseline;
        EXPECT_EQ(row, p.AxisRow) << p.Name;
        EXPECT_TRUE(Backdrop().AllBlack({p.Name, 22, row, 580, row}));
        EXPECT_TRUE(Backdrop().AllBlack({p.Name, 20, p.AxisRow, 582, p.AxisRow}));
        const TArea vertical[] = {{"vertical axis", 579, 0, 579, 1000}};
        EXPECT_TRUE(
            Backdrop().WhiteExcept({p.Name, 20, p.AxisRow - 1, 590, p.AxisRow - 1}, vertical));
        EXPECT_TRUE(Backdrop().AllWhite({p.Name, 583, p.AxisRow, 590, p.AxisRow}));
        EXPECT_TRUE(Backdrop().AllWhite({p.Name, 19, p.AxisRow, 19, p.AxisRow}));
    }
}

int ExpectedTickLength(int x) {
    constexpr int twoPixel[] = {29, 129, 229, 329, 429, 529};
    constexpr int threePixel[] = {79, 179, 279, 379, 479};
    if (std::find(std::begin(twoPixel), std::end(twoPixel), x) != std::end(twoPixel)) return 2;
    if (std::find(std::begin(threePixel), std::end(threePixel), x) != std::end(threePixel))
        return 3;
    return 1;
}

TEST(Backdrop, TickMarksHangBelowEveryTimeAxis) {
    for (const TPlot& p : Plots) {
        int ticks = 0;
        for (int x = 20; x <= 582; ++x) {
            if (x == 579) continue; // the vertical axis crosses here
            const bool tick = x >= 29 && x <= 569 && (x - 29) % 10 == 0;
            const int length = tick ? ExpectedTickLength(x) : 0;
            if (tick) {
                ++ticks;
                EXPECT_TRUE(Backdrop().AllBlack({p.Name, x, p.AxisRow + 1, x, p.AxisRow + length}));
            }
            EXPECT_TRUE(Backdrop().AllWhite({p.Name, x, p.AxisRow + length + 1, x, p.AxisRow + 4}));
        }
        EXPECT_EQ(ticks, 55) << p.Name;
    }
}

TEST(Backdrop, VerticalAxesCrossTheTimeAxesAtX579) {
    for (const TPlot& p : Plots) {
        EXPECT_TRUE(Backdrop().AllBlack({p.Name, 579, p.VerticalTop, 579, p.VerticalBottom}));
        EXPECT_TRUE(Backdrop().AllWhite({p.Name, 579, p.VerticalTop - 1, 579, p.VerticalTop - 1}));
        EXPECT_TRUE(
            Backdrop().AllWhite({p.Name, 579, p.VerticalBottom + 1, 579, p.VerticalBottom + 1}));
        EXPECT_TRUE(Backdrop().AllWhite({p.Name, 578, p.VerticalTop, 578, p.AxisRow - 1}));
        EXPECT_TRUE(Backdrop().AllWhite({p.Name, 580, p.VerticalTop, 581, p.AxisRow - 1}));
    }
}

// Apart from the axes and ticks, only the letters t and the labels are drawn: no grid, no
// frame, no numbers. The lettering is grey-edged and stays in its boxes.
TEST(Backdrop, HoldsNothingButAxesAndLettering) {
    const ui::TBitmap& b = Backdrop().Bitmap();
    ASSERT_EQ(b.Width(), 602);
    ASSERT_EQ(b.Height(), 354);
    std::vector<TArea> allowed;
    for (const TPlot& p : Plots) {
        EXPECT_TRUE(Backdrop().AnyGrey(p.Time)) << p.Name;
        EXPECT_TRUE(Backdrop().AnyGrey(p.Label)) << p.Name;
        allowed.push_back(p.Time);
        allowed.push_back(p.Label);
        allowed.push_back({"axis and ticks", 20, p.AxisRow, 582, p.AxisRow + 3});
        allowed.push_back({"vertical axis", 579, p.VerticalTop, 579, p.VerticalBottom});
    }
    EXPECT_TRUE(Backdrop().WhiteExcept({"backdrop", 8, 272, 609, 625}, allowed));
    for (const ui::TColor c : b.Pixels()) {
        ASSERT_TRUE(probe::IsBlack(c) || probe::IsWhite(c) || probe::IsGrey(c))
            << "RGB " << ui::RedOf(c) << ", " << ui::GreenOf(c) << ", " << ui::BlueOf(c);
    }
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            if (!probe::IsGrey(b.Pixel(x, y))) continue;
            const int cx = x + 8, cy = y + 272;
            const bool inLettering = std::any_of(Plots, Plots + 6, [&](const TPlot& p) {
                return p.Time.Contains(cx, cy) || p.Label.Contains(cx, cy);
            });
            EXPECT_TRUE(inLettering) << "grey at (" << cx << ", " << cy << ")";
        }
    }
    // The picture's rectangle is one row shorter than the bitmap.
    EXPECT_TRUE(Backdrop().AllWhite({"cut-off row", 8, 625, 609, 625}));
}

} // namespace
