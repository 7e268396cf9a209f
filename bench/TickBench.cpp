// One timer tick of the running window: the model, the strips, the indicators, the plots and
// the composition of the damaged area. Each circuit switches at its own rate, so the three
// cases differ in how much of the schematic changes per tick. composed_px is the area a tick
// composes (overlaps counted twice), changed_pct the bounding box it hands to the screen. The
// model alone is measured for comparison.
#include "BenchForm.h"

#include "sim/Trace.h"
#include "ui/DamageRegion.h"

#include <benchmark/benchmark.h>

namespace {

// The window with a record of the area that each event composes: the damage, merged as the
// form merges it, and the plots, which a tick composes at once without marking them.
class TMeasuredForm : public app::TForm1 {
public:
    void Damage(const ui::TRect& r) override {
        region_.Add(ui::Intersect(r, Frame().Rect()));
        app::TForm1::Damage(r);
    }
    // The area composed since the last call.
    std::int64_t TakeComposedArea() {
        std::int64_t area = 0;
        for (const ui::TRect& r : region_.Rects())
            area += r.Area();
        for (const ui::TPaintBox* box :
             {PaintBox1, PaintBox2, PaintBox3, PaintBox4, PaintBox5, PaintBox6}) {
            area += box->ClientBounds().Area();
        }
        region_.Clear();
        return area;
    }

private:
    ui::TDamageRegion region_;
};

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
    std::int64_t composed = 0;
    form.TakeComposedArea();
    for (auto _ : state) {
        form.AdvanceClock(interval);
        state.PauseTiming();
        composed += form.TakeComposedArea();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(form.Frame().Row(0));
    const double ticks = static_cast<double>(state.iterations());
    const double frame = form.ClientWidth() * form.ClientHeight();
    state.counters["composed_px"] = static_cast<double>(composed) / ticks;
    state.counters["composed_pct"] = 100.0 * static_cast<double>(composed) / ticks / frame;
    state.counters["changed_pct"] = 100.0 * static_cast<double>(presenter.Pixels) / ticks / frame;
}
BENCHMARK(BM_Tick)
    ->ArgNames({"R2", "C2", "R3", "C1"})
    ->Args({300, 50, 200, 50})
    ->Args({100, 20, 100, 20})
    ->Args({500, 100, 500, 100});

// The model's part of a tick: shifts and state blocks, with no display steps.
class TShiftOnly final : public sim::ITickSteps {
public:
    explicit TShiftOnly(sim::TTraces& traces) : traces_(traces) {}
    void ShiftTraces() override { sim::ShiftTraces(traces_); }
    void UpdateChargeIndicators() override {}
    void ApplyFlowWidths() override {}
    void UpdateTransistorHighlights() override {}
    void ApplyDiagonalVisibility() override {}
    void UpdateMeterNeedles() override {}
    void ApplyFlowPhase() override {}
    void RepaintTraces() override {}

private:
    sim::TTraces& traces_;
};

void BM_ModelTick(benchmark::State& state) {
    sim::TSimState sim{2, 3, 0, 0, 1, 4, 4, 2, 2, 2, 2, -1, -1};
    sim::TTraces traces;
    sim::ResetTraces(traces);
    const sim::TFixedParameters parameters(300, 50, 200, 50);
    TShiftOnly steps(traces);
    for (auto _ : state) {
        sim::SimulationTick(sim, traces, parameters, steps);
        benchmark::DoNotOptimize(traces.TraceUC1.Newest());
    }
}
BENCHMARK(BM_ModelTick);

} // namespace
