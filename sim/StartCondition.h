// The initial condition that START gives the model: every simulation variable at its start
// value, the traces flat on their baselines with the two u_ce traces starting from 28 (both
// transistors have just saturated), and the half with the larger base resistor in the start-up
// state, T1's on a tie, so that it is the first to turn off.
#pragma once

#include "sim/SimState.h"
#include "sim/Trace.h"

#include <cstdint>

namespace sim {

void WriteStartCondition(TSimState& state, TTraces& traces, std::int16_t r2, std::int16_t r3);

} // namespace sim
