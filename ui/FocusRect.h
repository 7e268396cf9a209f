// The dotted rectangle that marks the control with the keyboard focus: every other pixel of a
// one-pixel frame, like the focus mark of classic desktop buttons.
#pragma once

#include "ui/Canvas.h"

namespace ui {

// Draws the frame along the inside of r (canvas coordinates); the dots keep one checkerboard
// phase, so that the corners meet.
void DrawFocusRect(TCanvas& canvas, const TRect& r);

} // namespace ui
