// START, STOP and slow motion through clicks on the window: the start states, the initial
// condition, when ticks come, what STOP freezes and what the next START clears.
#include "FormDriving.h"

#include "app/astabilni_obvod.h"
#include "sim/SimState.h"
#include "sim/Trace.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using apptest::PlotArea;
using apptest::TTickLog;
using tools::ClickOn;

// The checks are EXPECTs, so one call reports each wrong property, and the panel's name in the
// message tells which of the two buttons failed. The bevel width must be 2 in both looks; only its
// direction and the colour vary.
void ExpectLook(const ui::TPanel& panel, ui::TColor color, ui::TBevelCut bevel) {
    EXPECT_EQ(panel.Color(), color) << panel.Name();
    EXPECT_EQ(panel.BevelOuter(), bevel) << panel.Name();
    EXPECT_EQ(panel.BevelWidth(), 2) << panel.Name();
}

// START compares the base resistors alone, and a tie puts T1 into start-up. The last two cases set
// the RC products against the resistors: 100*100 = 10000 exceeds 200*20 = 4000, yet T1 starts up
// because R2 is the smaller; the fourth case mirrors it.
TEST(RunControl, StartPutsTheHalfWithTheLargerBaseResistorIntoStartUp) {
    struct TCase {
        const char* what;
        std::int16_t r2, c2, r3, c1;
        std::int32_t stateT1, stateT2;
    };
    const TCase cases[] = {
        {"design values, R2 > R3", 300, 50, 200, 50, sim::StateOn, sim::StateStartUp},
        {"equal resistors: T1 first", 300, 50, 300, 50, sim::StateStartUp, sim::StateOn},
        {"R2 < R3 though R2*C2 is larger", 100, 100, 200, 20, sim::StateStartUp, sim::StateOn},
        {"R2 > R3 though R3*C1 is larger", 200, 20, 100, 100, sim::StateOn, sim::StateStartUp},
    };
    for (const TCase& c : cases) {
        // A new form for each case keeps one case's run and parameters out of the next. The
        // parameters go in before the click, since changing one during a run stops it.
        app::TForm1 form;
        apptest::SetParameter(form, *form.UpDown2, c.r2);
        apptest::SetParameter(form, *form.UpDown3, c.c2);
        apptest::SetParameter(form, *form.UpDown4, c.r3);
        apptest::SetParameter(form, *form.UpDown5, c.c1);
        ClickOn(form, *form.Panel2);
        EXPECT_EQ(form.Sim.StateT1, c.stateT1) << c.what;
        EXPECT_EQ(form.Sim.StateT2, c.stateT2) << c.what;
    }
}

// A second START after a long run: every variable and every trace is back at its start.
TEST(RunControl, StartWritesTheInitialCondition) {
    app::TForm1 form;
    ClickOn(form, *form.Panel2);
    // 57 ticks at 200 ms move the model and the traces away from their start. The two clicks that
    // follow are STOP and START, and the clock does not advance after them, so the checks see what
    // START wrote and not the result of a tick.
    form.AdvanceClock(200 * 57);
    ClickOn(form, *form.Panel2);
    ClickOn(form, *form.Panel2);

    // The fields not assigned below keep the defaults of TSimState, so the comparison also catches
    // a leftover in those. T1 is the one that is on because the default R2, 300, is larger than
    // R3, 200.
    sim::TSimState expected;
    expected.StateT1 = sim::StateOn;
    expected.StateT2 = sim::StateStartUp;
    expected.FlowPhase = 1;
    expected.CollectorFlowT1 = expected.CollectorFlowT2 = 4;
    expected.BaseFlowT1 = expected.BaseFlowT2 = 2;
    expected.ChargeFlowC1 = expected.ChargeFlowC2 = 2;
    expected.ChargeDirC1 = expected.ChargeDirC2 = -1;
    EXPECT_EQ(form.Sim, expected);

    const struct {
        const char* name;
        // A reference into the form, so the table reads the traces as START left them.
        const sim::TTrace& trace;
        std::int32_t baseline, newest;
    } traces[] = {
        {"TraceUC1", form.Traces.TraceUC1, 40, 40},   {"TraceUC2", form.Traces.TraceUC2, 40, 40},
        {"TraceUBE1", form.Traces.TraceUBE1, 5, 5},   {"TraceUBE2", form.Traces.TraceUBE2, 5, 5},
        {"TraceUCE1", form.Traces.TraceUCE1, 40, 28}, {"TraceUCE2", form.Traces.TraceUCE2, 40, 28},
    };
    for (const auto& t : traces) {
        // Points count from 1 and lie 2 apart, so the last, 280, is at 560. It is checked
        // separately because the UCE traces start with 28 there over a baseline of 40. ASSERT ends
        // the test at the first wrong point instead of reporting up to 279 of them.
        for (int i = 1; i < sim::TracePoints; ++i) {
            ASSERT_EQ(t.trace.Point(i), (sim::TTracePoint{2 * i, t.baseline})) << t.name << i;
        }
        EXPECT_EQ(t.trace.Point(sim::TracePoints), (sim::TTracePoint{560, t.newest})) << t.name;
    }
}

