// How long each transistor conducted, as the model's switchings tell it: a transistor conducts
// from the tick it switches on to the tick the other one does (which turns it off). The half
// that conducts at START has no switching-on of its own in the run, so its first time is not
// complete; a time is known from the second switching on.
#pragma once

#include "sim/SimState.h"

#include <array>
#include <cstdint>

namespace sim {

struct TConduction {
    std::int32_t Tick = 0; // ticks since START
    // The tick at which T1 (index 0) and T2 (index 1) last switched on, -1 for not since START.
    std::array<std::int32_t, 2> OnSince{-1, -1};
    // The last complete conducting time of T1 and T2 in ticks, -1 for none yet.
    std::array<std::int32_t, 2> Last{-1, -1};
    bool operator==(const TConduction&) const = default;
};

// After a tick: before is the state the tick started from, after the one it left.
void ObserveTick(TConduction& conduction, const TSimState& before, const TSimState& after);

// The number of ticks that the model's half-period takes: a transistor conducts while the other
// one's base capacitor charges through its R and C from the supply level towards 70 and
// switches the other one on past the switching level. The charging curve is
// 10 + 60 (1 - e^(-t / RC)), rounded, and it must pass 44: 34 rows of the 60, and half a row
// more for the rounding (a tie rounds to the even 34), so t > RC ln(60 / 25.5) = 0.856 RC.
// The textbook's RC ln 2 is the time to half the supply; the model's threshold lies further up
// its curve, so its halves last about 23 % longer.
double HalfPeriodFactor();
// The first n of ticks with the charging level past the switching level, for R in kilo-ohms
// and C in microfarads.
std::int32_t HalfPeriodTicks(std::int32_t r, std::int32_t c);

} // namespace sim
