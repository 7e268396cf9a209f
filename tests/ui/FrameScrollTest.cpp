// Moving a drawing's pixels instead of drawing it again: over a background with marks that do
// not move (tick marks, an axis), a drawing that moves 2 px to the left each step must come out
// as drawing it afresh, once the uncovered columns at the right are drawn; and a background
// whose moved pixels could be taken for the drawing is refused.
#include "ui/FrameScroll.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Whether every pixel that differs between two frames lies in one of the rectangles.
bool Covered(const TBitmap& before, const TBitmap& after, std::span<const TRect> rects) {
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (before.Pixel(x, y) != after.Pixel(x, y) &&
                std::none_of(rects.begin(), rects.end(),
                             [&](const TRect& r) { return r.Contains(x, y); }))
                return false;
    return true;
}

// Moves the frame one step as the plots do: the move, then the uncovered columns composed
// afresh and sampled.
void Step(ui::TFrameScroll& scroll, TBitmap& frame, const TBitmap& fresh) {
    const TBitmap before = frame;
    scroll.Apply(frame);
    EXPECT_TRUE(Covered(before, frame, scroll.Changed())) << "a written pixel outside Changed()";
    const TRect uncovered{Band.Right - Dx, Band.Top, Band.Right, Band.Bottom};
    for (int y = uncovered.Top; y < uncovered.Bottom; ++y)
        for (int x = uncovered.Left; x < uncovered.Right; ++x)
            frame.SetPixel(x, y, fresh.Pixel(x, y));
    scroll.Sample(frame, uncovered);
}

// The background is the whole frame's, or a piece of it whose top-left pixel is the frame's
// pixel origin, as the plots keep it.
TEST(FrameScroll, MovedFramesEqualFramesDrawnAfresh) {
    const TBitmap background = Background();
    const struct {
        const char* Name;
        TRect Piece;
    } cases[] = {{"the whole frame's background", background.Rect()},
                 {"a piece of it", {2, 1, 39, 11}}};
    for (const auto& c : cases) {
        const TBitmap piece = background.Crop(c.Piece);
        TBitmap frame = Redrawn(background, 0);
        ui::TFrameScroll scroll;
        ASSERT_TRUE(
            scroll.Learn(frame, piece, {c.Piece.Left, c.Piece.Top}, std::span(&Band, 1), Dx, Ink))
            << c.Name;
        for (int step = 1; step <= 12; ++step) {
            const TBitmap fresh = Redrawn(background, step);
            Step(scroll, frame, fresh);
            ASSERT_EQ(frame, fresh) << c.Name << ", step " << step;
        }
    }
}

TEST(FrameScroll, RefusesBandsItCannotMove) {
    TBitmap inked = Background();
    inked.SetPixel(36, 9, Ink); // the band's last pixel
    const struct {
        const char* Name;
        TRect Band;
        const TBitmap* Background;
    } refused[] = {
        {"outside the background", {3, 2, 41, 10}, nullptr},
        {"no wider than the move", {3, 2, 3 + Dx, 10}, nullptr},
        // Drawn over, the pixel would not tell whether the drawing is there.
        {"ink in the background", Band, &inked},
    };
    const TBitmap plain = Background();
    for (const auto& c : refused) {
        const TBitmap& background = c.Background != nullptr ? *c.Background : plain;
        ui::TFrameScroll scroll;
        EXPECT_FALSE(scroll.Learn(Redrawn(background, 0), background, {0, 0}, std::span(&c.Band, 1),
                                  Dx, Ink))
            << c.Name;
        EXPECT_FALSE(scroll.Learned()) << c.Name;
    }
}

} // namespace
