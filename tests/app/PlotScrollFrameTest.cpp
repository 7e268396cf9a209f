// The plots are repainted on a tick by moving their pixels, not by drawing their lines again.
// Every frame must still be the one that composing the whole window afresh gives: over whole
// periods of the default, the smallest and the largest circuit, and on through STOP, a
// parameter change, slow motion and the next START, whose traces start afresh.
#include "FormDriving.h"

#include "tools/ScreenCopy.h"
#include "ui/Compositor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tools::ClickOn;

// Where the frame differs from a full redraw, or an empty string.
std::string DifferenceFromFullRedraw(app::TForm1& form) {
    ui::TBitmap fresh(form.ClientWidth(), form.ClientHeight(), ui::Rgb(1, 2, 3));
    ui::ComposeRect(fresh, form, fresh.Rect());
    const ui::TBitmap& frame = form.Frame();
    if (fresh == frame) return {};
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            if (fresh.Pixel(x, y) != frame.Pixel(x, y)) {
                // Appended: GCC 12 at -O3 takes "(" + std::string for an overlapping copy.
                std::string where = "(";
                where += std::to_string(x) + ", " + std::to_string(y) + ")";
                return where;
            }
        }
    }
    return {};
}

// Runs ticks one by one and compares every frame, and what reached the screen, with a full
// redraw; the number of ticks where either differs.
int TicksDifferingFromFullRedraw(app::TForm1& form, int ticks) {
    tools::TScreenCopy screen(form.Frame());
    form.SetPresenter(&screen);
    int differing = 0;
    for (int i = 0; i < ticks; ++i) {
        form.AdvanceClock(form.Timer1->Interval());
        std::string at = DifferenceFromFullRedraw(form);
        if (at.empty() && screen.Shown() != form.Frame()) at = "the screen, not the frame";
        if (at.empty()) continue;
        if (differing++ == 0) ADD_FAILURE() << "tick " << i + 1 << " differs first at " << at;
    }
    form.SetPresenter(nullptr);
    return differing;
}

struct TCircuit {
    const char* Name;
    std::int16_t R2, C2, R3, C1;
};

constexpr TCircuit kCircuits[] = {
    {"default", 300, 50, 200, 50},
    {"smallest", 100, 20, 100, 20},
    {"largest", 500, 100, 500, 100},
};

// 280 ticks fill the plots with the run; a period of the largest circuit takes under 430 more.
constexpr int WholePeriods = 280 + 430;

class PlotScrollFrames : public ::testing::TestWithParam<TCircuit> {
protected:
    void SetCircuit(const TCircuit& c) {
        apptest::SetParameter(form, *form.UpDown2, c.R2);
        apptest::SetParameter(form, *form.UpDown3, c.C2);
        apptest::SetParameter(form, *form.UpDown4, c.R3);
        apptest::SetParameter(form, *form.UpDown5, c.C1);
    }
    void Start() {
        ClickOn(form, *form.Panel2);
        ASSERT_TRUE(form.Timer1->Enabled());
    }
    app::TForm1 form;
};

TEST_P(PlotScrollFrames, EveryFrameEqualsAFullRedraw) {
    SetCircuit(GetParam());
    Start();
    const std::int64_t movedBefore = form.PlotsMoved();
    EXPECT_EQ(TicksDifferingFromFullRedraw(form, WholePeriods), 0) << "over whole periods";
    // The first tick after START draws the reset traces afresh; every later one moves pixels.
    EXPECT_EQ(form.PlotsMoved() - movedBefore, WholePeriods - 1);

    ClickOn(form, *form.Panel2); // STOP
    EXPECT_EQ(DifferenceFromFullRedraw(form), "") << "after STOP";
    Start();
    EXPECT_EQ(TicksDifferingFromFullRedraw(form, 60), 0) << "after the next START";

    ClickOn(form, *form.Panel3); // slow motion
    EXPECT_EQ(TicksDifferingFromFullRedraw(form, 60), 0) << "in slow motion";

    apptest::SetParameter(form, *form.UpDown3, GetParam().C2 == 100 ? 90 : GetParam().C2 + 10);
    EXPECT_FALSE(form.Timer1->Enabled()) << "a parameter change stops the run";
    EXPECT_EQ(DifferenceFromFullRedraw(form), "") << "after a parameter change";
    Start();
    EXPECT_EQ(TicksDifferingFromFullRedraw(form, 300), 0) << "after a parameter change's START";
}

TEST_P(PlotScrollFrames, AnExposedPlotAreaIsDrawnAfreshThenMovedAgain) {
    SetCircuit(GetParam());
    Start();
    form.AdvanceClock(form.Timer1->Interval() * 300);
    form.Expose(apptest::PlotArea);
    const std::int64_t moved = form.PlotsMoved();
    EXPECT_EQ(TicksDifferingFromFullRedraw(form, 5), 0);
    EXPECT_EQ(form.PlotsMoved() - moved, 4) << "the tick after the expose draws afresh";
}

INSTANTIATE_TEST_SUITE_P(Circuits, PlotScrollFrames, ::testing::ValuesIn(kCircuits),
                         [](const auto& circuit) { return std::string(circuit.param.Name); });

} // namespace
