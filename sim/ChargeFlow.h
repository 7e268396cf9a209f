// How full each capacitor is, read off its newest u_C sample, and the flow width of its
// charging current that follows from it: a capacitor that is charging or recovering carries a
// current on its wires until it is full. The schematic's charge bars show the same level, one
// pixel of bar per step.
#pragma once

#include "sim/SimState.h"
#include "sim/Trace.h"

#include <cstdint>

namespace sim {

// The u_C plots' row for zero capacitor voltage; a smaller row is a positive base-side plate.
constexpr std::int32_t ZeroChargeRow = 41;
// A level above this is a fully charged capacitor: its charging current has stopped.
constexpr std::int32_t FullCharge = 24;

// The level for the newest u_C sample y: 24 steps stand for the 30 rows of the supply
// voltage, 24 * |y - 41| / 30 rounded to the nearest integer, halves to even.
std::int32_t ChargeLevel(std::int32_t y);

// ChargeFlowC1 and ChargeFlowC2 from the newest samples of TraceUC1 and TraceUC2.
void DeriveChargeFlows(TSimState& state, const TTraces& traces);

} // namespace sim
