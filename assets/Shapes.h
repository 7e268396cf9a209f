// The shapes the schematic and the backdrop are drawn from, in solid black without
// anti-aliasing, on a canvas whose coordinates are the window's client pixels.
#pragma once

#include "assets/PixelBox.h"
#include "ui/Canvas.h"

namespace assets {

void FillBox(ui::TCanvas& canvas, const TPixelBox& box);
// A rectangle's outline, thickness pixels wide inside the box.
void DrawFrame(ui::TCanvas& canvas, const TPixelBox& box, int thickness);
// The outline of the ellipse that fills the box, thickness pixels wide inside it; the ellipse
// touches all four sides of the box.
void DrawEllipseRing(ui::TCanvas& canvas, const TPixelBox& box, int thickness);
void DrawBand(ui::TCanvas& canvas, const TDiagonalBand& band);
// A capacitor plate: a solid bar whose first and last rows keep only their middle two pixels,
// so that the plate's ends look rounded.
void DrawPlate(ui::TCanvas& canvas, const TPixelBox& box);
// A small open ring: the box filled without its four corner pixels, the hole left white.
void DrawTerminalRing(ui::TCanvas& canvas, const TPixelBox& box, const TPixelBox& hole);

} // namespace assets
