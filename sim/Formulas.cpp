// The three level formulas of the model and the rounding they share. Every sample of the plots
// comes from one of them, so they are kept exact: integer products where the circuit values
// are multiplied, one division in floating point, and rounding that does not depend on the
// floating-point environment.
#include "sim/Oscillator.h"

#include "sim/Levels.h"

#include <cassert>
#include <cmath>

namespace sim {

namespace {

// A capacitor charges from the supply level (10) towards 70, 60 rows further down.
constexpr std::int32_t ChargeStart = ChargedLevel;
constexpr double ChargeSpan = 60.0;
// A recovering capacitor falls from the switching level (44) to the supply level, the
// collector of a transistor that turned off rises from 38 to it; both with a time constant of
// one tick.
constexpr std::int32_t RecoveryStart = SwitchLevel;
constexpr double RecoverySpan = SwitchLevel - ChargedLevel;
constexpr std::int32_t CollectorStart = ConductingCollector;
constexpr double CollectorSpan = ConductingCollector - ChargedLevel;

// The part of a step that has been completed after n time constants.
double Completed(double n) {
    return 1.0 - std::exp(-n);
}

} // namespace

std::int32_t Nearest(double x) {
    assert(std::isfinite(x) && std::fabs(x) < 2147483647.0 && "Nearest: value out of range");
    // floor() and the difference below are exact, so the result is the same under every
    // rounding mode of the floating-point unit.
    const double below = std::floor(x);
    const double fraction = x - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        rounded = below + 1.0;
    }
    return static_cast<std::int32_t>(rounded);
}

std::int32_t F1(std::int32_t n, std::int32_t r, std::int32_t c) {
    const std::int32_t elapsed = -TickMilliseconds * n;
    const std::int32_t timeConstant = r * c;
    assert(timeConstant > 0 && "F1: R and C must be positive");
    const double q = static_cast<double>(elapsed) / static_cast<double>(timeConstant);
    return ChargeStart + Nearest(ChargeSpan * (1.0 - std::exp(q)));
}

std::int32_t F2(std::int32_t n) {
    return RecoveryStart - Nearest(RecoverySpan * Completed(static_cast<double>(n)));
}

std::int32_t F3(std::int32_t n) {
    return CollectorStart - Nearest(CollectorSpan * Completed(static_cast<double>(n)));
}

} // namespace sim
