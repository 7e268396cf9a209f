/*
 * Drives the model from its start condition for the tests, one tick per call, and reports a
 * switching by comparing both states before and after the tick. With poisoning on, the tick is
 * taken apart into shift, state blocks and charge flows, so that the marker can go in between.
 */
#include "OscillatorRun.h"

#include "sim/ChargeFlow.h"
#include "sim/Oscillator.h"
#include "sim/StartCondition.h"

namespace simtest {

TSamples NewestSamples(const sim::TTraces& traces) {
    return {traces.TraceUC1.Newest(), traces.TraceUBE1.Newest(), traces.TraceUCE1.Newest(),
            traces.TraceUC2.Newest(), traces.TraceUBE2.Newest(), traces.TraceUCE2.Newest()};
}

TOscillatorRun::TOscillatorRun(std::int16_t r2, std::int16_t c2, std::int16_t r3, std::int16_t c1)
    : Parameters(r2, c2, r3, c1) {
    sim::WriteStartCondition(State, Traces, r2, r3);
}

TSwitchedOn TOscillatorRun::Tick() {
    const bool t1WasOn = State.StateT1 == sim::StateOn;
    const bool t2WasOn = State.StateT2 == sim::StateOn;
    if (PoisonNewest) {
        // The tick's three parts one by one, poisoning the samples between the first two.
        sim::StartTick(State, Traces);
        for (const sim::TTraceRow& row : sim::TraceTable)
            (Traces.*row.Member).Newest() = *PoisonNewest;
        sim::RunStateBlocks(State, Traces, Parameters);
        sim::DeriveChargeFlows(State, Traces);
    } else {
        sim::SimulationTick(State, Traces, Parameters);
    }
    ++TickNumber;
    // Only a change into the on state counts, so the half that START leaves on is not reported at
    // tick 1.
    if (!t1WasOn && State.StateT1 == sim::StateOn) return TSwitchedOn::T1;
    if (!t2WasOn && State.StateT2 == sim::StateOn) return TSwitchedOn::T2;
    return TSwitchedOn::None;
}

void TOscillatorRun::RunTo(int tick) {
    // A tick number already reached runs nothing.
    while (TickNumber < tick)
        Tick();
}

} // namespace simtest
