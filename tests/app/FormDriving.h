// Driving the main window as a user does: clicks on the buttons and the spin arrows, the clock,
// and what the tests read back (tick log, label captions, pixels of an area).
#pragma once

#include "app/astabilni_obvod.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace apptest {

// A press and release at the centre of a control.
void ClickOn(app::TForm1& form, const ui::TControl& control);

enum class TArrow { Up, Down };
// The point inside one arrow of a spin control, in client pixels.
ui::TPoint ArrowPoint(const ui::TUpDown& spin, TArrow arrow);
void ClickArrow(app::TForm1& form, const ui::TUpDown& spin, TArrow arrow);
// Clicks the arrows of spin until it shows value (which must be a step of its range).
void SetParameter(app::TForm1& form, const ui::TUpDown& spin, std::int16_t value);

// Every label's caption by name.
std::map<std::string, std::string> LabelCaptions(const app::TForm1& form);
// The pixels of the frame inside r, row by row.
std::vector<ui::TColor> Pixels(const ui::TBitmap& frame, const ui::TRect& r);

// The area of the six plots on the backdrop.
constexpr ui::TRect PlotArea = ui::TRect::FromBounds(8, 272, 602, 353);

// Logs every tick of Timer1: when it ran and the model's state after it.
class TTickLog {
public:
    struct TTick {
        std::int64_t Time;
        sim::TSimState Sim;
    };
    explicit TTickLog(app::TForm1& form);
    TTickLog(const TTickLog&) = delete;
    TTickLog& operator=(const TTickLog&) = delete;

    std::vector<TTick> Ticks;
    std::vector<std::int64_t> Times() const;
    std::vector<sim::TSimState> States() const;
};

} // namespace apptest
