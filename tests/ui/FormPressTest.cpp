// One press at a time on a form: a press that comes while another is held ends the held one
// without its action (two fingers, a touch beside the mouse, a release the backend lost), and
// keys wait while the mouse holds a control. Whatever the order, once everything is let go no
// arrow repeats and every control is drawn raised again.
#include "ui/Form.h"
#include "ui/Panel.h"
#include "ui/UpDown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ui;

// Two spin controls and two buttons; every click is logged, a spin's with its new position.
class TPressForm : public TForm {
public:
    TPressForm() : TForm("Presses", 130, 70), A("A", Timers()), B("B", Timers()), P("P"), Q("Q") {
        SetColor(clWhite);
        A.SetBounds(10, 10, 17, 25);
        B.SetBounds(40, 10, 17, 25);
        P.SetBounds(70, 10, 50, 25);
        Q.SetBounds(70, 40, 50, 25);
        for (TUpDown* spin : {&A, &B}) {
            spin->SetPosition(50);
            spin->OnClick = [this, spin](TObject*, TUDBtnType) {
                Log.push_back(spin->Name() + " " + std::to_string(spin->Position()));
            };
            InsertControl(*spin);
        }
        for (TPanel* button : {&P, &Q}) {
            button->SetBevelWidth(2);
            button->OnClick = [this, button](TObject*) { Log.push_back(button->Name()); };
            InsertControl(*button);
        }
        SetFocusOrder({&A, &B, &P, &Q});
        Created();
    }
    bool ArrowHeld() const {
        return A.UpPressed() || A.DownPressed() || B.UpPressed() || B.DownPressed();
    }

    TUpDown A, B;
    TPanel P, Q;
    std::vector<std::string> Log;
};

constexpr TPoint AUp{18, 13}, ADown{18, 32}, BUp{48, 13}, BDown{48, 32};
constexpr TPoint AtP{95, 22}, AtQ{95, 52}, Outside{5, 60};

struct TStep {
    enum class TKind { Press, Release, KeyDown, KeyUp, Advance } Kind;
    TPoint At{};
    TKey Key = TKey::Tab;
    int Ms = 0;
};
TStep Press(TPoint p) {
    return {TStep::TKind::Press, p};
}
TStep Release(TPoint p) {
    return {TStep::TKind::Release, p};
}
TStep KeyDown(TKey k) {
    return {TStep::TKind::KeyDown, {}, k};
}
TStep KeyUp(TKey k) {
    return {TStep::TKind::KeyUp, {}, k};
}
TStep Advance(int ms) {
    return {TStep::TKind::Advance, {}, TKey::Tab, ms};
}

void Perform(TPressForm& form, const TStep& s) {
    switch (s.Kind) {
    case TStep::TKind::Press:
        form.PressAt(s.At.X, s.At.Y);
        break;
    case TStep::TKind::Release:
        form.ReleaseAt(s.At.X, s.At.Y);
        break;
    case TStep::TKind::KeyDown:
        form.PressKey({s.Key});
        break;
    case TStep::TKind::KeyUp:
        form.ReleaseKey({s.Key});
        break;
    case TStep::TKind::Advance:
        form.AdvanceClock(s.Ms);
        break;
    }
}

constexpr int NoFocus = -1;
constexpr int FocusA = 0, FocusB = 1, FocusP = 2;

