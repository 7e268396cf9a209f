// A run of the model from START with fixed circuit values, ticked by the tests one tick at a
// time. Tick numbers count from START: the first tick is tick 1.
#pragma once

#include "RecordingSteps.h"

#include "sim/Parameters.h"
#include "sim/SimState.h"
#include "sim/Trace.h"

#include <cstdint>

namespace simtest {

// Which transistor turned on in a tick, if any.
enum class TSwitchedOn { None, T1, T2 };

struct TOscillatorRun {
    TOscillatorRun(std::int16_t r2, std::int16_t c2, std::int16_t r3, std::int16_t c1);

    // Runs one tick and tells which transistor, if any, turned on in it.
    TSwitchedOn Tick();
    void RunTo(int tick);

    sim::TFixedParameters Parameters;
    sim::TSimState State;
    sim::TTraces Traces;
    TRecordingSteps Steps{State, Traces};
    int TickNumber = 0;
};

} // namespace simtest
