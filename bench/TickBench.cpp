// One timer tick of the running window: the model, the strips, the indicators, the plots and
// the composition of the damaged area. Each circuit switches at its own rate, so the three
// cases differ in how much of the schematic changes per tick. damaged_px is the area of the
// damage a tick composes besides the plots, changed_pct the area it hands to the screen in
// changed_rects rectangles, and plots_moved_pct the share of ticks whose plots were moved
// rather than drawn. The model alone is measured for comparison.
#include "BenchForm.h"

#include "sim/Trace.h"
#include "ui/DamageRegion.h"

#include <benchmark/benchmark.h>

namespace {

// The window with a record of the damage that each event composes, merged as the form merges
// it, while Measuring is set; the plots, which a tick repaints at once by moving their pixels,
// are not part of it.
class TMeasuredForm : public app::TForm1 {
public:
    void Damage(const ui::TRect& r) override {
        if (Measuring) region_.Add(ui::Intersect(r, Frame().Rect()));
        app::TForm1::Damage(r);
    }
    // The area of the damage since the last call.
    std::int64_t TakeDamagedArea() {
        std::int64_t area = 0;
        for (const ui::TRect& r : region_.Rects())
            area += r.Area();
        region_.Clear();
        return area;
    }
    bool Measuring = false;

private:
    ui::TDamageRegion region_;
};

// The ticks over which the areas are measured, before the timing: more than a whole period of
// the slowest circuit.
constexpr int MeasuredTicks = 500;

void BM_Tick(benchmark::State& state) {
    TMeasuredForm form;
    if (!bench::StartRun(form, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                         static_cast<int>(state.range(2)), static_cast<int>(state.range(3)))) {
        state.SkipWithError("START did not start Timer1");
        return;
    }
    const int interval = form.Timer1->Interval();
    form.AdvanceClock(interval * 1000); // past the start-up, into the steady oscillation
    bench::TAreaPresenter presenter;
    form.SetPresenter(&presenter);
    form.Measuring = true;
    std::int64_t damaged = 0;
    const std::int64_t movedBefore = form.PlotsMoved();
    for (int i = 0; i < MeasuredTicks; ++i) {
        form.AdvanceClock(interval);
        damaged += form.TakeDamagedArea();
    }
    form.Measuring = false;
    const double ticks = MeasuredTicks;
    const double frame = form.ClientWidth() * form.ClientHeight();
    state.counters["damaged_px"] = static_cast<double>(damaged) / ticks;
    state.counters["changed_pct"] = 100.0 * static_cast<double>(presenter.Pixels) / ticks / frame;
    state.counters["changed_rects"] = static_cast<double>(presenter.Rects) / ticks;
    state.counters["plots_moved_pct"] =
        100.0 * static_cast<double>(form.PlotsMoved() - movedBefore) / ticks;
    for (auto _ : state)
        form.AdvanceClock(interval);
    benchmark::DoNotOptimize(form.Frame().Row(0));
}
BENCHMARK(BM_Tick)
    ->ArgNames({"R2", "C2", "R3", "C1"})
    ->Args({300, 50, 200, 50})
    ->Args({100, 20, 100, 20})
    ->Args({500, 100, 500, 100});

// The model's whole tick: the shift, the state blocks and the charge flows, with no display.
void BM_ModelTick(benchmark::State& state) {
    sim::TSimState sim{2, 3, 0, 0, 1, 4, 4, 2, 2, 2, 2, -1, -1};
    sim::TTraces traces;
    sim::ResetTraces(traces);
    const sim::TFixedParameters parameters(300, 50, 200, 50);
    for (auto _ : state) {
        sim::SimulationTick(sim, traces, parameters);
        benchmark::DoNotOptimize(traces.TraceUC1.Newest());
    }
}
BENCHMARK(BM_ModelTick);

} // namespace
