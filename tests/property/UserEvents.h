// A user at the window, as commands of the headless driver: presses, releases and clock
// advances. A random user clicks anywhere (buttons, spin arrows at and beyond their ends,
// pictures, plots, empty panel), holds arrows, drags off buttons and lets the clock run for
// random spans; every event it makes can be replayed with astabilni-headless.
#pragma once

#include "app/astabilni_obvod.h"
#include "tools/FormDriving.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace proptest {

using tools::TCommand;

class TRandomUser {
public:
    explicit TRandomUser(std::uint64_t seed) : random_(seed) {}
    // The events of the user's next action on form.
    std::vector<TCommand> NextAction(const app::TForm1& form);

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
