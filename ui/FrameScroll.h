// Moving a drawing sideways by moving its composed pixels. A drawing of one ink that moves dx
// pixels to the left over a background that stays where it is (a plot's line over its axes)
// can be shown by moving the frame's rows dx pixels to the left instead of drawing it again,
// provided that what the move carries along wrongly is put back: the background wherever it
// differs from its own pixel dx further right, at the places that the moved drawing leaves
// showing. A moved pixel tells which it is by its colour, so the background must not show the
// ink at the places it is taken from; Learn refuses such a background. The columns that the
// move uncovers at the right, and whatever the drawing gains or loses at its ends, are the
// caller's to compose.
#pragma once

#include "ui/Bitmap.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ui {

class TFrameScroll {
public:
    // Room for this many places to repair; a background that needs more is refused.
    static constexpr std::size_t Capacity = 16384;

    TFrameScroll();

    // Learns the background of the bands (rectangles of the frame that do not overlap) from a
    // bitmap whose top-left pixel is the frame's pixel origin, for a move of dx > 0 pixels to
    // the left of a drawing in ink. False, and nothing learned, when it cannot be told from the
    // drawing.
    bool Learn(const TBitmap& background, TPoint origin, std::span<const TRect> bands, int dx,
               TColor ink);
    void Forget();
    bool Learned() const { return learned_; }
    int Dx() const { return dx_; }

    // Moves the pixels of each area (inside a learned band, holding all of the drawing in its
    // rows that lies within dx of it) dx pixels to the left and repairs the background there.
    // The rightmost dx columns of each area keep their old pixels.
    void Apply(TBitmap& frame, std::span<const TRect> areas) const;

private:
    struct TRepair {
        std::int32_t X, Y; // in the frame
        TColor Background;
    };
    std::vector<TRepair> repairs_; // by row, then by column
    // Where each row's repairs begin, from row top_ on, and where the last row's end.
    std::vector<std::uint32_t> rowStart_;
    int top_ = 0;
    int dx_ = 0;
    TColor ink_ = 0;
    bool learned_ = false;
};

} // namespace ui
