// Long runs over a grid of circuits: what must hold after every tick, whatever the values.
#include "OscillatorRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>

namespace {

constexpr int RunTicks = 1500; // more than three periods of the slowest circuit
// Lies far below the levels that samples take, so finding it in a newest point after a tick means
// the state blocks left that point alone.
constexpr std::int32_t Unwritten = -1000;

bool IsOneOf(std::int32_t value, std::initializer_list<std::int32_t> allowed) {
    for (const std::int32_t a : allowed) {
        if (value == a) return true;
    }
    return false;
}

// Describes the first thing wrong with the state after a tick, or returns "".
std::string Violation(const sim::TSimState& s, const simtest::TSamples& samples, int tick,
                      bool switched) {
    // One half is on (2) and the other in start-up (3). The first switching ends this for good:
    // from then on one half is on and the other off (1).
    const bool startPair = (s.StateT1 == 2 && s.StateT2 == 3) || (s.StateT1 == 3 && s.StateT2 == 2);
    const bool runningPair =
        (s.StateT1 == 1 && s.StateT2 == 2) || (s.StateT1 == 2 && s.StateT2 == 1);
    if (switched ? !runningPair : !startPair) return "state pair out of place";
    for (const std::int32_t sample : samples) {
        if (sample == Unwritten) return "a newest sample was not written";
    }
    if (!IsOneOf(s.ChargeFlowC1, {0, 2}) || !IsOneOf(s.ChargeFlowC2, {0, 2})) {
        return "charge flow out of range";
    }
    // START leaves the phase at 1, so tick 1 must give 2, tick 7 gives 8 and tick 8 wraps to 1.
    if (s.FlowPhase != 1 + tick % 8) return "flow phase out of step";
    // With the grid's largest product, 500 kΩ and 100 µF, the charging level first exceeds 44 at n
    // = 214, so no counter needs to go further.
    if (s.TicksT1 < 0 || s.TicksT1 > 214 || s.TicksT2 < 0 || s.TicksT2 > 214) {
        return "tick counter out of range";
    }
    if (!IsOneOf(s.CollectorFlowT1, {0, 2, 4}) || !IsOneOf(s.CollectorFlowT2, {0, 2, 4}) ||
        !IsOneOf(s.BaseFlowT1, {0, 2}) || !IsOneOf(s.BaseFlowT2, {0, 2})) {
        return "flow width out of range";
    }
    if (!IsOneOf(s.ChargeDirC1, {-1, 1}) || !IsOneOf(s.ChargeDirC2, {-1, 1})) {
        return "dash direction out of range";
    }
    return "";
}

using TCircuit = std::tuple<std::int16_t, std::int16_t, std::int16_t, std::int16_t>;

class Invariants : public testing::TestWithParam<TCircuit> {};

TEST_P(Invariants, HoldAfterEveryTick) {
    const auto [r2, c2, r3, c1] = GetParam();
    simtest::TOscillatorRun run(r2, c2, r3, c1);
    run.PoisonNewest = Unwritten;

    int switchings = 0;
    std::string violation;
    // Stopping at the first violation keeps TickNumber at the tick that failed.
    while (violation.empty() && run.TickNumber < RunTicks) {
        // Counted before the check, because the tick that switches must already end in a running
        // pair.
        if (run.Tick() != simtest::TSwitchedOn::None) ++switchings;
        violation = Violation(run.State, simtest::NewestSamples(run.Traces), run.TickNumber,
                              switchings > 0);
    }
    EXPECT_EQ(violation, "") << "at tick " << run.TickNumber;
    // The slowest circuit switches at ticks 214, 428, 642 and 855, so six switchings fit well
    // within the run.
    EXPECT_GE(switchings, 6);
}

INSTANTIATE_TEST_SUITE_P(
    Grid, Invariants,
    testing::Combine(testing::Values(100, 300, 500), testing::Values(20, 60, 100),
                     testing::Values(100, 300, 500), testing::Values(20, 60, 100)),
    [](const testing::TestParamInfo<TCircuit>& circuit) {
        std::ostringstream name;
        // GoogleTest wants unique names of letters, digits and underscores, here such as
        // R2_100_C2_20_R3_300_C1_60.
        name << "R2_" << std::get<0>(circuit.param) << "_C2_" << std::get<1>(circuit.param)
             << "_R3_" << std::get<2>(circuit.param) << "_C1_" << std::get<3>(circuit.param);
        return name.str();
    });

} // namespace
