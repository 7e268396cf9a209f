// A user at the window, as events in the headless driver's language: presses, releases and
// clock advances. A random user clicks anywhere (buttons, spin arrows at and beyond their ends,
// pictures, plots, empty panel), holds arrows, drags off buttons and lets the clock run for
// random spans; every event it makes can be replayed with astabilni-headless.
#pragma once

#include "app/astabilni_obvod.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace proptest {

enum class TEventKind { Press, Release, Advance };

struct TEvent {
    TEventKind Kind = TEventKind::Advance;
    int X = 0;
    int Y = 0;
    std::int64_t Milliseconds = 0;

    // The event as a line of the headless driver.
    std::string Line() const;
};

void Apply(app::TForm1& form, const TEvent& event);
void ApplyAll(app::TForm1& form, const std::vector<TEvent>& events);

// A press and a release at the same point.
std::vector<TEvent> Click(int x, int y);
// A click at the centre of a control, or inside one arrow of a spin control.
std::vector<TEvent> ClickOn(const ui::TControl& control);
std::vector<TEvent> ClickArrow(const ui::TUpDown& spin, bool up);
// Clicks the arrows of spin until it shows value (a value its steps reach).
void SetPosition(app::TForm1& form, const ui::TUpDown& spin, std::int16_t value);

class TRandomUser {
public:
    explicit TRandomUser(std::uint64_t seed) : random_(seed) {}
    // The events of the user's next action on form.
    std::vector<TEvent> NextAction(const app::TForm1& form);

private:
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    ui::TPoint PointIn(const ui::TRect& r) {
        return {Uniform(r.Left, r.Right - 1), Uniform(r.Top, r.Bottom - 1)};
    }
    ui::TPoint ArrowPointIn(const ui::TUpDown& spin, bool up);
    const ui::TUpDown& AnySpin(const app::TForm1& form);
    std::int64_t Span();

    std::mt19937_64 random_;
};

} // namespace proptest
