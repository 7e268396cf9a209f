// Pausing, stepping and stepping back against the uninterrupted run: a paused window shows
// what the run showed at that tick, a step forward what it showed one tick later, a step back
// one tick earlier, and a resumed run goes on tick for tick as if it had never stopped.
#include "FormDriving.h"

#include "app/astabilni_obvod.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

using tools::ClickOn;

void Ticks(app::TForm1& form, int n) {
    form.AdvanceClock(static_cast<std::int64_t>(n) * app::TickInterval);
}

// What a frame and the model show: equal for the same moment of the same run. A paused
// window shows its note besides, which hides nothing else.
bool SameMoment(const app::TForm1& a, const app::TForm1& b) {
    if (!(a.Sim == b.Sim && a.Traces == b.Traces)) return false;
    const ui::TRect note = a.PausedNote().Visible()   ? a.PausedNote().ClientBounds()
                           : b.PausedNote().Visible() ? b.PausedNote().ClientBounds()
                                                      : ui::TRect{};
    const ui::TBitmap& fa = a.Frame();
    const ui::TBitmap& fb = b.Frame();
    for (int y = 0; y < fa.Height(); ++y) {
        for (int x = 0; x < fa.Width(); ++x) {
            if (!note.Contains(x, y) && fa.Pixel(x, y) != fb.Pixel(x, y)) return false;
        }
    }
    return true;
}

struct TPauseCase {
    const char* Name;
    int PauseAt; // ticks after START
    int Back;    // steps back while paused
    int Forward; // steps forward after them
    int Wait;    // milliseconds the pause lasts
    int After;   // ticks after resuming
};

// The paused window must show the run's tick PauseAt - Back + Forward, and after resuming the
// run's tick that many plus After.
constexpr TPauseCase kCases[] = {
    {"a pause of ten seconds changes nothing", 64, 0, 0, 10'000, 0},
    {"one step forward is the next tick", 64, 0, 1, 0, 0},
    {"thirty steps forward", 50, 0, 30, 0, 5},
    {"back over the switching and forward again", 66, 5, 5, 3'000, 20},
    {"back and resume from there", 120, 40, 0, 0, 40},
    {"back to the run's first tick", 30, 29, 0, 0, 3},
    {"back to the first tick and forward", 30, 29, 2, 0, 3},
    {"back as far as the plots reach", 300, 280, 0, 0, 10},
};

TEST(Pause, MatchesTheUninterruptedRun) {
    for (const TPauseCase& c : kCases) {
        SCOPED_TRACE(c.Name);
        app::TForm1 run, paused;
        ClickOn(run, *run.Panel2);
        ClickOn(paused, *paused.Panel2);
        Ticks(paused, c.PauseAt);
        ASSERT_TRUE(paused.Pause());
        for (int i = 0; i < c.Back; ++i)
            ASSERT_TRUE(paused.StepBack()) << "step back " << i + 1;
        for (int i = 0; i < c.Forward; ++i)
            ASSERT_TRUE(paused.StepForward()) << "step forward " << i + 1;
        paused.AdvanceClock(c.Wait);
        const int shown = c.PauseAt - c.Back + c.Forward;
        Ticks(run, shown);
        EXPECT_TRUE(SameMoment(paused, run)) << "paused at the run's tick " << shown;
        // The history holds every tick since START, up to 280 before the newest.
        const int oldest = std::max(1, std::max(c.PauseAt, shown) - app::TRunHistory::Depth);
        EXPECT_EQ(paused.StepsBack(), shown - oldest);

        ASSERT_TRUE(paused.Resume());
        for (int i = 1; i <= c.After; ++i) {
            Ticks(paused, 1);
            Ticks(run, 1);
            ASSERT_TRUE(SameMoment(paused, run)) << "tick " << i << " after resuming";
        }
    }
}

TEST(Pause, StepsBackNoFurtherThanTheFirstTickOrThePlots) {
    for (const int ticks : {0, 1, 279, 280, 281, 600}) {
        SCOPED_TRACE("paused " + std::to_string(ticks) + " ticks after START");
        app::TForm1 form;
        ClickOn(form, *form.Panel2);
        Ticks(form, ticks);
        ASSERT_TRUE(form.Pause());
        // Back to the run's first tick, or 280 ticks.
        const int reach = std::max(0, std::min(ticks - 1, app::TRunHistory::Depth));
        for (int i = 0; i < reach; ++i)
            ASSERT_TRUE(form.StepBack()) << "step back " << i + 1;
        const ui::TBitmap frame = form.Frame();
        EXPECT_FALSE(form.StepBack());
        EXPECT_EQ(form.StepsBack(), 0);
        EXPECT_TRUE(form.Frame() == frame);
    }
}

TEST(Pause, OnlyARunPausesAndOnlyAPauseSteps) {
    app::TForm1 form;
    EXPECT_FALSE(form.Pause());
    EXPECT_FALSE(form.StepForward());
    EXPECT_FALSE(form.StepBack());
    EXPECT_FALSE(form.Resume());
    EXPECT_FALSE(form.PauseUsed());
    ClickOn(form, *form.Panel2);
    Ticks(form, 3);
    EXPECT_FALSE(form.StepForward());
    EXPECT_FALSE(form.StepBack());
    EXPECT_TRUE(form.Pause());
    EXPECT_FALSE(form.Pause());
    EXPECT_TRUE(form.PausedNote().Visible());
    EXPECT_TRUE(form.Resume());
    EXPECT_FALSE(form.PausedNote().Visible());
    EXPECT_TRUE(form.PauseUsed());
}

// STOP and a new circuit value during a pause end it and do what they do in a run; slow
// motion during a pause sets the speed the run goes on at.
TEST(Pause, StopAParameterAndSlowMotionDuringAPause) {
    const auto pausedAt = [](app::TForm1& form, int tick) {
        ClickOn(form, *form.Panel2);
        Ticks(form, tick);
        ASSERT_TRUE(form.Pause());
    };
    {
        app::TForm1 run, paused;
        ClickOn(run, *run.Panel2);
        Ticks(run, 70);
        pausedAt(paused, 70);
        ClickOn(run, *run.Panel2);
        ClickOn(paused, *paused.Panel2);
        EXPECT_FALSE(paused.Paused());
        EXPECT_FALSE(paused.Timer1->Enabled());
        EXPECT_TRUE(SameMoment(paused, run)) << "STOP";
    }
    {
        app::TForm1 run, paused;
        ClickOn(run, *run.Panel2);
        Ticks(run, 70);
        pausedAt(paused, 70);
        tools::ClickArrow(run, *run.UpDown2, tools::TArrow::Down);
        tools::ClickArrow(paused, *paused.UpDown2, tools::TArrow::Down);
        EXPECT_FALSE(paused.Paused());
        EXPECT_TRUE(SameMoment(paused, run)) << "a new R2";
    }
    {
        app::TForm1 run, paused;
        ClickOn(run, *run.Panel2);
        Ticks(run, 70);
        ClickOn(run, *run.Panel3);
        pausedAt(paused, 70);
        ClickOn(paused, *paused.Panel3);
        EXPECT_TRUE(paused.Paused());
        ASSERT_TRUE(paused.Resume());
        for (int i = 1; i <= 4; ++i) {
            paused.AdvanceClock(app::SlowTickInterval);
            run.AdvanceClock(app::SlowTickInterval);
            EXPECT_TRUE(SameMoment(paused, run)) << "slow tick " << i;
        }
    }
}

} // namespace