TEST(FormPress, OnePressAtATimeAndNothingHeldAfterwards) {
    struct TCase {
        const char* what;
        int focus; // index into the focus order, shown as a keyboard focus
        std::vector<TStep> steps;
        std::vector<std::string> log;
    };
    const TCase cases[] = {
        // A second press while an arrow is held: the arrow stops, the new press acts.
        {"arrow, then another spin's arrow",
         NoFocus,
         {Press(AUp), Press(BUp), Release(BUp)},
         {"A 51", "B 51"}},
        {"arrow, then the other arrow of the same spin",
         NoFocus,
         {Press(AUp), Press(ADown), Release(ADown)},
         {"A 51", "A 50"}},
        {"arrow held past its first repeat, then a button",
         NoFocus,
         {Press(AUp), Advance(TUpDown::RepeatDelay), Press(AtP), Release(AtP)},
         {"A 51", "A 52", "P"}},
        {"arrow, then another arrow released outside",
         NoFocus,
         {Press(AUp), Press(BDown), Release(Outside)},
         {"A 51", "B 49"}},
        {"arrow, then another, and the first one's release comes late",
         NoFocus,
         {Press(AUp), Press(BUp), Release(BUp), Release(AUp)},
         {"A 51", "B 51"}},
        // A button held by the first press comes up without its click.
        {"button, then an arrow", NoFocus, {Press(AtP), Press(AUp), Release(AUp)}, {"A 51"}},
        {"button, then another button", NoFocus, {Press(AtP), Press(AtQ), Release(AtQ)}, {"Q"}},
        {"button, then the same button", NoFocus, {Press(AtP), Press(AtP), Release(AtP)}, {"P"}},
        {"button, then outside it, released on it",
         NoFocus,
         {Press(AtP), Press(Outside), Release(AtP)},
         {}},
        // While the mouse holds a control, keys wait: on another control or on the same.
        {"Up on the focused spin while the mouse holds another's arrow",
         FocusB,
         {Press(AUp), KeyDown(TKey::Up), KeyUp(TKey::Up), Release(AUp)},
         {"A 51"}},
        {"Up on the spin whose other arrow the mouse holds",
         FocusA,
         {Press(ADown), KeyDown(TKey::Up), KeyUp(TKey::Up), Release(ADown)},
         {"A 49"}},
        {"Space on the focused button while the mouse holds an arrow, up after the release",
         FocusP,
         {Press(AUp), KeyDown(TKey::Space), Release(AUp), KeyUp(TKey::Space)},
         {"A 51"}},
        {"a key still held when the mouse lets go acts with its next repeat",
         FocusB,
         {Press(AUp), KeyDown(TKey::Up), Release(AUp), KeyDown(TKey::Up), KeyUp(TKey::Up)},
         {"A 51", "B 51"}},
        // A press while a key holds the focused control lets the key go without its action.
        {"a press while a key holds an arrow",
         FocusB,
         {KeyDown(TKey::Up), Press(AUp), KeyDown(TKey::Up), Release(AUp), KeyUp(TKey::Up)},
         {"B 51", "A 51"}},
        {"a press while Space holds a button",
         FocusP,
         {KeyDown(TKey::Space), Press(AUp), Release(AUp), KeyUp(TKey::Space)},
         {"A 51"}},
        {"a press on the button that Space holds",
         FocusP,
         {KeyDown(TKey::Space), Press(AtP), KeyUp(TKey::Space), Release(AtP)},
         {"P"}},
    };
    for (const TCase& c : cases) {
        TPressForm form, untouched;
        for (TPressForm* f : {&form, &untouched}) {
            if (c.focus != NoFocus) f->SetFocus(f->FocusOrder()[c.focus], true);
        }
        for (const TStep& s : c.steps)
            Perform(form, s);
        EXPECT_EQ(form.Log, c.log) << c.what;
        EXPECT_FALSE(form.ArrowHeld()) << c.what;
        EXPECT_FALSE(form.Pressing()) << c.what;
        EXPECT_FALSE(form.Timers().NextDeadline().has_value()) << c.what;
        form.AdvanceClock(10 * TUpDown::RepeatPeriod + TUpDown::RepeatDelay);
        EXPECT_EQ(form.Log, c.log) << c.what;
        // Every arrow and button raised again: the frame of a form never pressed (the arrows
        // do not show their positions).
        EXPECT_TRUE(form.Frame() == untouched.Frame()) << c.what;
    }
}

// The held arrow stops at the second press, not at the release that ends all.
TEST(FormPress, SecondPressStopsTheHeldArrowAtOnce) {
    TPressForm form;
    form.PressAt(AUp.X, AUp.Y);
    form.PressAt(BUp.X, BUp.Y);
    EXPECT_FALSE(form.A.UpPressed());
    EXPECT_TRUE(form.B.UpPressed());
    form.AdvanceClock(TUpDown::RepeatDelay + 2 * TUpDown::RepeatPeriod);
    EXPECT_EQ(form.A.Position(), 51);
    EXPECT_EQ(form.B.Position(), 54);
}

} // namespace