TEST(RunControl, ButtonLooksFollowTheRunAndTheSpeed) {
    app::TForm1 form;
    EXPECT_EQ(form.Panel2->Caption(), "START");
    ExpectLook(*form.Panel2, ui::clBtnFace, ui::TBevelCut::bvRaised);
    ExpectLook(*form.Panel3, ui::clBtnFace, ui::TBevelCut::bvRaised);

    ClickOn(form, *form.Panel2);
    EXPECT_TRUE(form.Timer1->Enabled());
    EXPECT_EQ(form.Panel2->Caption(), "STOP");
    ExpectLook(*form.Panel2, ui::clSilver, ui::TBevelCut::bvLowered);
    ExpectLook(*form.Panel3, ui::clBtnFace, ui::TBevelCut::bvRaised);

    // The caption of Panel3 stays the same at both speeds, so only its colour and bevel show which
    // one is set.
    ClickOn(form, *form.Panel3);
    EXPECT_EQ(form.Timer1->Interval(), 600);
    EXPECT_EQ(form.Panel3->Caption(), "Zpomalení");
    ExpectLook(*form.Panel3, ui::clSilver, ui::TBevelCut::bvLowered);
    EXPECT_EQ(form.Panel2->Caption(), "STOP");

    ClickOn(form, *form.Panel2);
    EXPECT_FALSE(form.Timer1->Enabled());
    EXPECT_EQ(form.Panel2->Caption(), "START");
    ExpectLook(*form.Panel2, ui::clBtnFace, ui::TBevelCut::bvRaised);
    ExpectLook(*form.Panel3, ui::clSilver, ui::TBevelCut::bvLowered); // STOP keeps the speed

    ClickOn(form, *form.Panel3);
    EXPECT_EQ(form.Timer1->Interval(), 200);
    EXPECT_EQ(form.Panel3->Caption(), "Zpomalení");
    ExpectLook(*form.Panel3, ui::clBtnFace, ui::TBevelCut::bvRaised);
    EXPECT_FALSE(form.Timer1->Enabled()); // slow motion never starts or stops a run
}

TEST(RunControl, FirstTickComesOneIntervalAfterStart) {
    app::TForm1 form;
    TTickLog log(form);
    // The log's times include the 130 ms before START. The click at 130 puts the first tick at
    // 330: 199 ms later, at 329, there is none yet, and the next 601 ms bring four.
    log.Advance(130);
    ClickOn(form, *form.Panel2);
    log.Advance(199);
    EXPECT_TRUE(log.Ticks.empty());
    log.Advance(1 + 3 * 200);
    EXPECT_EQ(log.Times(), (std::vector<std::int64_t>{330, 530, 730, 930}));
}

