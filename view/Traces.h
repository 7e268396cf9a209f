// The plot of a waveform trace: one 2-px blue polyline through its 280 points on its paint
// box.
#pragma once

#include "sim/Trace.h"
#include "ui/Canvas.h"

namespace view {

// The plots' pen: 2 px of pure blue.
constexpr int TracePenWidth = 2;
constexpr ui::TColor TracePenColor = ui::clBlue;

// Draws the trace on a paint box's canvas (its origin is the box's top-left corner).
void PaintTrace(ui::TCanvas& canvas, const sim::TTrace& trace);

} // namespace view
