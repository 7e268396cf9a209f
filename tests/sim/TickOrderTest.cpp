// The order of the parts of one tick, and what the model has done by each of them.
#include "OscillatorRun.h"

#include "sim/ChargeFlow.h"
#include "sim/Levels.h"
#include "sim/Oscillator.h"

#include <gtest/gtest.h>

namespace {

TEST(TickOrder, ShiftsFirstThenRunsTheBlocksThenDerivesTheChargeFlows) {
    // Tick 65 of the initial circuit values: T2 switches on out of its start-up state.
    simtest::TOscillatorRun run(300, 50, 200, 50);
    run.RunTo(64);
    const sim::TSimState before = run.State;
    const sim::TTraces tracesBefore = run.Traces;

    // The phase and the counters advance and the traces shift; nothing else changes yet.
    sim::TSimState started = before;
    sim::TTraces shifted = tracesBefore;
    sim::StartTick(started, shifted);
    sim::TSimState advanced = before;
    advanced.FlowPhase = 2; // tick 64 ended on phase 1
    advanced.TicksT1 += 1;
    advanced.TicksT2 += 1;
    EXPECT_EQ(started, advanced);
    for (const sim::TTraceRow& row : sim::TraceTable) {
        const sim::TTrace& was = tracesBefore.*row.Member;
        const sim::TTrace& now = shifted.*row.Member;
        for (int i = 1; i < sim::TracePoints; ++i)
            ASSERT_EQ(now.Point(i).Y, was.Point(i + 1).Y) << row.Name << " point " << i;
        EXPECT_EQ(now.Newest(), was.Newest()) << row.Name;
    }

    ASSERT_EQ(run.Tick(), simtest::TSwitchedOn::T2);
    sim::TSimState blocks = started;
    sim::RunStateBlocks(blocks, shifted, run.Parameters);
    EXPECT_EQ(shifted, run.Traces);
    sim::DeriveChargeFlows(blocks, shifted);
    EXPECT_EQ(blocks, run.State);
    EXPECT_NE(simtest::NewestSamples(run.Traces), simtest::NewestSamples(tracesBefore));
}

TEST(TickOrder, ChargeFlowsFollowTheSamplesOfTheSameTick) {
    // Were the flows derived before the blocks, they would lag one tick behind the bars at
    // every tick where a capacitor fills up or starts to recover.
    simtest::TOscillatorRun run(300, 50, 200, 50);
    int changes = 0;
    std::int32_t lastC1 = run.State.ChargeFlowC1;
    while (run.TickNumber < 600) {
        run.Tick();
        const auto expected = [](std::int32_t y) {
            return sim::ChargeLevel(y) > sim::FullCharge ? sim::NoCurrent : sim::ChargeCurrent;
        };
        ASSERT_EQ(run.State.ChargeFlowC1, expected(run.Traces.TraceUC1.Newest()))
            << "tick " << run.TickNumber;
        ASSERT_EQ(run.State.ChargeFlowC2, expected(run.Traces.TraceUC2.Newest()))
            << "tick " << run.TickNumber;
        if (run.State.ChargeFlowC1 != lastC1) ++changes;
        lastC1 = run.State.ChargeFlowC1;
    }
    EXPECT_GE(changes, 4);
}

} // namespace
