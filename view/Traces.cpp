#include "view/Traces.h"

#include <algorithm>
#include <array>

namespace view {
namespace {

void Fill(sim::TTrace& trace, std::int32_t baseline) {
    for (int i = 1; i <= sim::TracePoints; ++i)
        trace.Point(i) = {2 * i, baseline};
}

void Shift(sim::TTrace& trace) {
    for (int i = 1; i < sim::TracePoints; ++i)
        trace.Point(i).Y = trace.Point(i + 1).Y;
}

} // namespace

void ResetTraces(sim::TTraces& traces) {
    Fill(traces.TraceUC1, sim::BaselineUC);
    Fill(traces.TraceUC2, sim::BaselineUC);
    Fill(traces.TraceUBE1, sim::BaselineUBE);
    Fill(traces.TraceUBE2, sim::BaselineUBE);
    Fill(traces.TraceUCE1, sim::BaselineUCE);
    Fill(traces.TraceUCE2, sim::BaselineUCE);
}

void ShiftTraces(sim::TTraces& traces) {
    for (sim::TTrace* t : {&traces.TraceUC1, &traces.TraceUC2, &traces.TraceUBE1, &traces.TraceUBE2,
                           &traces.TraceUCE1, &traces.TraceUCE2}) {
        Shift(*t);
    }
}

void PaintTrace(ui::TCanvas& canvas, const sim::TTrace& trace) {
    canvas.Pen.Width = 2;
    canvas.Pen.Color = ui::clBlue;
    std::array<ui::TPoint, sim::TracePoints> points{};
    std::transform(trace.Points.begin(), trace.Points.end(), points.begin(),
                   [](const sim::TTracePoint& p) {
                       return ui::TPoint{p.X, p.Y};
                   });
    canvas.Polyline(points);
}

} // namespace view
