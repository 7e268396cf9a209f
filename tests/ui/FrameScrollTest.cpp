// Moving a drawing's pixels instead of drawing it again: over a background with marks that do
// not move (tick marks, an axis), a drawing that moves 2 px to the left each step must come out
// as drawing it afresh, once the uncovered columns at the right are drawn; and a background
// whose moved pixels could be taken for the drawing is refused.
#include "ui/FrameScroll.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using ui::TBitmap;
using ui::TColor;
using ui::TRect;

constexpr TColor Ink = ui::clBlue;
constexpr int Width = 40, Height = 12, Dx = 2;
// The band: rows 2 to 9, columns 3 to 37 of the frame.
constexpr TRect Band{3, 2, 37, 10};

// Tick marks every 5 columns on row 8, an axis on column 30, a grey label block.
TBitmap Background() {
    TBitmap b(Width, Height, ui::clWhite);
    for (int x = 0; x < Width; x += 5)
        b.SetPixel(x, 8, ui::clBlack);
    for (int y = 0; y < Height; ++y)
        b.SetPixel(30, y, ui::clBlack);
    b.FillRect({10, 3, 13, 5}, ui::clGray);
    return b;
}

// A drawing far wider than the band, shown from column offset on: a made-up line whose pixels
// on each row follow a fixed pattern, so that step t+1 is step t moved Dx to the left.
bool Drawn(int x, int y, int offset) {
    const auto v = static_cast<std::uint32_t>((x + offset) * 2654435761u) ^
                   static_cast<std::uint32_t>(y * 40503u);
    return y >= 3 && y < 9 && (v >> 13) % 4 == 0;
}

// The frame drawn afresh at a step: the background, the drawing inside the band over it.
TBitmap Redrawn(const TBitmap& background, int step) {
    TBitmap frame = background;
    for (int y = Band.Top; y < Band.Bottom; ++y)
        for (int x = Band.Left; x < Band.Right; ++x)
            if (Drawn(x, y, Dx * step)) frame.SetPixel(x, y, Ink);
    return frame;
}

TEST(FrameScroll, MovedFramesEqualFramesDrawnAfresh) {
    const TBitmap background = Background();
    ui::TFrameScroll scroll;
    ASSERT_TRUE(scroll.Learn(background, {0, 0}, std::span(&Band, 1), Dx, Ink));
    // The whole band, and only the rows that hold the drawing.
    const std::array<TRect, 2> areaSets[] = {{Band, {}}, {TRect{Band.Left, 3, Band.Right, 9}, {}}};
    for (const auto& areas : areaSets) {
        TBitmap frame = Redrawn(background, 0);
        for (int step = 1; step <= 12; ++step) {
            scroll.Apply(frame, std::span(areas.data(), areas[1].Empty() ? 1 : 2));
            // The uncovered columns, drawn afresh as the caller does.
            const TBitmap fresh = Redrawn(background, step);
            for (int y = Band.Top; y < Band.Bottom; ++y)
                for (int x = Band.Right - Dx; x < Band.Right; ++x)
                    frame.SetPixel(x, y, fresh.Pixel(x, y));
            ASSERT_EQ(frame, fresh)
                << "step " << step << ", moved area " << areas[0].Top << " to " << areas[0].Bottom;
        }
    }
}

TEST(FrameScroll, RefusesABackgroundThatShowsTheInkWhereItMoves) {
    TBitmap background = Background();
    background.SetPixel(20, 5, Ink); // moved onto column 18, where white was
    ui::TFrameScroll scroll;
    EXPECT_FALSE(scroll.Learn(background, {0, 0}, std::span(&Band, 1), Dx, Ink));
    EXPECT_FALSE(scroll.Learned());
    // Ink that the move carries onto ink is no obstacle: nothing there needs putting back.
    TBitmap level = Background();
    level.FillRect({0, 6, Width, 7}, Ink);
    EXPECT_TRUE(scroll.Learn(level, {0, 0}, std::span(&Band, 1), Dx, Ink));
}

} // namespace
