// Composition of a control tree into a frame: within each rectangle, every visible control is
// drawn in z-order (a windowed control's own face, then its graphic children in creation order,
// then its windowed children in creation order), each clipped to its rectangle and its parent's.
#pragma once

#include "ui/Bitmap.h"
#include "ui/Control.h"

namespace ui {

void ComposeRect(TBitmap& frame, TControl& root, const TRect& rect);

// The topmost visible control under client point (x, y), or nullptr outside the root.
TControl* ControlAt(TControl& root, int x, int y);

} // namespace ui
