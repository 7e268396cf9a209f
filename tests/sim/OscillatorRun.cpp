#include "OscillatorRun.h"

#include "sim/Oscillator.h"
#include "sim/StartCondition.h"

namespace simtest {

TOscillatorRun::TOscillatorRun(std::int16_t r2, std::int16_t c2, std::int16_t r3, std::int16_t c1)
    : Parameters(r2, c2, r3, c1) {
    sim::WriteStartCondition(State, Traces, r2, r3);
}

TSwitchedOn TOscillatorRun::Tick() {
    const bool t1WasOn = State.StateT1 == sim::StateOn;
    const bool t2WasOn = State.StateT2 == sim::StateOn;
    sim::SimulationTick(State, Traces, Parameters, Steps);
    ++TickNumber;
    if (!t1WasOn && State.StateT1 == sim::StateOn) return TSwitchedOn::T1;
    if (!t2WasOn && State.StateT2 == sim::StateOn) return TSwitchedOn::T2;
    return TSwitchedOn::None;
}

void TOscillatorRun::RunTo(int tick) {
    while (TickNumber < tick)
        Tick();
}

} // namespace simtest
