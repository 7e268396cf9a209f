// A moment of a run (the model's state, the traces and the display's memory) shown again gives
// the frame its tick gave, and the run goes on from it tick for tick as it went the first time.
#include "FormDriving.h"

#include "app/astabilni_obvod.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct TMomentCase {
    std::int16_t R2, C2, R3, C1;
    int Tick; // the moment after this many ticks from START
};

// Moments in the start-up transient (where the highlights keep what they showed), at the first
// switchings and later, for the design's circuit and both ends of the ranges.
constexpr TMomentCase kCases[] = {
    {300, 50, 200, 50, 1},  {300, 50, 200, 50, 2},    {300, 50, 200, 50, 64},
    {300, 50, 200, 50, 65}, {300, 50, 200, 50, 200},  {100, 20, 100, 20, 3},
    {100, 20, 100, 20, 40}, {500, 100, 500, 100, 90}, {500, 100, 500, 100, 400},
};

constexpr int Later = 6; // ticks compared after the moment is shown again

TEST(Moment, ShownAgainGivesTheSameFrameAndTheSameRunFromThere) {
    for (const TMomentCase& c : kCases) {
        SCOPED_TRACE("R2 " + std::to_string(c.R2) + " C2 " + std::to_string(c.C2) + " R3 " +
                     std::to_string(c.R3) + " C1 " + std::to_string(c.C1) + " tick " +
                     std::to_string(c.Tick));
        app::TForm1 form;
        apptest::SetParameter(form, *form.UpDown2, c.R2);
        apptest::SetParameter(form, *form.UpDown3, c.C2);
        apptest::SetParameter(form, *form.UpDown4, c.R3);
        apptest::SetParameter(form, *form.UpDown5, c.C1);
        tools::ClickOn(form, *form.Panel2);
        form.AdvanceClock(static_cast<std::int64_t>(c.Tick) * app::TickInterval);
        const app::TMoment moment = form.Moment();
        const ui::TBitmap frame = form.Frame();
        std::vector<ui::TBitmap> next;
        for (int i = 0; i < Later; ++i) {
            form.AdvanceClock(app::TickInterval);
            next.push_back(form.Frame());
        }
        // Far on, so that the highlights, bars and plots all show something else.
        form.AdvanceClock(97 * app::TickInterval);
        ASSERT_FALSE(form.Frame() == frame);

        form.ShowMoment(moment);
        EXPECT_TRUE(form.Moment() == moment);
        EXPECT_TRUE(form.Frame() == frame) << "the moment's frame";
        for (int i = 0; i < Later; ++i) {
            form.AdvanceClock(app::TickInterval);
            EXPECT_TRUE(form.Frame() == next[static_cast<std::size_t>(i)]) << "tick " << i + 1;
        }
    }
}

} // namespace
