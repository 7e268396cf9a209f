// What the benchmarks share: a main window set up by clicks as a user sets it up (through
// tools/FormDriving.h), and a presenter that adds up the area and the rectangles that each
// event hands to the screen.
#pragma once

#include "app/astabilni_obvod.h"
#include "tools/FormDriving.h"

#include <cstdint>

namespace bench {

class TAreaPresenter : public ui::IPresenter {
public:
    void Present(const ui::TBitmap&, std::span<const ui::TRect> changed) override {
        for (const ui::TRect& r : changed)
            Pixels += r.Area();
        Rects += static_cast<std::int64_t>(changed.size());
        ++Frames;
    }
    std::int64_t Pixels = 0;
    std::int64_t Rects = 0;
    std::int64_t Frames = 0;
};

// Sets R2, C2, R3 and C1 and clicks START; false when a value is out of reach or the timer
// did not start.
bool StartRun(app::TForm1& form, int r2, int c2, int r3, int c1);

} // namespace bench
