// Composition of a control tree into a frame: within each rectangle, every visible control is
// drawn in z-order (a windowed control's own face, then its graphic children in creation order,
// then its windowed children in creation order), each clipped to its rectangle and its parent's.
#pragma once

#include "ui/Bitmap.h"
#include "ui/Control.h"

#include <span>

namespace ui {

void ComposeRect(TBitmap& frame, TControl& root, const TRect& rect);
// The same without the own drawing of the omitted graphic controls (what lies beneath and above
// them), into a target whose top-left pixel stands for the frame's pixel origin.
void ComposeRectWithout(TBitmap& target, TPoint origin, TControl& root, const TRect& rect,
                        std::span<const TControl* const> omitted);
// Whether a showing control other than the allowed ones lies above control anywhere in area.
bool CoveredFromAbove(const TControl& control, const TRect& area,
                      std::span<const TControl* const> allowed);

// The topmost visible control under client point (x, y), or nullptr outside the root.
TControl* ControlAt(TControl& root, int x, int y);

} // namespace ui