TEST(RunControl, StopFreezesTheModelAndThePlots) {
    app::TForm1 form;
    TTickLog log(form);
    ClickOn(form, *form.Panel2);
    log.Advance(200 * 40);
    ClickOn(form, *form.Panel2);
    // Copies taken after the STOP click, so changes made by STOP itself do not count.
    const sim::TSimState sim = form.Sim;
    // The local variable sim does not get in the way here: a name before :: is looked up only
    // among namespaces and types.
    const sim::TTraces traces = form.Traces;
    const auto plots = apptest::Pixels(form.Frame(), PlotArea);
    const std::size_t ticks = log.Ticks.size();

    // Time for 50 ticks if the timer were still running.
    log.Advance(10000);
    EXPECT_EQ(log.Ticks.size(), ticks);
    EXPECT_EQ(form.Sim, sim);
    EXPECT_TRUE(form.Traces == traces);
    EXPECT_EQ(apptest::Pixels(form.Frame(), PlotArea), plots);
}

// The next START keeps the old plots on screen until its first tick, which shows the fresh
// traces: from then on the window is the same as in a first run, pixel for pixel.
TEST(RunControl, NextStartClearsThePlotsFromItsFirstTick) {
    // The reference: a first run, one tick old.
    app::TForm1 fresh;
    ClickOn(fresh, *fresh.Panel2);
    fresh.AdvanceClock(200);

    app::TForm1 form;
    ClickOn(form, *form.Panel2);
    form.AdvanceClock(200 * 33);
    ClickOn(form, *form.Panel2);
    const auto frozen = apptest::Pixels(form.Frame(), PlotArea);
    ClickOn(form, *form.Panel2);
    form.AdvanceClock(199);
    EXPECT_EQ(apptest::Pixels(form.Frame(), PlotArea), frozen);

    form.AdvanceClock(1);
    // START leaves 28 at point 280 and 40 at point 279; the tick shifts the trace by one point, so
    // 28 at 279 proves that exactly one tick has run since the reset.
    EXPECT_EQ(form.Traces.TraceUCE1.Point(279).Y, 28);
    EXPECT_EQ(form.Traces.TraceUCE2.Point(279).Y, 28);
    EXPECT_EQ(form.Sim, fresh.Sim);
    EXPECT_TRUE(form.Traces == fresh.Traces);
    EXPECT_EQ(form.Frame(), fresh.Frame());
}

TEST(RunControl, SlowMotionSetWhileStoppedTicksEvery600FromTheFirstTick) {
    app::TForm1 form;
    TTickLog log(form);
    ClickOn(form, *form.Panel3);
    EXPECT_FALSE(form.Timer1->Enabled());
    log.Advance(1000);
    ClickOn(form, *form.Panel2);
    // START comes at 1000, so three periods of 600 end at 2800.
    log.Advance(1800);
    EXPECT_EQ(log.Times(), (std::vector<std::int64_t>{1600, 2200, 2800}));
}

// Switching the speed during a run restarts the period from the click, and the model goes
// through exactly the states it goes through at normal speed.
TEST(RunControl, SlowMotionDuringARunChangesOnlyTheTiming) {
    constexpr int Ticks = 60;
    app::TForm1 reference;
    TTickLog normal(reference);
    ClickOn(reference, *reference.Panel2);
    normal.Advance(200 * Ticks);

    app::TForm1 form;
    TTickLog log(form);
    ClickOn(form, *form.Panel2);
    log.Advance(300); // one tick at 200
    // The click at 300 drops the 100 ms already waited: the next tick comes at 300 + 600 = 900.
    // The click at 1600 does the same, giving 1800.
    ClickOn(form, *form.Panel3);
    log.Advance(1300); // ticks at 900 and 1500
    ClickOn(form, *form.Panel3);
    log.Advance(700); // ticks at 1800, 2000, 2200
    EXPECT_EQ(log.Times(), (std::vector<std::int64_t>{200, 900, 1500, 1800, 2000, 2200}));
    // Six ticks are done, so 54 more at normal speed make the run as long as the reference.
    log.Advance(200 * (Ticks - 6));

    ASSERT_EQ(log.Ticks.size(), static_cast<std::size_t>(Ticks));
    // States are compared tick by tick, without the times, which differ by design.
    EXPECT_EQ(log.States(), normal.States());
    EXPECT_TRUE(form.Traces == reference.Traces);
}

} // namespace
