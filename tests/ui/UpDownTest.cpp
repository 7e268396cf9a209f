// The spin control: which arrow steps which way, the ends of the range, the handler, the look
// of a held arrow and the auto-repeat while it is held.
#include "ui/UpDown.h"
#include "ui/Form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace ui;

constexpr int SpinLeft = 10;
constexpr int SpinTop = 10;
constexpr int SpinWidth = 17;
constexpr int SpinHeight = 25;
constexpr int UpY = SpinTop + 3;                // inside the upper arrow
constexpr int DownY = SpinTop + SpinHeight - 3; // inside the lower arrow
constexpr int ArrowX = SpinLeft + SpinWidth / 2;

struct TClick {
    std::int16_t Position;
    TUDBtnType Button;
};

// A form holding one spin control; every OnClick is logged with the position it saw.
class TSpinForm : public TForm {
public:
    TSpinForm(std::int16_t min, std::int16_t max, std::int16_t increment, std::int16_t position)
        : TForm("Spin", 40, 50), Spin("UpDown", Timers()) {
        SetColor(clWhite);
        Spin.SetBounds(SpinLeft, SpinTop, SpinWidth, SpinHeight);
        Spin.SetMin(min);
        Spin.SetMax(max);
        Spin.SetIncrement(increment);
        Spin.SetPosition(position);
        Spin.OnClick = [this](TObject* sender, TUDBtnType button) {
            EXPECT_EQ(sender, &Spin);
            Clicks.push_back({Spin.Position(), button});
        };
        InsertControl(Spin);
        Created();
    }
    void Click(int y) {
        PressAt(ArrowX, y);
        ReleaseAt(ArrowX, y);
    }

    TUpDown Spin;
    std::vector<TClick> Clicks;
};

TEST(UpDown, ArrowsStepByIncrementWithoutWrapping) {
    struct TCase {
        const char* what;
        std::int16_t position;
        int y;
        std::int16_t expected;
        bool clicked;
    };
    const TCase cases[] = {
        {"up arrow raises", 300, UpY, 400, true},
        {"down arrow lowers", 300, DownY, 200, true},
        {"last row of the upper half", 300, SpinTop + SpinHeight / 2 - 1, 400, true},
        {"first row of the lower half", 300, SpinTop + SpinHeight / 2, 200, true},
        {"up at the maximum", 500, UpY, 500, false},
        {"down at the minimum", 100, DownY, 100, false},
        {"up stops at the maximum", 450, UpY, 500, true},
        {"down stops at the minimum", 150, DownY, 100, true},
    };
    for (const TCase& c : cases) {
        TSpinForm form(100, 500, 100, c.position);
        form.Click(c.y);
        EXPECT_EQ(form.Spin.Position(), c.expected) << c.what;
        ASSERT_EQ(form.Clicks.size(), c.clicked ? 1u : 0u) << c.what;
        if (c.clicked) {
            // The handler sees the new position and learns which arrow was used.
            EXPECT_EQ(form.Clicks[0].Position, c.expected) << c.what;
            EXPECT_EQ(form.Clicks[0].Button, c.y == UpY || c.y < SpinTop + SpinHeight / 2
                                                 ? TUDBtnType::btNext
                                                 : TUDBtnType::btPrev)
                << c.what;
        }
    }
}

