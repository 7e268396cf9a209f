// What a screen reader is told: the spoken forms, and the follower's changes and status after
// the events of a session, which it reads without allocating.
#include "platform/common/AccessibleText.h"
#include "app/astabilni_obvod.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

namespace {

using app::TCircuitValue;
using app::TShownControl;
using platform::TAccessibleFollower;

TEST(AccessibleText, SpokenForms) {
    app::TForm1 form;
    const app::IShownFacts& facts = form.Facts();
    EXPECT_EQ(platform::SpokenValue(TCircuitValue::R2, 300), "300 kiloohmů");
    EXPECT_EQ(platform::SpokenValue(TCircuitValue::C1, 20), "20 mikrofaradů");
    EXPECT_EQ(platform::SpokenReadout("10,4 s"), "10,4 sekundy");
    EXPECT_EQ(platform::ControlName(TShownControl::StartStop, facts), "START");
    EXPECT_EQ(platform::ControlName(TShownControl::C2, facts), "Kondenzátor C2");
    EXPECT_EQ(platform::ControlName(TShownControl::SlowMotion, facts), "Zpomalení");
    EXPECT_EQ(platform::ReadoutName(0), "Doba vedení T1 podle vzorce");
}

void Key(app::TForm1& form, ui::TKey key) {
    form.PressKey({key});
    form.ReleaseKey({key});
}
void Start(app::TForm1& form) { // a click on START/STOP
    form.PressAt(56, 20);
    form.ReleaseAt(56, 20);
}

struct TExpected {
    bool Focus = false;
    bool StartCaption = false;
    bool R2 = false;
    bool Readout1 = false;
    bool Announce = false;
};
void ExpectChanges(const TAccessibleFollower::TChanges& got, const TExpected& wanted) {
    EXPECT_EQ(got.Focus, wanted.Focus);
    EXPECT_EQ(got.StartCaption, wanted.StartCaption);
    EXPECT_EQ(got.Values[0], wanted.R2);
    EXPECT_EQ(got.Readouts[0], wanted.Readout1);
    EXPECT_EQ(got.Announce, wanted.Announce);
}

// One session, step by step: what changed and what the status says after each step.
TEST(AccessibleFollower, SaysWhatEachEventChanged) {
    app::TForm1 form;
    TAccessibleFollower follower(form, form.Facts());
    EXPECT_EQ(follower.Status(), "Obvod stojí; spustí ho tlačítko START.");
    ExpectChanges(follower.Follow(), {});

    Key(form, ui::TKey::Tab);
    Key(form, ui::TKey::Tab);
    ExpectChanges(follower.Follow(), {.Focus = true});
    EXPECT_EQ(follower.Focused(), TShownControl::R2);

    Key(form, ui::TKey::Up); // R2 400 kΩ
    ExpectChanges(follower.Follow(), {.R2 = true, .Readout1 = true, .Announce = true});
    EXPECT_EQ(follower.Status(), "Doba vedení T1 podle vzorce: 13,9 sekundy.");

    // R2 is the larger base resistor: T2 turns off first, T1 conducts.
    Start(form);
    ExpectChanges(follower.Follow(), {.StartCaption = true, .Announce = true});
    EXPECT_EQ(follower.Status(), "Obvod běží, vede tranzistor T1.");

    // A tick that switches nothing says nothing; the first switching comes within 20 s.
    form.AdvanceClock(200);
    ExpectChanges(follower.Follow(), {});
    int ticks = 1;
    while (!follower.Follow().Announce && ticks < 100) {
        form.AdvanceClock(200);
        ++ticks;
    }
    EXPECT_EQ(follower.Status(), "Přepnul: vede T2, T1 je zavřený.") << ticks << " ticks";

    // A new value stops the run: both are said.
    Key(form, ui::TKey::Down);
    ExpectChanges(follower.Follow(),
                  {.StartCaption = true, .R2 = true, .Readout1 = true, .Announce = true});
    EXPECT_EQ(follower.Status(), "Obvod stojí. Doba vedení T1 podle vzorce: 10,4 sekundy.");

    Start(form);
    follower.Follow();
    Start(form);
    ExpectChanges(follower.Follow(), {.StartCaption = true, .Announce = true});
    EXPECT_EQ(follower.Status(), "Obvod stojí.");
}

TEST(AccessibleFollower, FollowsTheTicksWithoutAllocating) {
    app::TForm1 form;
    TAccessibleFollower follower(form, form.Facts());
    // R2 at its smallest: the halves switch every few seconds.
    for (int i = 0; i < 2; ++i)
        Key(form, ui::TKey::Tab);
    for (int i = 0; i < 4; ++i)
        Key(form, ui::TKey::Down);
    Start(form);
    for (int tick = 0; tick < 20; ++tick) { // warm up, as the window's own tick test does
        form.AdvanceClock(200);
        follower.Follow();
    }
    const long beforeProbe = testsupport::AllocationCount();
    void* const volatile probe = ::operator new(8);
    ::operator delete(probe);
    ASSERT_EQ(testsupport::AllocationCount(), beforeProbe + 1) << "the counter counts";
    int announced = 0;
    const long before = testsupport::AllocationCount();
    for (int tick = 0; tick < 500; ++tick) {
        form.AdvanceClock(200);
        announced += follower.Follow().Announce ? 1 : 0;
    }
    EXPECT_EQ(testsupport::AllocationCount() - before, 0);
    EXPECT_GT(announced, 10) << "the halves switched and the status was composed";
}

} // namespace
