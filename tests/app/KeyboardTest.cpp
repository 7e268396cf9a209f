// The main window by keyboard: the focus order down the parameter panel, and keys doing what
// the clicks do.
#include "FormDriving.h"

#include "app/astabilni_obvod.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tools::ClickArrow;
using tools::ClickOn;
using tools::TArrow;

void Key(app::TForm1& form, ui::TKeyStroke k) {
    form.PressKey(k);
    form.ReleaseKey(k);
}

std::vector<std::string> FocusWalk(bool backward) {
    app::TForm1 form;
    std::vector<std::string> names;
    for (int i = 0; i < 7; ++i) {
        Key(form, {ui::TKey::Tab, backward});
        names.push_back(form.Focused()->Name());
    }
    return names;
}

TEST(Keyboard, TabWalksDownTheParameterPanelAndWraps) {
    EXPECT_EQ(FocusWalk(false), (std::vector<std::string>{"Panel2", "UpDown2", "UpDown3", "UpDown4",
                                                          "UpDown5", "Panel3", "Panel2"}));
    EXPECT_EQ(FocusWalk(true), (std::vector<std::string>{"Panel3", "UpDown5", "UpDown4", "UpDown3",
                                                         "UpDown2", "Panel2", "Panel3"}));
}

// START by Space, slow motion by Return and R2 by Up give the run that the same clicks give;
// the frames differ only by the focus rectangle inside the focused control.
TEST(Keyboard, KeysDoWhatTheClicksDo) {
    app::TForm1 byMouse, byKeys;
    ClickOn(byMouse, *byMouse.Panel3);
    ClickArrow(byMouse, *byMouse.UpDown2, TArrow::Down);
    ClickOn(byMouse, *byMouse.Panel2);
    byMouse.AdvanceClock(6000);

    for (int i = 0; i < 6; ++i)
        Key(byKeys, {ui::TKey::Tab});
    Key(byKeys, {ui::TKey::Return}); // Panel3
    Key(byKeys, {ui::TKey::Tab});    // round to Panel2
    Key(byKeys, {ui::TKey::Tab});
    Key(byKeys, {ui::TKey::Next}); // UpDown2
    Key(byKeys, {ui::TKey::Tab, true});
    Key(byKeys, {ui::TKey::Space}); // Panel2
    byKeys.AdvanceClock(6000);

    EXPECT_EQ(byKeys.UpDown2->Position(), 200);
    EXPECT_EQ(byKeys.Timer1->Interval(), 600);
    EXPECT_TRUE(byKeys.Timer1->Enabled());
    EXPECT_EQ(byKeys.Sim, byMouse.Sim);
    const ui::TRect focused = byKeys.Panel2->ClientBounds();
    const ui::TBitmap& a = byMouse.Frame();
    const ui::TBitmap& b = byKeys.Frame();
    int dots = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.Pixel(x, y) == b.Pixel(x, y)) continue;
            ASSERT_TRUE(focused.Contains(x, y)) << x << "," << y;
            ++dots;
        }
    }
    EXPECT_GT(dots, 0);
}

} // namespace
