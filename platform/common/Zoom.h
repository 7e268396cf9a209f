// Enlarging the window for a projector: Ctrl+Plus and Ctrl+Minus step the whole zoom factor,
// Ctrl+0 goes back to the screen's own factor, and F11 switches to full screen and back. The
// desktop windows answer these keys themselves; the form never sees them. Nothing here needs
// a window system, so the tests reach it directly.
#pragma once

#include "ui/Keys.h"

#include <optional>

namespace platform {

// The largest factor the zoom keys step to, where the screen's own factor is smaller.
constexpr int MaxZoomFactor = 4;

enum class TZoomCommand { ZoomIn, ZoomOut, ScreenFactor, FullScreen };

// The zoom command of a key, if it is one. Shift may be held: on many keyboards "+" needs it,
// on a Czech one the digits do.
std::optional<TZoomCommand> ZoomCommandOf(const ui::TKeyStroke& stroke);

// The factor after a zoom step from current: one up or down within 1 and the largest factor
// that the work area holds (itself at most MaxZoomFactor, or the screen's own factor where that
// is larger), or the screen's own factor. fitting is the largest factor the work area holds.
int SteppedZoomFactor(TZoomCommand command, int current, int screenFactor, int fitting);

} // namespace platform
