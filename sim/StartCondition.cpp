/*
 * Overwrites all thirteen state variables and all six traces, so nothing of an earlier run reaches
 * the first tick.
 */
#include "sim/StartCondition.h"

#include "sim/Levels.h"

namespace sim {

void WriteStartCondition(TSimState& state, TTraces& traces, std::int16_t r2, std::int16_t r3) {
    state.ChargeDirC1 = Recovering;
    state.ChargeDirC2 = Recovering;
    state.TicksT1 = 0;
    state.TicksT2 = 0;
    state.FlowPhase = 1;
    state.CollectorFlowT1 = FullCurrent;
    state.CollectorFlowT2 = FullCurrent;
    state.BaseFlowT1 = BaseCurrent;
    state.BaseFlowT2 = BaseCurrent;
    state.ChargeFlowC1 = ChargeCurrent;
    state.ChargeFlowC2 = ChargeCurrent;
    // Must come before the two u_ce writes, which it would flatten to 40.
    ResetTraces(traces);
    traces.TraceUCE1.Newest() = SaturatedCollector;
    traces.TraceUCE2.Newest() = SaturatedCollector;
    // Only the resistors decide; the capacitors play no part.
    const bool t2StartsUp = r2 > r3;
    // r2 = 300 and r3 = 200 give T2 start-up, T1 on.
    state.StateT2 = t2StartsUp ? StateStartUp : StateOn;
    state.StateT1 = t2StartsUp ? StateOn : StateStartUp;
}

} // namespace sim
