// The order of the steps within one tick, and what the model has done by each of them.
#include "OscillatorRun.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using simtest::TStep;

TEST(TickOrder, ShiftsFirstThenRunsTheBlocksThenUpdatesTheDisplay) {
    // Tick 65 of the initial circuit values: T2 switches on out of its start-up state.
    simtest::TOscillatorRun run(300, 50, 200, 50);
    run.RunTo(64);
    sim::TSimState advanced = run.State;
    advanced.FlowPhase = 2; // tick 64 ended on phase 1
    advanced.TicksT1 += 1;
    advanced.TicksT2 += 1;
    const simtest::TSamples before = simtest::NewestSamples(run.Traces);
    run.Steps.Clear();
    ASSERT_EQ(run.Tick(), simtest::TSwitchedOn::T2);

    std::vector<TStep> steps;
    for (const simtest::TStepCall& call : run.Steps.Calls())
        steps.push_back(call.Step);
    EXPECT_EQ(steps, (std::vector<TStep>{TStep::ShiftTraces, TStep::UpdateChargeIndicators,
                                         TStep::ApplyFlowWidths, TStep::UpdateTransistorHighlights,
                                         TStep::ApplyDiagonalVisibility, TStep::UpdateMeterNeedles,
                                         TStep::ApplyFlowPhase, TStep::RepaintTraces}));
    ASSERT_FALSE(run.Steps.Calls().empty());

    // The phase and the counters advance before the shift; nothing else has changed yet.
    const simtest::TStepCall& shift = run.Steps.Calls().front();
    EXPECT_EQ(shift.State, advanced);
    EXPECT_EQ(shift.Samples, before);
    // Every display step sees the finished state and samples of the tick.
    const simtest::TSamples after = simtest::NewestSamples(run.Traces);
    for (const simtest::TStepCall& call : run.Steps.Calls().subspan(1)) {
        EXPECT_EQ(call.State, run.State) << "step " << static_cast<int>(call.Step);
        EXPECT_EQ(call.Samples, after) << "step " << static_cast<int>(call.Step);
    }
    EXPECT_NE(after, before);
}

} // namespace
