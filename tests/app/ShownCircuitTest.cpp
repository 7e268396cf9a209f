// What the window's facts tell of a running circuit: each transistor conducts for as long as
// the other half's capacitor takes to charge to the switching level through its base resistor
// (T1 for R2 and C2, T2 for R3 and C1), counted in model ticks whatever the speed; START
// forgets the last run; each half's capacitor and voltmeter as the schematic shows them.
#include "FormDriving.h"

#include "app/astabilni_obvod.h"
#include "sim/Levels.h"
#include "sim/Oscillator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace {

using app::THalfCircuit;
using tools::ClickOn;

// The ticks a capacitor takes to charge from the supply level past the switching level.
std::int32_t TicksToSwitch(std::int32_t r, std::int32_t c) {
    std::int32_t n = 0;
    while (sim::F1(n, r, c) <= sim::SwitchLevel)
        ++n;
    return n;
}

// Runs tick by tick until the transistors have switched `switches` times.
void RunSwitches(app::TForm1& form, int switches) {
    int conducting = form.Facts().Conducting();
    for (int seen = 0; seen < switches;) {
        ASSERT_LT(form.Facts().ConductingTicks(), 1000) << "no switching";
        form.AdvanceClock(form.Timer1->Interval());
        if (form.Facts().Conducting() != conducting) ++seen;
        conducting = form.Facts().Conducting();
    }
}

TEST(ShownCircuit, EachTransistorConductsWhileTheOtherHalfsCapacitorCharges) {
    struct TCase {
        const char* what;
        std::int16_t r2, c2, r3, c1;
        bool slow;
    };
    const TCase cases[] = {
        {"design values", 300, 50, 200, 50, false},
        {"smallest values", 100, 20, 100, 20, false},
        {"one half slow, one fast", 500, 100, 100, 20, false},
        {"design values in slow motion", 300, 50, 200, 50, true},
    };
    for (const TCase& c : cases) {
        app::TForm1 form;
        apptest::SetParameter(form, *form.UpDown2, c.r2);
        apptest::SetParameter(form, *form.UpDown3, c.c2);
        apptest::SetParameter(form, *form.UpDown4, c.r3);
        apptest::SetParameter(form, *form.UpDown5, c.c1);
        if (c.slow) ClickOn(form, *form.Panel3);
        ClickOn(form, *form.Panel2);
        EXPECT_EQ(form.Facts().ConductingTicks(), 0) << c.what;
        RunSwitches(form, 3); // the first conduction includes the start-up
        const auto& facts = form.Facts();
        EXPECT_LE(std::abs(facts.LastConductingTicks(THalfCircuit::T1) - TicksToSwitch(c.r2, c.c2)),
                  2)
            << c.what;
        EXPECT_LE(std::abs(facts.LastConductingTicks(THalfCircuit::T2) - TicksToSwitch(c.r3, c.c1)),
                  2)
            << c.what;
    }
}

TEST(ShownCircuit, StartForgetsTheLastRunAndStopStopsTheClock) {
    app::TForm1 form;
    ClickOn(form, *form.Panel2);
    RunSwitches(form, 3); // T1's conduction from START is no whole one; its next is
    form.AdvanceClock(1000);
    EXPECT_GT(form.Facts().LastConductingTicks(THalfCircuit::T1), 0);
    EXPECT_EQ(form.Facts().ConductingTicks(), 5);
    ClickOn(form, *form.Panel2); // STOP
    EXPECT_EQ(form.Facts().ConductingTicks(), 0);
    ClickOn(form, *form.Panel2); // START
    EXPECT_EQ(form.Facts().LastConductingTicks(THalfCircuit::T1), 0);
    EXPECT_EQ(form.Facts().LastConductingTicks(THalfCircuit::T2), 0);
}

// Long after a switching to T1 the capacitor of the other half charges, its base plate turns
// positive just before the next switching, and the conducting half's capacitor has recovered
// with its collector plate positive; the voltmeter of the conducting transistor rests, the
// other stands at full scale.
TEST(ShownCircuit, HalvesShowTheirCapacitorAndVoltmeter) {
    app::TForm1 form;
    ClickOn(form, *form.Panel2);
    RunSwitches(form, 2); // T1 conducts again
    ASSERT_EQ(form.Facts().Conducting(), 1);
    form.AdvanceClock(200 * 30);
    app::THalfShown t1 = form.Facts().Shown(THalfCircuit::T1);
    app::THalfShown t2 = form.Facts().Shown(THalfCircuit::T2);
    EXPECT_FALSE(t1.Charging);
    EXPECT_EQ(t1.PositivePlate, app::TPlate::Collector);
    EXPECT_EQ(t1.VoltagePercent, 100);
    EXPECT_EQ(t1.Meter, app::TNeedle::Rest);
    EXPECT_TRUE(t2.Charging);
    EXPECT_EQ(t2.Meter, app::TNeedle::Full);
    EXPECT_EQ(t2.PositivePlate, app::TPlate::Collector);
    EXPECT_LT(t2.VoltagePercent, 100);
    // The tick before T2 turns on, C2's base plate is the positive one.
    while (form.Facts().Conducting() == 1) {
        t2 = form.Facts().Shown(THalfCircuit::T2);
        form.AdvanceClock(200);
    }
    EXPECT_EQ(t2.PositivePlate, app::TPlate::Base);
    EXPECT_TRUE(t2.Charging);
}

} // namespace
