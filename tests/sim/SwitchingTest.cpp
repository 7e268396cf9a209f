// When the two transistors switch on, for circuits at the corners of the parameter range and
// with either half starting up, and how a half's tick counter runs after it switched on.
#include "OscillatorRun.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

namespace {

using simtest::TSwitchedOn;

struct TSwitching {
    int Tick;
    TSwitchedOn Half;
    bool operator==(const TSwitching&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TSwitching& switching) {
    return out << (switching.Half == TSwitchedOn::T1 ? "T1" : "T2") << " on at tick "
               << switching.Tick;
}

// One newest sample at the end of a tick; Sample indexes UC1, UBE1, UCE1, UC2, UBE2, UCE2.
struct TProbe {
    int Tick;
    std::size_t Sample;
    std::int32_t Expected;
};
constexpr std::size_t UC1 = 0, UBE1 = 1, UC2 = 3;

struct TSwitchingCase {
    const char* Name;
    std::int16_t R2, C2, R3, C1;
    std::int32_t StartStateT1, StartStateT2;
    std::vector<TSwitching> Switchings; // every switching up to the last one listed
    std::vector<TProbe> Probes;
};

void PrintTo(const TSwitchingCase& c, std::ostream* out) {
    *out << c.Name;
}

class Switching : public testing::TestWithParam<TSwitchingCase> {};

TEST_P(Switching, TransistorsSwitchOnAtTheseTicks) {
    const TSwitchingCase& c = GetParam();
    simtest::TOscillatorRun run(c.R2, c.C2, c.R3, c.C1);
    EXPECT_EQ(run.State.StateT1, c.StartStateT1);
    EXPECT_EQ(run.State.StateT2, c.StartStateT2);

    std::vector<TSwitching> switchings;
    auto probe = c.Probes.begin();
    while (run.TickNumber < c.Switchings.back().Tick) {
        const TSwitchedOn half = run.Tick();
        if (half != TSwitchedOn::None) switchings.push_back({run.TickNumber, half});
        for (; probe != c.Probes.end() && probe->Tick == run.TickNumber; ++probe) {
            EXPECT_EQ(simtest::NewestSamples(run.Traces)[probe->Sample], probe->Expected)
                << "sample " << probe->Sample << " at tick " << probe->Tick;
        }
    }
    EXPECT_EQ(switchings, c.Switchings);
    EXPECT_EQ(probe, c.Probes.end()) << "probes must be listed in tick order";
}

constexpr TSwitchedOn T1 = TSwitchedOn::T1;
constexpr TSwitchedOn T2 = TSwitchedOn::T2;

// clang-format off
const TSwitchingCase SwitchingCases[] = {
    // T2 has the larger base resistor and starts up; the period is 43 + 65 - 1 ticks.
    {"InitialValues", 300, 50, 200, 50, 2, 3,
     {{65, T2}, {108, T1}, {172, T2}, {215, T1}, {279, T2}, {322, T1}},
     {{65, UC2, 45}, {108, UC1, 44}}},
    // The halves exchanged: T2 comes 43 ticks after T1's start-up switch, 42 after later ones.
    {"SwappedHalves", 200, 50, 300, 50, 3, 2,
     {{65, T1}, {108, T2}, {173, T1}, {215, T2}, {280, T1}},
     {}},
    // The switching sample of T1's start-up lies above the top of its plots.
    {"SmallestProducts", 100, 20, 100, 20, 3, 2,
     {{9, T1}, {18, T2}, {27, T1}, {35, T2}, {44, T1}},
     {{9, UC1, 46}, {9, UBE1, -1}}},
    // The longest charging phases; T2 starts charging on T1's switching tick.
    {"LargestProducts", 500, 100, 500, 100, 3, 2,
     {{214, T1}, {428, T2}, {642, T1}, {855, T2}},
     {{642, UC2, 10}}},
    // On equal resistors T1 starts up, whatever the capacitors.
    {"EqualResistors", 300, 20, 300, 100, 3, 2,
     {{129, T1}, {155, T2}},
     {}},
    // Only the resistors decide who starts up, not the products R*C.
    {"ResistorsDecide", 100, 100, 200, 20, 3, 2,
     {{18, T1}, {61, T2}},
     {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Circuits, Switching, testing::ValuesIn(SwitchingCases),
                         [](const testing::TestParamInfo<TSwitchingCase>& caseInfo) {
                             return caseInfo.param.Name;
                         });

// A half that switched on in its off-block counts 0 to 5 while its capacitor recovers, then
// its counter is held at 0 until the other half switches on; its next charging phase starts
// from n = 1.
struct TCounterCase {
    const char* Name;
    std::int16_t R2, C2, R3, C1;
    TSwitchedOn Half;
    int SwitchTick;      // the half switches on in its off-block at this tick
    int FirstChargeTick; // the tick of its first charging sample afterwards
    std::int32_t FirstCharge;
};

void PrintTo(const TCounterCase& c, std::ostream* out) {
    *out << c.Name;
}

class Counter : public testing::TestWithParam<TCounterCase> {};

TEST_P(Counter, RunsThroughTheRecoveryThenHoldsAtZero) {
    const TCounterCase& c = GetParam();
    simtest::TOscillatorRun run(c.R2, c.C2, c.R3, c.C1);
    const bool t1 = c.Half == TSwitchedOn::T1;
    const std::int32_t& ticks = t1 ? run.State.TicksT1 : run.State.TicksT2;
    const sim::TTrace& uc = t1 ? run.Traces.TraceUC1 : run.Traces.TraceUC2;

    run.RunTo(c.SwitchTick - 1);
    ASSERT_EQ(run.Tick(), c.Half);
    for (int tick = c.SwitchTick; tick < c.FirstChargeTick; run.Tick(), ++tick) {
        const std::int32_t expected = tick - c.SwitchTick <= 5 ? tick - c.SwitchTick : 0;
        EXPECT_EQ(ticks, expected) << "at tick " << tick;
    }
    EXPECT_EQ(ticks, 1) << "at tick " << c.FirstChargeTick;
    EXPECT_EQ(uc.Newest(), c.FirstCharge) << "at tick " << c.FirstChargeTick;
}

INSTANTIATE_TEST_SUITE_P(
    Circuits, Counter,
    testing::Values(
        // T1 charges again on the tick after T2's switch, which ends with the T2-on block.
        TCounterCase{"T1AfterT2", 300, 50, 200, 50, TSwitchedOn::T1, 108, 173, 11},
        // T2's off-block runs in the tick of T1's switch, so T2 charges from that tick.
        TCounterCase{"T2AfterT1", 300, 50, 200, 50, TSwitchedOn::T2, 172, 215, 11},
        TCounterCase{"SwappedT2AfterT1", 200, 50, 300, 50, TSwitchedOn::T2, 108, 173, 11},
        TCounterCase{"SwappedT1AfterT2", 200, 50, 300, 50, TSwitchedOn::T1, 173, 216, 11}),
    [](const testing::TestParamInfo<TCounterCase>& caseInfo) { return caseInfo.param.Name; });

} // namespace