// With the keyboard focus, Home and End jump to the ends in one change: one OnClick, as the
// lower or the upper arrow, and none at the end already; no arrow is drawn pushed in, and a
// key up afterwards changes nothing.
TEST(UpDown, HomeAndEndJumpToTheEndsInOneChange) {
    struct TCase {
        const char* what;
        std::int16_t position;
        TKey key;
        std::int16_t expected;
        bool clicked;
    };
    const TCase cases[] = {
        {"Home from the middle", 300, TKey::Home, 100, true},
        {"End from the middle", 300, TKey::End, 500, true},
        {"Home at the minimum", 100, TKey::Home, 100, false},
        {"End at the maximum", 500, TKey::End, 500, false},
        {"End from the minimum", 100, TKey::End, 500, true},
    };
    for (const TCase& c : cases) {
        TSpinForm form(100, 500, 100, c.position);
        form.SetFocusOrder({&form.Spin});
        form.SetFocus(&form.Spin, true);
        form.PressKey({c.key});
        EXPECT_FALSE(form.Spin.UpPressed() || form.Spin.DownPressed()) << c.what;
        form.ReleaseKey({c.key});
        EXPECT_EQ(form.Spin.Position(), c.expected) << c.what;
        ASSERT_EQ(form.Clicks.size(), c.clicked ? 1u : 0u) << c.what;
        if (c.clicked) {
            EXPECT_EQ(form.Clicks[0].Position, c.expected) << c.what;
            EXPECT_EQ(form.Clicks[0].Button,
                      c.key == TKey::Home ? TUDBtnType::btPrev : TUDBtnType::btNext)
                << c.what;
        }
    }
}

TEST(UpDown, PositionIsKeptInsideTheRange) {
    TSpinForm form(20, 100, 10, 50);
    form.Spin.SetPosition(130);
    EXPECT_EQ(form.Spin.Position(), 100);
    form.Spin.SetPosition(-5);
    EXPECT_EQ(form.Spin.Position(), 20);
    EXPECT_TRUE(form.Clicks.empty()); // only the arrows run the handler
}

// The held arrow is drawn pushed in (a flat shadow frame, the triangle one pixel lower and to
// the right); the other arrow keeps its raised look; releasing raises it again.
TEST(UpDown, HeldArrowIsDrawnPressed) {
    TSpinForm form(100, 500, 100, 500); // at the end: a press changes nothing but still shows
    const TBitmap& frame = form.Frame();
    auto upCorner = [&] { return frame.Pixel(SpinLeft, SpinTop); };
    auto downCorner = [&] { return frame.Pixel(SpinLeft, SpinTop + SpinHeight / 2); };
    const TBitmap raised = frame.Crop(form.Spin.ClientBounds());
    EXPECT_EQ(upCorner(), cl3DLight);
    EXPECT_EQ(downCorner(), cl3DLight);

    form.PressAt(ArrowX, UpY);
    EXPECT_TRUE(form.Spin.UpPressed());
    EXPECT_FALSE(form.Spin.DownPressed());
    EXPECT_EQ(upCorner(), clBtnShadow);
    EXPECT_EQ(downCorner(), cl3DLight);
    // The triangle's tip moved from the upper arrow's centre one pixel down and right.
    const int tipX = SpinLeft + (SpinWidth - 1) / 2;
    const int tipY = SpinTop + SpinHeight / 2 / 2 - 1;
    EXPECT_EQ(raised.Pixel(tipX - SpinLeft, tipY - SpinTop), clBlack);
    EXPECT_EQ(frame.Pixel(tipX, tipY), clBtnFace);
    EXPECT_EQ(frame.Pixel(tipX + 1, tipY + 1), clBlack);

    form.ReleaseAt(ArrowX, UpY);
    EXPECT_FALSE(form.Spin.UpPressed());
    EXPECT_EQ(frame.Crop(form.Spin.ClientBounds()), raised);

    form.PressAt(ArrowX, DownY);
    EXPECT_TRUE(form.Spin.DownPressed());
    EXPECT_EQ(upCorner(), cl3DLight);
    EXPECT_EQ(downCorner(), clBtnShadow);
}

