// Composing the window's frame against the yardstick of a plain copy of a frame of the same
// size: the whole 617 x 633 frame, and centred rectangles of a given share of its area, to show
// how the cost of composing grows with the damaged area.
#include "BenchForm.h"

#include "ui/Compositor.h"
#include "view/Traces.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

void BM_CopyFrame(benchmark::State& state) {
    const ui::TBitmap source(app::TForm1::DesignClientWidth, app::TForm1::DesignClientHeight,
                             ui::clSkyBlue);
    std::vector<ui::TColor> target(source.Pixels().size());
    for (auto _ : state) {
        std::copy(source.Pixels().begin(), source.Pixels().end(), target.begin());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(target.size() * sizeof(ui::TColor)));
}
BENCHMARK(BM_CopyFrame);

// A running window, so that strips, indicators and plots all have something to draw.
app::TForm1& RunningForm() {
    static app::TForm1 form;
    static const bool started = [] {
        bench::StartRun(form, 300, 50, 200, 50);
        form.AdvanceClock(200 * 70);
        return true;
    }();
    (void)started;
    return form;
}

void BM_ComposeFullFrame(benchmark::State& state) {
    app::TForm1& form = RunningForm();
    const ui::TRect all{0, 0, form.ClientWidth(), form.ClientHeight()};
    for (auto _ : state) {
        form.Expose(all);
        benchmark::DoNotOptimize(form.Frame().Row(0));
    }
}
BENCHMARK(BM_ComposeFullFrame);

// A rectangle of the frame's proportions holding range(0) percent of its area, centred.
void BM_ComposeShare(benchmark::State& state) {
    app::TForm1& form = RunningForm();
    const double side = std::sqrt(static_cast<double>(state.range(0)) / 100.0);
    const int w = static_cast<int>(form.ClientWidth() * side);
    const int h = static_cast<int>(form.ClientHeight() * side);
    const ui::TRect r =
        ui::TRect::FromBounds((form.ClientWidth() - w) / 2, (form.ClientHeight() - h) / 2, w, h);
    for (auto _ : state) {
        form.Expose(r);
        benchmark::DoNotOptimize(form.Frame().Row(0));
    }
    state.counters["px"] = static_cast<double>(r.Area());
}
BENCHMARK(BM_ComposeShare)->ArgName("pct")->Arg(1)->Arg(5)->Arg(10)->Arg(25)->Arg(50)->Arg(100);

// One plot's line: the 2-px polyline through the 280 points of a running trace.
void BM_PaintTrace(benchmark::State& state) {
    app::TForm1& form = RunningForm();
    ui::TBitmap box(562, 48);
    for (auto _ : state) {
        ui::TCanvas canvas(box);
        view::PaintTrace(canvas, form.Traces.TraceUBE1);
        benchmark::DoNotOptimize(box.Row(0));
    }
}
BENCHMARK(BM_PaintTrace);

} // namespace
