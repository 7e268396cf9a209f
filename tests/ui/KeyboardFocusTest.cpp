// The keyboard on a form: Tab and Shift+Tab through the focus order, Space and Return on a
// button, the arrow and page keys on a spin control, the dotted focus rectangle and the mouse.
#include "ui/Form.h"
#include "ui/Panel.h"
#include "ui/UpDown.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace ui;

constexpr TKeyStroke Tab{TKey::Tab};
constexpr TKeyStroke ShiftTab{TKey::Tab, true};

// Two buttons with a spin control between them, in that focus order; every click is logged.
class TKeyForm : public TForm {
public:
    TKeyForm() : TForm("Keys", 120, 60), First("First"), Spin("Spin", Timers()), Last("Last") {
        SetColor(clWhite);
        First.SetBounds(4, 4, 57, 25);
        Last.SetBounds(4, 32, 57, 25);
        Spin.SetBounds(70, 4, 17, 25);
        Spin.SetMin(100);
        Spin.SetMax(500);
        Spin.SetIncrement(100);
        Spin.SetPosition(300);
        for (TPanel* p : {&First, &Last}) {
            p->SetBevelWidth(2);
            p->SetCaption(p->Name());
            p->OnClick = [this](TObject* sender) {
                Log.push_back(static_cast<TPanel*>(sender)->Name());
            };
            InsertControl(*p);
        }
        Spin.OnClick = [this](TObject*, TUDBtnType) {
            Log.push_back("Spin " + std::to_string(Spin.Position()));
        };
        InsertControl(Spin);
        SetFocusOrder({&First, &Spin, &Last});
        Created();
    }
    std::string FocusName() const { return Focused() ? Focused()->Name() : "none"; }
    void Key(TKeyStroke k) {
        PressKey(k);
        ReleaseKey(k);
    }

    TPanel First;
    TUpDown Spin;
    TPanel Last;
    std::vector<std::string> Log;
};

TEST(KeyboardFocus, TabAndShiftTabWalkTheOrderAndWrap) {
    struct TCase {
        const char* what;
        std::vector<TKeyStroke> keys;
        const char* focus;
    };
    const TCase cases[] = {
        {"no focus at first", {}, "none"},
        {"Tab from none", {Tab}, "First"},
        {"Shift+Tab from none", {ShiftTab}, "Last"},
        {"second Tab", {Tab, Tab}, "Spin"},
        {"Tab wraps", {Tab, Tab, Tab, Tab}, "First"},
        {"Shift+Tab wraps", {Tab, ShiftTab}, "Last"},
        {"back and forth", {Tab, Tab, ShiftTab}, "First"},
        {"Ctrl+Tab is not Tab", {TKeyStroke{TKey::Tab, false, true}}, "none"},
    };
    for (const TCase& c : cases) {
        TKeyForm form;
        for (const TKeyStroke& k : c.keys)
            form.Key(k);
        EXPECT_EQ(form.FocusName(), c.focus) << c.what;
        EXPECT_EQ(form.FocusShown(), !c.keys.empty() && form.Focused() != nullptr) << c.what;
    }
}

TEST(KeyboardFocus, TabSkipsControlsThatCannotBeSeen) {
    TKeyForm form;
    form.Spin.SetVisible(false);
    form.Key(Tab);
    form.Key(Tab);
    EXPECT_EQ(form.FocusName(), "Last");
}

TEST(KeyboardFocus, ButtonLooksPressedWhileTheKeyIsHeldAndActsOnRelease) {
    for (TKey key : {TKey::Space, TKey::Return}) {
        TKeyForm form;
        form.Key(Tab);
        const TBitmap up = form.Frame();
        form.PressKey({key});
        form.PressKey({key}); // the platform's repeat while held
        EXPECT_TRUE(form.Log.empty());
        EXPECT_EQ(form.First.BevelOuter(), TBevelCut::bvRaised); // the property is untouched
        // Pushed in: the top-left corner turns to the lowered bevel's shadow.
        EXPECT_EQ(form.Frame().Pixel(4, 4), clBtnShadow);
        EXPECT_EQ(up.Pixel(4, 4), cl3DLight);
        form.ReleaseKey({key});
        EXPECT_EQ(form.Log, std::vector<std::string>{"First"});
        EXPECT_EQ(form.Frame(), up);
    }
}

TEST(KeyboardFocus, MovingTheFocusWhileAKeyIsHeldLetsGoWithoutAClick) {
    TKeyForm form;
    form.Key(Tab);
    form.PressKey({TKey::Space});
    form.Key(Tab);
    form.ReleaseKey({TKey::Space});
    EXPECT_TRUE(form.Log.empty());
    EXPECT_EQ(form.Frame().Pixel(4, 4), cl3DLight);
}

