/*
 * Reduces each capacitor's newest sample to a level, then to one of two flow widths stored in the
 * state.
 */
#include "sim/ChargeFlow.h"

#include "sim/Levels.h"
#include "sim/Oscillator.h"

#include <cstdlib>

namespace sim {
namespace {

std::int32_t ChargeFlow(std::int32_t newestUC) {
    // Row 11 gives exactly 24 and still carries current; row 10 gives 24.8, rounded to 25, and
    // stops it.
    return ChargeLevel(newestUC) > FullCharge ? NoCurrent : ChargeCurrent;
}

} // namespace

std::int32_t ChargeLevel(std::int32_t y) {
    return Nearest(static_cast<double>(24 * std::abs(y - ZeroChargeRow)) / 30.0);
}

void DeriveChargeFlows(TSimState& state, const TTraces& traces) {
    state.ChargeFlowC2 = ChargeFlow(traces.TraceUC2.Newest());
    state.ChargeFlowC1 = ChargeFlow(traces.TraceUC1.Newest());
}

} // namespace sim
