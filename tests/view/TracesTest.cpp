// A plot's line drawn in a clip: only the stretch of points that can reach the clip is handed
// to the polyline, in pieces that share their end points; the pixels must be those of the whole
// line drawn through every point, wherever the clip lies.
#include "view/Traces.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace {

constexpr int BoxWidth = 560, BoxHeight = 50;
constexpr ui::TPoint BoxOrigin{7, 3};

// A zigzag with steep edges and level pieces, and points at X = 2 i as the model keeps them.
sim::TTrace Zigzag() {
    sim::TTrace t;
    for (int i = 0; i < sim::TracePoints; ++i)
        t.Points[static_cast<std::size_t>(i)] = {2 * i, (i / 5) % 2 == 0 ? 5 + i % 7 : 40 - i % 3};
    return t;
}

// The same points, not in the order of their X: no stretch can be found by halving.
sim::TTrace Scrambled() {
    sim::TTrace t = Zigzag();
    for (std::size_t i = 0; i + 1 < t.Points.size(); i += 7)
        std::swap(t.Points[i].X, t.Points[i + 1].X);
    t.Points[100].X = 3;
    t.Points[200].X = 551;
    return t;
}

ui::TBitmap Drawn(const sim::TTrace& trace, const ui::TRect& clip, bool whole) {
    ui::TBitmap b(BoxOrigin.X + BoxWidth + 5, BoxOrigin.Y + BoxHeight + 5, ui::clWhite);
    ui::TCanvas canvas(b, clip, BoxOrigin);
    if (!whole) {
        view::PaintTrace(canvas, trace);
        return b;
    }
    canvas.Pen.Width = view::TracePenWidth;
    canvas.Pen.Color = view::TracePenColor;
    std::array<ui::TPoint, sim::TracePoints> all{};
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = {trace.Points[i].X, trace.Points[i].Y};
    canvas.Polyline(all);
    return b;
}

TEST(PaintTrace, DrawsWhatTheWholeLineDrawsInEveryClip) {
    const ui::TRect box = ui::TRect::FromBounds(BoxOrigin.X, BoxOrigin.Y, BoxWidth, BoxHeight);
    const auto column = [&](int left, int width) {
        return ui::TRect::FromBounds(BoxOrigin.X + left, BoxOrigin.Y, width, BoxHeight);
    };
    const ui::TRect clips[] = {
        box,                     // every piece of 32 points
        column(0, 3),            // the left end
        column(BoxWidth - 4, 4), // the right end
        column(62, 5),           // across two pieces' shared point
        column(300, 1),          // one column
        ui::TRect::FromBounds(BoxOrigin.X + 100, BoxOrigin.Y + 20, 90, 6), // a few rows
        column(BoxWidth, 3),                                               // beside the last point
    };
    const struct {
        const char* Name;
        sim::TTrace Trace;
    } traces[] = {{"zigzag", Zigzag()}, {"scrambled", Scrambled()}};
    for (const auto& [name, trace] : traces) {
        for (const ui::TRect& clip : clips) {
            EXPECT_EQ(Drawn(trace, clip, false), Drawn(trace, clip, true))
                << name << ", clip from " << clip.Left << "," << clip.Top << " to " << clip.Right
                << "," << clip.Bottom;
        }
    }
}

} // namespace
