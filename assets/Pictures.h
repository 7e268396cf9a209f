// The fixed pictures of the window, each drawn by a short routine from its geometry when the
// window is built: the schematic, the plot backdrop, the static patches, the dash pictures of
// the current-flow strips and the pictures of the component indicators.
#pragma once

#include "ui/Bitmap.h"

#include <array>
#include <cstddef>

namespace assets {

// The schematic of the multivibrator, 500 x 250, placed at (120, 8) in the window.
ui::TBitmap DrawSchematic();
// The six time axes with their labels, 602 x 354, placed at (8, 272).
ui::TBitmap DrawBackdrop();

// The static patches that restore the schematic's lines over the strips beneath them.
enum class TPatch { Image3, Image47, Image51, Image52, Image57, Image76 };
ui::TBitmap DrawPatch(TPatch patch);

// Dash pictures of the straight strips: 97 dashes of 8 px with gaps of 8 px along the length,
// the same in all 15 px across; white from pixel 1544 on.
enum class TDashOrientation { Horizontal, Vertical };
ui::TBitmap DrawDashStrip(ui::TColor color, TDashOrientation orientation, int length);
// The 60 x 60 picture of the diagonal strip that runs down to the right (its mirror image runs
// down to the left).
ui::TBitmap DrawDiagonalDashes();

// Indicator pictures.
ui::TBitmap DrawChargeBar(); // 7 x 28, red
ui::TBitmap DrawPlusMark();  // 10 x 10, a black plus on white
// T1's highlight: the 41 x 42 piece of the schematic over T1's circle, white inside the circle
// turned light yellow (T2's is its mirror image).
ui::TBitmap DrawTransistorHighlight(const ui::TBitmap& schematic);
// The five needle pictures of the left meter, 27 x 29 each, from rest (0) to full scale (4).
enum class TNeedle { Rest, Low, Middle, High, Full };
ui::TBitmap DrawNeedle(TNeedle needle);

// Every picture the window shows, drawn once and shared by the controls that show it.
enum class TPictureId : std::size_t {
    Schematic,
    Backdrop,
    Patch3,
    Patch47,
    Patch51,
    Patch52,
    Patch57,
    Patch76,
    DashHorizontalRed,   // 3000 x 15
    DashHorizontalAzure, // 3000 x 15
    DashVerticalRed,     // 15 x 1552
    DashVerticalAzure,   // 15 x 3000
    DiagonalDownRight,   // 60 x 60
    DiagonalDownLeft,    // 60 x 60
    ChargeBar,
    PlusMark,
    HighlightT1,
    HighlightT2,
    NeedleRest,
    NeedleLow,
    NeedleMiddle,
    NeedleHigh,
    NeedleFull,
    Count
};

class TPictureSet {
public:
    const ui::TPicture& Get(TPictureId id) const { return pictures_[static_cast<std::size_t>(id)]; }
    void Set(TPictureId id, ui::TPicture p) {
        pictures_[static_cast<std::size_t>(id)] = std::move(p);
    }

private:
    std::array<ui::TPicture, static_cast<std::size_t>(TPictureId::Count)> pictures_{};
};

TPictureSet BuildPictures();

} // namespace assets
