// A run of the model from START with fixed circuit values, ticked by the tests one tick at a
// time. Tick numbers count from START: the first tick is tick 1.
#pragma once

#include "sim/Parameters.h"
#include "sim/SimState.h"
#include "sim/Trace.h"

#include <array>
#include <cstdint>
#include <optional>

namespace simtest {

// The newest samples in the order UC1, UBE1, UCE1, UC2, UBE2, UCE2.
using TSamples = std::array<std::int32_t, 6>;
TSamples NewestSamples(const sim::TTraces& traces);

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
    // When set, written into the newest point of each trace after the shift and before the
    // state blocks, so that a sample the blocks fail to write stands out.
    std::optional<std::int32_t> PoisonNewest;
    int TickNumber = 0;
};

} // namespace simtest
