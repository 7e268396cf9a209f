/*
 * Draws every picture of the window once and files it under its id. The schematic comes first
 * because both transistor highlights are cut from it; the remaining pictures need no other
 * picture, apart from the mirrored diagonal. Bitmaps that are still needed are passed on before
 * they are moved from.
 */
#include "assets/Palette.h"
#include "assets/Pictures.h"

namespace assets {

TPictureSet BuildPictures() {
    using enum TPictureId;
    // Every id before Count must get a Set call below; one left out would keep a
    // default-constructed picture.
    TPictureSet set;
    ui::TBitmap schematic = DrawSchematic();
    set.Set(HighlightT1, ui::MakePicture(DrawTransistorHighlight(schematic)));
    // T2's symbol is T1's mirrored, so its highlight is too. Both must be cut before the schematic
    // is moved away.
    set.Set(HighlightT2, ui::MakePicture(DrawTransistorHighlight(schematic).Mirrored()));
    set.Set(Schematic, ui::MakePicture(std::move(schematic)));
    set.Set(Backdrop, ui::MakePicture(DrawBackdrop()));
    set.Set(Patch3, ui::MakePicture(DrawPatch(TPatch::Image3)));
    set.Set(Patch47, ui::MakePicture(DrawPatch(TPatch::Image47)));
    set.Set(Patch51, ui::MakePicture(DrawPatch(TPatch::Image51)));
    set.Set(Patch52, ui::MakePicture(DrawPatch(TPatch::Image52)));
    set.Set(Patch57, ui::MakePicture(DrawPatch(TPatch::Image57)));
    set.Set(Patch76, ui::MakePicture(DrawPatch(TPatch::Image76)));
    set.Set(DashHorizontalRed,
            ui::MakePicture(DrawDashStrip(ui::clRed, TDashOrientation::Horizontal, 3000)));
    set.Set(DashHorizontalAzure,
            ui::MakePicture(DrawDashStrip(Azure, TDashOrientation::Horizontal, 3000)));
    // 1552 px is 97 periods of 16 px: the last dash ends at 1544 and its 8 px gap completes the
    // picture.
    set.Set(DashVerticalRed,
            ui::MakePicture(DrawDashStrip(ui::clRed, TDashOrientation::Vertical, 1552)));
    set.Set(DashVerticalAzure,
            ui::MakePicture(DrawDashStrip(Azure, TDashOrientation::Vertical, 3000)));
    ui::TBitmap diagonal = DrawDiagonalDashes();
    // The mirrored copy is taken first, as the next line gives the original away.
    set.Set(DiagonalDownLeft, ui::MakePicture(diagonal.Mirrored()));
    set.Set(DiagonalDownRight, ui::MakePicture(std::move(diagonal)));
    set.Set(ChargeBar, ui::MakePicture(DrawChargeBar()));
    set.Set(PlusMark, ui::MakePicture(DrawPlusMark()));
    set.Set(NeedleRest, ui::MakePicture(DrawNeedle(TNeedle::Rest)));
    set.Set(NeedleLow, ui::MakePicture(DrawNeedle(TNeedle::Low)));
    set.Set(NeedleMiddle, ui::MakePicture(DrawNeedle(TNeedle::Middle)));
    set.Set(NeedleHigh, ui::MakePicture(DrawNeedle(TNeedle::High)));
    set.Set(NeedleFull, ui::MakePicture(DrawNeedle(TNeedle::Full)));
    return set;
}

} // namespace assets
