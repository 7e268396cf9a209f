// Timers on the form's clock: when the first tick comes, when none comes, and how a new
// interval restarts the period.
#include "ui/Timer.h"
#include "ui/Form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace ui;

// A form's clock with one timer that logs the time of every tick.
class TimerTest : public ::testing::Test {
protected:
    TimerTest() {
        timer.OnTimer = [this](TObject*) { ticks.push_back(form.Timers().Now()); };
    }
    void AdvanceTo(std::int64_t t) { form.AdvanceClock(t - form.Timers().Now()); }

    TForm form{"Clock", 1, 1};
    TTimer timer{form.Timers(), "Timer"};
    std::vector<std::int64_t> ticks;
};

std::vector<std::int64_t> TicksAfterIntervalChange(int from, int to) {
    TForm form("Clock", 1, 1);
    TTimer timer(form.Timers());
    std::vector<std::int64_t> ticks;
    timer.OnTimer = [&](TObject*) { ticks.push_back(form.Timers().Now()); };
    timer.SetInterval(from);
    timer.SetEnabled(true);
    form.AdvanceClock(300);
    timer.SetInterval(to);
    form.AdvanceClock(1200);
    return ticks;
}

TEST_F(TimerTest, FirstTickComesOneIntervalAfterEnabling) {
    timer.SetInterval(200);
    AdvanceTo(50);
    timer.SetEnabled(true);
    AdvanceTo(249);
    EXPECT_TRUE(ticks.empty());
    AdvanceTo(1000);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{250, 450, 650, 850}));
}

TEST_F(TimerTest, NoTickAfterDisabling) {
    timer.SetInterval(200);
    timer.SetEnabled(true);
    AdvanceTo(450);
    timer.SetEnabled(false);
    AdvanceTo(5000);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{200, 400}));
}

TEST_F(TimerTest, DisablingInsideItsOwnTickStopsIt) {
    timer.SetInterval(100);
    timer.OnTimer = [this](TObject*) {
        ticks.push_back(form.Timers().Now());
        timer.SetEnabled(false);
    };
    timer.SetEnabled(true);
    AdvanceTo(1000);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100}));
}

TEST_F(TimerTest, ReEnablingStartsAFullPeriodFromThen) {
    timer.SetInterval(200);
    timer.SetEnabled(true);
    AdvanceTo(350);
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    AdvanceTo(800);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{200, 550, 750}));
}

TEST(Timer, NewIntervalWhileEnabledRestartsThePeriodAtOnce) {
    // The change comes at 300 ms, in the middle of a period.
    struct TCase {
        int from, to;
        std::vector<std::int64_t> expected;
    };
    const TCase cases[] = {
        {200, 600, {200, 900, 1500}}, // slower: one full new interval after the change
        {600, 200, {500, 700, 900, 1100, 1300, 1500}}, // faster: not the rest of the old period
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TicksAfterIntervalChange(c.from, c.to), c.expected) << c.from << " -> " << c.to;
    }
}

TEST_F(TimerTest, NewIntervalWhileDisabledIsOnlyStored) {
    timer.SetInterval(200);
    AdvanceTo(100);
    timer.SetInterval(600);
    AdvanceTo(2000);
    EXPECT_TRUE(ticks.empty());
    timer.SetEnabled(true);
    AdvanceTo(3300);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{2600, 3200}));
}

TEST_F(TimerTest, ZeroIntervalNeverTicks) {
    timer.SetInterval(0);
    timer.SetEnabled(true);
    AdvanceTo(1000);
    EXPECT_TRUE(ticks.empty());
    EXPECT_FALSE(form.Timers().NextDeadline().has_value());
}

// A clock that jumps far ahead (a busy or suspended desktop) gets one late tick, and the
// period continues from that tick.
TEST_F(TimerTest, LateTickRunsOnceAndThePeriodFollowsFromIt) {
    timer.SetInterval(200);
    timer.SetEnabled(true);
    form.Timers().SetNow(1000);
    EXPECT_TRUE(form.RunNextTimer(1000));
    EXPECT_FALSE(form.RunNextTimer(1000));
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000}));
    EXPECT_EQ(form.Timers().NextDeadline(), 1200);
}

TEST_F(TimerTest, TwoTimersTickInTheOrderOfTheirDeadlines) {
    std::vector<char> order;
    TTimer other(form.Timers(), "Other");
    timer.OnTimer = [&order](TObject*) { order.push_back('a'); };
    other.OnTimer = [&order](TObject*) { order.push_back('b'); };
    timer.SetInterval(300);
    other.SetInterval(200);
    timer.SetEnabled(true);
    other.SetEnabled(true);
    AdvanceTo(900);
    // b 200, a 300, b 400, a and b 600 (the earlier-made timer first), b 800, a 900
    EXPECT_EQ(std::string(order.begin(), order.end()), "bababba");
}

// The fire counter counts each timer's own firings, with a handler or without one, and stops
// while the timer is disabled.
TEST_F(TimerTest, FireCountCountsEveryFiringOfItsOwnTimer) {
    TTimer silent(form.Timers(), "Silent");
    timer.SetInterval(300);
    silent.SetInterval(200);
    timer.SetEnabled(true);
    silent.SetEnabled(true);
    AdvanceTo(900);
    EXPECT_EQ(timer.FireCount(), 3u);
    EXPECT_EQ(timer.FireCount(), ticks.size());
    EXPECT_EQ(silent.FireCount(), 4u);
    silent.SetEnabled(false);
    AdvanceTo(2000);
    EXPECT_EQ(silent.FireCount(), 4u);
    EXPECT_EQ(timer.FireCount(), 6u);
}

} // namespace
