// The thirteen state variables of the oscillator model: the states of the two half-circuits,
// their tick counters, the dash phase, the six flow widths (strip thicknesses in pixels) and
// the dash directions on the capacitor wires. All are zero when the program starts.
#pragma once

#include <cstdint>

namespace sim {

// Values of StateT1 / StateT2.
constexpr std::int32_t StateOff = 1;     // the transistor does not conduct; its base charges
constexpr std::int32_t StateOn = 2;      // the transistor conducts; its capacitor recovers
constexpr std::int32_t StateStartUp = 3; // the half that turns off first after START

struct TSimState {
    std::int32_t StateT1 = 0;
    std::int32_t StateT2 = 0;
    std::int32_t TicksT1 = 0;
    std::int32_t TicksT2 = 0;
    std::int32_t FlowPhase = 0;
    std::int32_t CollectorFlowT1 = 0;
    std::int32_t CollectorFlowT2 = 0;
    std::int32_t BaseFlowT1 = 0;
    std::int32_t BaseFlowT2 = 0;
    std::int32_t ChargeFlowC1 = 0;
    std::int32_t ChargeFlowC2 = 0;
    std::int32_t ChargeDirC1 = 0;
    std::int32_t ChargeDirC2 = 0;

    bool operator==(const TSimState&) const = default;
};

} // namespace sim
