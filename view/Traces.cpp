#include "view/Traces.h"

#include <algorithm>
#include <array>

namespace view {
namespace {

// Whether the points' X grow from left to right, as a trace's always do; checked in one pass
// without an early exit, which the compiler can do several points at a time.
// Every point's X is the one before it plus a positive step, told without a branch a point: the
// compiler compares four at a time. This runs for every strip of a plot that is drawn.
bool IncreasingX(const sim::TTrace& trace) {
    unsigned unordered = 0;
    for (std::size_t k = 1; k < trace.Points.size(); ++k)
        unordered |= static_cast<unsigned>(trace.Points[k - 1].X >= trace.Points[k].X);
    return unordered == 0;
}

} // namespace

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
    if (IncreasingX(trace)) {
        // The segments that reach the clip are one stretch, found by halving.
        const auto& p = trace.Points;
        first = static_cast<std::size_t>(
            std::partition_point(p.begin(), p.end() - 1,
                                 [&](const sim::TTracePoint& a) { return (&a + 1)->X < left; }) -
            p.begin());
        last = static_cast<std::size_t>(
            std::partition_point(p.begin() + static_cast<std::ptrdiff_t>(first), p.end() - 1,
                                 [&](const sim::TTracePoint& a) { return a.X < right; }) -
            p.begin());
    } else {
        while (first < last && !reaches(first))
            ++first;
        while (last > first && !reaches(last - 1))
            --last;
    }
    if (first == last) return;
    // The polyline draws each segment by itself, so the stretch goes in pieces that share their
    // end points: a few points to turn into the canvas's kind, not a whole trace's, when the
    // plots' ends are drawn in strips a few pixels wide.
    constexpr std::size_t Piece = 32;
    std::array<ui::TPoint, Piece + 1> points{};
    for (std::size_t from = first; from < last; from += Piece) {
        const std::size_t to = std::min(from + Piece, last);
        for (std::size_t k = from; k <= to; ++k)
            points[k - from] = {trace.Points[k].X, trace.Points[k].Y};
        canvas.Polyline(std::span(points.data(), to - from + 1));
    }
}

} // namespace view
