#include "view/Traces.h"

#include <algorithm>
#include <array>

namespace view {

void PaintTrace(ui::TCanvas& canvas, const sim::TTrace& trace) {
    canvas.Pen.Width = TracePenWidth;
    canvas.Pen.Color = TracePenColor;
    std::array<ui::TPoint, sim::TracePoints> points{};
    std::transform(trace.Points.begin(), trace.Points.end(), points.begin(),
                   [](const sim::TTracePoint& p) {
                       return ui::TPoint{p.X, p.Y};
                   });
    canvas.Polyline(points);
}

} // namespace view