TEST(KeyboardFocus, KeysTheFocusedControlDoesNotUseDoNothing) {
    TKeyForm form;
    form.Key({TKey::Space}); // no focus yet
    EXPECT_FALSE(form.FocusShown());
    form.Key(Tab);
    form.Key({TKey::Up}); // a button has no arrows
    form.Key({TKey::Plus, false, true});
    EXPECT_TRUE(form.Log.empty());
    EXPECT_EQ(form.Spin.Position(), 300);
}

TEST(KeyboardFocus, ArrowAndPageKeysStepTheSpinControlWithinItsRange) {
    struct TCase {
        TKey key;
        std::int16_t from;
        std::int16_t to;
    };
    const TCase cases[] = {
        {TKey::Up, 300, 400},   {TKey::Prior, 300, 400}, {TKey::Down, 300, 200},
        {TKey::Next, 300, 200}, {TKey::Up, 500, 500},    {TKey::Prior, 500, 500},
        {TKey::Down, 100, 100}, {TKey::Next, 100, 100},
    };
    for (const TCase& c : cases) {
        TKeyForm form;
        form.Spin.SetPosition(c.from);
        form.Key(Tab);
        form.Key(Tab);
        form.Key({c.key});
        EXPECT_EQ(form.Spin.Position(), c.to) << KeyName({c.key}) << " from " << c.from;
        // At an end of the range nothing runs.
        const std::vector<std::string> expected =
            c.to == c.from ? std::vector<std::string>{}
                           : std::vector<std::string>{"Spin " + std::to_string(c.to)};
        EXPECT_EQ(form.Log, expected) << KeyName({c.key}) << " from " << c.from;
    }
}

TEST(KeyboardFocus, HeldArrowKeyStepsOncePerRepeatAndLooksPressed) {
    TKeyForm form;
    form.Spin.SetPosition(100);
    form.Key(Tab);
    form.Key(Tab);
    form.PressKey({TKey::Up});
    EXPECT_TRUE(form.Spin.UpPressed());
    form.AdvanceClock(2000); // no repeat timer of its own: the platform repeats keys
    EXPECT_EQ(form.Spin.Position(), 200);
    form.PressKey({TKey::Up});
    form.PressKey({TKey::Up});
    form.ReleaseKey({TKey::Up});
    EXPECT_FALSE(form.Spin.UpPressed());
    EXPECT_EQ(form.Spin.Position(), 400);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"Spin 200", "Spin 300", "Spin 400"}));
}

// The dotted rectangle: only once a key has been used, only inside the focused control, and it
// moves with the focus.
TEST(KeyboardFocus, FocusRectangleAppearsOnlyAfterKeyboardUse) {
    TKeyForm form;
    const TBitmap start = form.Frame();
    form.PressAt(20, 15); // a mouse click neither moves the focus nor shows it
    form.ReleaseAt(20, 15);
    EXPECT_EQ(form.FocusName(), "none");
    EXPECT_FALSE(form.FocusShown());
    EXPECT_EQ(form.Frame(), start);

    form.Key(Tab);
    ASSERT_TRUE(form.FocusShown());
    const TRect button = form.First.ClientBounds();
    int changed = 0;
    for (int y = 0; y < form.ClientHeight(); ++y) {
        for (int x = 0; x < form.ClientWidth(); ++x) {
            if (form.Frame().Pixel(x, y) == start.Pixel(x, y)) continue;
            ++changed;
            EXPECT_TRUE(button.Contains(x, y)) << x << "," << y;
            EXPECT_EQ(form.Frame().Pixel(x, y), clBlack) << x << "," << y;
        }
    }
    EXPECT_GT(changed, 0);
    // Three pixels in (a two-pixel bevel and a gap): the corner dot, and the gap left clear.
    EXPECT_EQ(form.Frame().Pixel(button.Left + 3, button.Top + 3), clBlack);
    EXPECT_EQ(form.Frame().Pixel(button.Left + 2, button.Top + 2), start.Pixel(6, 6));

    form.Key(Tab);
    form.Key(Tab);
    form.Key(Tab);        // round to First again, through the other two
    form.PressAt(20, 43); // a click on Last leaves the focus on First
    form.ReleaseAt(20, 43);
    EXPECT_EQ(form.FocusName(), "First");
    EXPECT_EQ(form.Log, (std::vector<std::string>{"First", "Last"}));
}

TEST(KeyboardFocus, FocusSetByThePageShowsOnlyWhenItCameFromTheKeyboard) {
    TKeyForm form;
    const TBitmap start = form.Frame();
    form.SetFocus(&form.Spin, false);
    EXPECT_EQ(form.FocusName(), "Spin");
    EXPECT_FALSE(form.FocusShown());
    EXPECT_EQ(form.Frame(), start);
    form.SetFocus(&form.Last, true);
    EXPECT_TRUE(form.FocusShown());
    form.SetFocus(nullptr, false);
    EXPECT_EQ(form.FocusName(), "none");
    EXPECT_EQ(form.Frame(), start);
}

} // namespace
