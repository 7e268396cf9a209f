// The model of the astable multivibrator: two coupled half-circuits, each a small state
// machine, stepped once per timer tick (200 ms of model time). Voltages are kept as pixel rows
// of the plots; 30 px from an axis stand for the supply voltage.
#pragma once

#include "sim/Parameters.h"
#include "sim/SimState.h"
#include "sim/Trace.h"

#include <cstdint>

namespace sim {

// One tick is 200 ms of model time; R (kOhm) times C (uF) is in milliseconds.
constexpr std::int32_t TickMilliseconds = 200;

// x rounded to the nearest integer, halves to the even neighbour.
std::int32_t Nearest(double x);

// Charging level of a capacitor after n ticks through R (kOhm) into C (uF): from 10 towards 70.
std::int32_t F1(std::int32_t n, std::int32_t r, std::int32_t c);
// Recovery level of a capacitor after its transistor switched on: from 44 back to 10.
std::int32_t F2(std::int32_t n);
// Rising collector level of a transistor that turned off: from 38 towards 10.
std::int32_t F3(std::int32_t n);

// The model's whole tick, in three parts that run in this order and never call out:
// StartTick advances the dash phase and the tick counters and shifts the six traces one point
// left; RunStateBlocks runs the six state blocks in their fixed order, writing the newest
// samples and the state variables; DeriveChargeFlows sets the capacitor flow widths from the
// newest u_C samples. The display shows the state afterwards. Allocates nothing.
void StartTick(TSimState& state, TTraces& traces);
void RunStateBlocks(TSimState& state, TTraces& traces, const IParameters& parameters);
void SimulationTick(TSimState& state, TTraces& traces, const IParameters& parameters);

} // namespace sim
