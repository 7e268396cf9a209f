// The initial condition that the START button gives the model: every simulation variable at its
// start value, the traces flat on their baselines with the two u_ce traces starting from 28,
// and the half with the larger base resistor in the start-up state (T1's on a tie).
#pragma once

#include "sim/Parameters.h"
#include "sim/SimState.h"
#include "sim/Trace.h"

namespace simtest {

// Point i of every trace becomes (2*i, baseline).
void ResetTraces(sim::TTraces& traces);

void StartModel(sim::TSimState& state, sim::TTraces& traces, const sim::IParameters& parameters);

} // namespace simtest
