#include "view/Traces.h"

#include <algorithm>
#include <array>

namespace view {

void PaintTrace(ui::TCanvas& canvas, const sim::TTrace& trace) {
    canvas.Pen.Width = TracePenWidth;
    canvas.Pen.Color = TracePenColor;
    // The plots are often composed in narrow strips: only the stretch of points whose segments
    // can reach the clip is handed to the polyline, which draws the same pixels from it.
    const ui::TRect clip = canvas.ClipRect();
    const int pad = TracePenWidth / 2 + TracePenWidth;
    const int left = clip.Left - canvas.Origin().X - pad;
    const int right = clip.Right - canvas.Origin().X + pad;
    const auto reaches = [&](std::size_t k) {
        const int a = trace.Points[k].X, b = trace.Points[k + 1].X;
        return std::max(a, b) >= left && std::min(a, b) < right;
    };
    std::size_t first = 0, last = trace.Points.size() - 1; // the segments [first, last)
    while (first < last && !reaches(first))
        ++first;
    while (last > first && !reaches(last - 1))
        --last;
    if (first == last) return;
    std::array<ui::TPoint, sim::TracePoints> points{};
    const auto end = std::transform(trace.Points.begin() + static_cast<std::ptrdiff_t>(first),
                                    trace.Points.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                                    points.begin(), [](const sim::TTracePoint& p) {
                                        return ui::TPoint{p.X, p.Y};
                                    });
    canvas.Polyline(std::span(points.begin(), end));
}

} // namespace view