// Held, an arrow steps at once, again after the first delay, then at the steady rate; every
// step that changes the position runs the handler once.
TEST(UpDown, HeldArrowRepeatsAfterAFirstDelay) {
    TSpinForm form(0, 100, 1, 50);
    form.PressAt(ArrowX, UpY);
    EXPECT_EQ(form.Spin.Position(), 51);
    form.AdvanceClock(TUpDown::RepeatDelay - 1);
    EXPECT_EQ(form.Spin.Position(), 51);
    form.AdvanceClock(1);
    EXPECT_EQ(form.Spin.Position(), 52);
    form.AdvanceClock(TUpDown::RepeatPeriod - 1);
    EXPECT_EQ(form.Spin.Position(), 52);
    form.AdvanceClock(1);
    EXPECT_EQ(form.Spin.Position(), 53);
    form.AdvanceClock(5 * TUpDown::RepeatPeriod);
    EXPECT_EQ(form.Spin.Position(), 58);
    form.ReleaseAt(ArrowX, UpY);
    form.AdvanceClock(10 * TUpDown::RepeatPeriod);
    EXPECT_EQ(form.Spin.Position(), 58);
    ASSERT_EQ(form.Clicks.size(), 8u);
    for (std::size_t i = 0; i < form.Clicks.size(); ++i) {
        EXPECT_EQ(form.Clicks[i].Position, 51 + static_cast<int>(i));
        EXPECT_EQ(form.Clicks[i].Button, TUDBtnType::btNext);
    }
}

TEST(UpDown, RepeatStopsChangingAtTheEndOfTheRange) {
    TSpinForm form(20, 100, 10, 70);
    form.PressAt(ArrowX, UpY);
    form.AdvanceClock(TUpDown::RepeatDelay + 20 * TUpDown::RepeatPeriod);
    EXPECT_EQ(form.Spin.Position(), 100);
    EXPECT_TRUE(form.Spin.UpPressed()); // still held, still drawn pressed
    ASSERT_EQ(form.Clicks.size(), 3u);  // 80, 90, 100 and nothing for the steps at the end
    EXPECT_EQ(form.Clicks.back().Position, 100);
}

TEST(UpDown, ReleaseAnywhereEndsTheRepeat) {
    TSpinForm form(0, 100, 1, 50);
    form.PressAt(ArrowX, DownY);
    form.AdvanceClock(TUpDown::RepeatDelay);
    EXPECT_EQ(form.Spin.Position(), 48);
    form.ReleaseAt(35, 45); // dragged off the control before letting go
    EXPECT_FALSE(form.Spin.DownPressed());
    form.AdvanceClock(10 * TUpDown::RepeatPeriod);
    EXPECT_EQ(form.Spin.Position(), 48);
}

// The window lost the pointer while an arrow was held (hidden, another window took the focus
// or the grab): the repeat ends there, the arrow comes up and no timer is left running.
TEST(UpDown, LostPressEndsTheRepeat) {
    TSpinForm form(0, 100, 1, 50);
    form.PressAt(ArrowX, UpY);
    form.AdvanceClock(TUpDown::RepeatDelay);
    EXPECT_EQ(form.Spin.Position(), 52);
    form.CancelPress();
    EXPECT_FALSE(form.Spin.UpPressed());
    EXPECT_FALSE(form.Timers().NextDeadline().has_value());
    form.AdvanceClock(10 * TUpDown::RepeatPeriod);
    EXPECT_EQ(form.Spin.Position(), 52);
    // The release that comes late, or never, changes nothing; the next press works as ever.
    form.ReleaseAt(ArrowX, UpY);
    form.Click(UpY);
    EXPECT_EQ(form.Spin.Position(), 53);
    EXPECT_EQ(form.Clicks.size(), 3u);
}

TEST(UpDown, NewPressRestartsTheFirstDelay) {
    TSpinForm form(0, 100, 1, 50);
    form.Click(UpY);
    form.AdvanceClock(TUpDown::RepeatDelay / 2);
    form.PressAt(ArrowX, UpY);
    form.AdvanceClock(TUpDown::RepeatDelay - 1);
    EXPECT_EQ(form.Spin.Position(), 52); // two presses, no repeat yet
    form.AdvanceClock(1);
    EXPECT_EQ(form.Spin.Position(), 53);
}

} // namespace
