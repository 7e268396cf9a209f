// The model's half-period against its switchings: for each of the 45 pairs of a resistor
// (100 to 500 kΩ) and a capacitor (20 to 100 µF), the conducting time that the switchings give
// is the half-period's tick count, within one tick, and the factor 0.856 R C that explains it.
#include "OscillatorRun.h"

#include "sim/Conduction.h"
#include "sim/Oscillator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// T1 conducts while T2's base charges through R2 and C2, T2 while T1's charges through R3 and
// C1. The other half keeps the design's values.
TEST(HalfPeriod, TheSwitchingsGiveTheModelsHalfPeriodForEveryPair) {
    EXPECT_NEAR(sim::HalfPeriodFactor(), 0.856, 0.001);
    for (std::int16_t r = 100; r <= 500; r += 100) {
        for (std::int16_t c = 20; c <= 100; c += 10) {
            SCOPED_TRACE("R " + std::to_string(r) + " kΩ, C " + std::to_string(c) + " µF");
            for (const bool firstHalf : {true, false}) {
                simtest::TOscillatorRun run = firstHalf ? simtest::TOscillatorRun(r, c, 200, 50)
                                                        : simtest::TOscillatorRun(300, 50, r, c);
                sim::TConduction conduction;
                const std::size_t half = firstHalf ? 0 : 1;
                while (run.TickNumber < 2000) {
                    const sim::TSimState before = run.State;
                    run.Tick();
                    sim::ObserveTick(conduction, before, run.State);
                }
                const std::int32_t measured = conduction.Last[half];
                ASSERT_GT(measured, 0);
                const std::int32_t model = sim::HalfPeriodTicks(r, c);
                EXPECT_LE(std::abs(measured - model), 1)
                    << (firstHalf ? "T1" : "T2") << " conducted " << measured << " ticks";
                // R*C is in milliseconds, a tick 200 of them.
                const double formula = sim::HalfPeriodFactor() * r * c / sim::TickMilliseconds;
                EXPECT_LE(std::abs(measured - formula), 1.0)
                    << (firstHalf ? "T1" : "T2") << " conducted " << measured
                    << " ticks, the formula gives " << formula;
            }
        }
    }
}

TEST(HalfPeriod, NoTimeBeforeASecondSwitching) {
    simtest::TOscillatorRun run(300, 50, 200, 50);
    sim::TConduction conduction;
    for (int i = 0; i < 64; ++i) {
        const sim::TSimState before = run.State;
        run.Tick();
        sim::ObserveTick(conduction, before, run.State);
    }
    // The first switching (T2 on, at tick 65) ends a conducting time that began before any.
    EXPECT_EQ(conduction.Last, (std::array<std::int32_t, 2>{-1, -1}));
}

} // namespace
