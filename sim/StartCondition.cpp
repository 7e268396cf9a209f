#include "sim/StartCondition.h"

namespace sim {

void WriteStartCondition(TSimState& state, TTraces& traces, std::int16_t r2, std::int16_t r3) {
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
    constexpr std::int32_t saturatedCollector = 28;
    traces.TraceUCE1.Newest() = saturatedCollector;
    traces.TraceUCE2.Newest() = saturatedCollector;
    // Only the resistors decide; the capacitors play no part.
    const bool t2StartsUp = r2 > r3;
    state.StateT2 = t2StartsUp ? StateStartUp : StateOn;
    state.StateT1 = t2StartsUp ? StateOn : StateStartUp;
}

} // namespace sim
