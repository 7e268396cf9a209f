/*
 * Puts the model's state and traces into the condition from which the first tick runs, overwriting
 * values that an earlier run left. The base resistors alone decide which half starts up; the other
 * one begins switched on.
 */
#include "StartCondition.h"

namespace simtest {

namespace {

constexpr std::int32_t StartCollectorLevel = 28;

void Fill(sim::TTrace& trace, std::int32_t baseline) {
    for (int i = 1; i <= sim::TracePoints; ++i) {
        trace.Point(i) = {2 * i, baseline};
    }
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

void StartModel(sim::TSimState& state, sim::TTraces& traces, const sim::IParameters& parameters) {
    state.ChargeDirC1 = -1;
    state.ChargeDirC2 = -1;
    state.TicksT1 = 0;
    state.TicksT2 = 0;
    state.FlowPhase = 1;
    state.CollectorFlowT1 = 4;
    state.CollectorFlowT2 = 4;
    state.BaseFlowT1 = 2;
    state.BaseFlowT2 = 2;
    state.ChargeFlowC1 = 2;
    state.ChargeFlowC2 = 2;
    ResetTraces(traces);
    // Must follow ResetTraces, which sets the newest points to the baseline along with the rest.
    traces.TraceUCE1.Newest() = StartCollectorLevel;
    traces.TraceUCE2.Newest() = StartCollectorLevel;
    // With R2 = 300 and R3 = 200, T2 starts up and T1 is on.
    const bool t2StartsUp = parameters.R2() > parameters.R3();
    state.StateT2 = t2StartsUp ? sim::StateStartUp : sim::StateOn;
    state.StateT1 = t2StartsUp ? sim::StateOn : sim::StateStartUp;
}

} // namespace simtest
