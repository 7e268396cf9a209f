#include "sim/Conduction.h"

#include "sim/Levels.h"
#include "sim/Oscillator.h"

#include <cmath>

namespace sim {
namespace {

// The charging curve's span from the supply level (see F1) and the part of it to the
// switching level, with the half row that the rounding adds.
constexpr double ChargeSpan = 60.0;
constexpr double ToSwitch = SwitchLevel - ChargedLevel + 0.5;

void SwitchedOn(TConduction& c, std::size_t on) {
    const std::size_t off = 1 - on;
    if (c.OnSince[off] >= 0) c.Last[off] = c.Tick - c.OnSince[off];
    c.OnSince[on] = c.Tick;
}

} // namespace

void ObserveTick(TConduction& c, const TSimState& before, const TSimState& after) {
    ++c.Tick;
    if (before.StateT1 != StateOn && after.StateT1 == StateOn) SwitchedOn(c, 0);
    if (before.StateT2 != StateOn && after.StateT2 == StateOn) SwitchedOn(c, 1);
}

double HalfPeriodFactor() {
    return std::log(ChargeSpan / (ChargeSpan - ToSwitch));
}

std::int32_t HalfPeriodTicks(std::int32_t r, std::int32_t c) {
    std::int32_t n = 1;
    while (F1(n, r, c) <= SwitchLevel)
        ++n;
    return n;
}

} // namespace sim
