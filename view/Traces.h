// The six waveform traces and their plots: filling them with their baselines, shifting them
// one point left per tick, and drawing one trace as a 2-px blue polyline on its paint box.
#pragma once

#include "sim/Trace.h"
#include "ui/Canvas.h"

namespace view {

void ResetTraces(sim::TTraces& traces);
void ShiftTraces(sim::TTraces& traces);
// Draws the trace on a paint box's canvas (its origin is the box's top-left corner).
void PaintTrace(ui::TCanvas& canvas, const sim::TTrace& trace);

} // namespace view
