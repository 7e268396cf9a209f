// A moment of a run: everything that the next tick starts from and the frame shows, the
// model's state and traces, what the display keeps of its own, and the conducting times so far.
#pragma once

#include "sim/Conduction.h"
#include "sim/SimState.h"
#include "sim/Trace.h"
#include "view/CircuitDisplay.h"

namespace app {

struct TMoment {
    sim::TSimState Sim;
    sim::TTraces Traces;
    view::TDisplayMemory Display;
    sim::TConduction Conduction;
    bool operator==(const TMoment&) const = default;
};

} // namespace app
