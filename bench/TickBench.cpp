// One timer tick of the running window: the model, the strips, the indicators, the plots and
// the composition of the damaged area. Each circuit switches at its own rate, so the three
// cases differ in how much of the schematic changes per tick; the counter damaged_px is the
// area per tick handed to the screen. The model alone is measured for comparison.
#include "BenchForm.h"

#include "sim/Trace.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Tick(benchmark::State& state) {
    app::TForm1 form;
    if (!bench::StartRun(form, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                         static_cast<int>(state.range(2)), static_cast<int>(state.range(3)))) {
        state.SkipWithError("START did not start Timer1");
        return;
    }
    const int interval = form.Timer1->Interval();
    form.AdvanceClock(interval * 1000); // past the start-up, into the steady oscillation
    bench::TAreaPresenter presenter;
    form.SetPresenter(&presenter);
    for (auto _ : state) {
        form.AdvanceClock(interval);
    }
    benchmark::DoNotOptimize(form.Frame().Row(0));
    const double ticks = static_cast<double>(state.iterations());
    state.counters["damaged_px"] = static_cast<double>(presenter.Pixels) / ticks;
    state.counters["frame_pct"] = 100.0 * static_cast<double>(presenter.Pixels) / ticks /
                                  (form.ClientWidth() * form.ClientHeight());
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
