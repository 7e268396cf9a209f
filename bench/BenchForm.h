// What the benchmarks share: a main window driven by clicks as a user drives it, and a
// presenter that adds up the area that each event hands to the screen.
#pragma once

#include "app/astabilni_obvod.h"

#include <cstdint>

namespace bench {

class TAreaPresenter : public ui::IPresenter {
public:
    void Present(const ui::TBitmap&, const ui::TRect& changed) override {
        Pixels += changed.Area();
        ++Frames;
    }
    std::int64_t Pixels = 0;
    std::int64_t Frames = 0;
};

// A click at the centre of a control.
void ClickOn(app::TForm1& form, const ui::TControl& control);
// Clicks the spin control's arrows until it shows value (a value it can reach).
void SetParameter(app::TForm1& form, ui::TUpDown& spin, int value);
// Sets R2, C2, R3 and C1 and clicks START; false when the timer did not start.
bool StartRun(app::TForm1& form, int r2, int c2, int r3, int c1);

} // namespace bench
