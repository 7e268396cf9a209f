// What the window's tests read back as they drive it (through tools/FormDriving.h): the model
// after every tick, label captions, pixels of an area.
#pragma once

#include "app/astabilni_obvod.h"
#include "tools/FormDriving.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace apptest {

// Steps spin to value with its arrows; a value that its steps do not reach fails the test.
void SetParameter(app::TForm1& form, const ui::TUpDown& spin, std::int16_t value);

// Every label's caption by name.
std::map<std::string, std::string> LabelCaptions(const app::TForm1& form);
// The pixels of the frame inside r, row by row.
std::vector<ui::TColor> Pixels(const ui::TBitmap& frame, const ui::TRect& r);

// The area of the six plots on the backdrop.
constexpr ui::TRect PlotArea = ui::TRect::FromBounds(8, 272, 602, 353);

// Moves the clock of a form on as AdvanceClock does and logs every tick of Timer1 on the way:
// when it ran and the model's state after it. Only the clock runs ticks, never a click.
class TTickLog {
public:
    struct TTick {
        std::int64_t Time;
        sim::TSimState Sim;
    };
    explicit TTickLog(app::TForm1& form) : form_(form) {}
    TTickLog(const TTickLog&) = delete;
    TTickLog& operator=(const TTickLog&) = delete;

    void Advance(std::int64_t ms);

    std::vector<TTick> Ticks;
    std::vector<std::int64_t> Times() const;
    std::vector<sim::TSimState> States() const;

private:
    app::TForm1& form_;
};

} // namespace apptest
