// The measuring mode: the time between the cursors, the values they read off the traces, a
// click and the keys that place them, and the design's frame again once the mode is off.
#include "FormDriving.h"

#include "app/TracesCsv.h"
#include "app/astabilni_obvod.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using tools::ClickOn;

void Ticks(app::TForm1& form, int n) {
    form.AdvanceClock(static_cast<std::int64_t>(n) * app::TickInterval);
}

TEST(Measure, TheTimeBetweenTheCursorsIsTheirPointsTimesATick) {
    struct TCase {
        int First, Second, Tenths;
    };
    const TCase cases[] = {
        {1, 280, 558}, {140, 140, 0}, {280, 1, 558}, {100, 165, 130}, {200, 201, 2}};
    app::TForm1 form;
    form.SetMeasuring(true);
    for (const TCase& c : cases) {
        ASSERT_TRUE(form.MoveCursor(0, c.First));
        ASSERT_TRUE(form.MoveCursor(1, c.Second));
        EXPECT_EQ(form.DeltaTenths(), c.Tenths) << c.First << " to " << c.Second;
    }
    EXPECT_FALSE(form.MoveCursor(0, 0));
    EXPECT_FALSE(form.MoveCursor(1, 281));
    EXPECT_FALSE(form.MoveCursor(2, 10));
}

TEST(Measure, ValuesAreTheRowsFromTheAxisInThirtiethsOfTheSupply) {
    // u_C at the supply level (row 10) is +1, at its switching level (44) -0,13; a conducting
    // collector (38) +0,07; a base at -1 (row 35 of u_be, whose axis is row 5).
    EXPECT_EQ(app::SupplyHundredths(10, sim::BaselineUC), 100);
    EXPECT_EQ(app::SupplyHundredths(44, sim::BaselineUC), -13);
    EXPECT_EQ(app::SupplyHundredths(38, sim::BaselineUCE), 7);
    EXPECT_EQ(app::SupplyHundredths(35, sim::BaselineUBE), -100);
    EXPECT_EQ(app::SupplyHundredths(40, sim::BaselineUC), 0);
}

TEST(Measure, AClickPutsTheNearerCursorAndTheKeysMoveThem) {
    app::TForm1 form;
    form.SetMeasuring(true);
    form.MoveCursor(0, 100);
    form.MoveCursor(1, 200);
    // Point i is at column 20 + 2i - 1 of the window; a click on the plots' band.
    form.PressAt(20 + 2 * 120 - 1, 300);
    form.ReleaseAt(20 + 2 * 120 - 1, 300);
    EXPECT_EQ(form.Cursor(0), 120);
    form.PressAt(20 + 2 * 190 - 1, 600);
    form.ReleaseAt(20 + 2 * 190 - 1, 600);
    EXPECT_EQ(form.Cursor(1), 190);
    const auto key = [&form](ui::TKey k, bool shift, bool ctrl) {
        form.PressKey({k, shift, ctrl});
        form.ReleaseKey({k, shift, ctrl});
    };
    key(ui::TKey::Right, true, false);
    key(ui::TKey::Left, false, true);
    EXPECT_EQ(form.Cursor(0), 121);
    EXPECT_EQ(form.Cursor(1), 189);
    form.MoveCursor(1, 280);
    key(ui::TKey::Right, false, true); // the newest point is as far as it goes
    EXPECT_EQ(form.Cursor(1), 280);
    key(ui::TKey::Escape, false, false);
    EXPECT_FALSE(form.Measuring());
}

TEST(Measure, OffItLeavesTheDesignsFrameAndTheRunAsTheyWere) {
    app::TForm1 run, measured;
    ClickOn(run, *run.Panel2);
    ClickOn(measured, *measured.Panel2);
    Ticks(run, 150);
    Ticks(measured, 100);
    measured.SetMeasuring(true);
    EXPECT_FALSE(measured.Frame() == run.Frame());
    Ticks(measured, 50);
    measured.SetMeasuring(false);
    EXPECT_TRUE(measured.Frame() == run.Frame());
    EXPECT_TRUE(measured.Moment() == run.Moment());
}

TEST(Measure, TheCursorsOpenOnTheLastTwoSwitchings) {
    app::TForm1 form;
    ClickOn(form, *form.Panel2);
    Ticks(form, 300);
    form.SetMeasuring(true);
    const sim::TConduction& c = form.Conduction();
    const auto pointOf = [&c](std::int32_t tick) {
        return sim::TracePoints - static_cast<int>(c.Tick - tick);
    };
    EXPECT_EQ(form.Cursor(0), std::min(pointOf(c.OnSince[0]), pointOf(c.OnSince[1])));
    EXPECT_EQ(form.Cursor(1), std::max(pointOf(c.OnSince[0]), pointOf(c.OnSince[1])));
    // Between the last two switchings lies the last conducting time of one of the transistors.
    const int between = std::abs(form.Cursor(1) - form.Cursor(0));
    EXPECT_TRUE(between == c.Last[0] || between == c.Last[1]) << between;
}

} // namespace
