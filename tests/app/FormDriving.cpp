/*
 * Drives a form and copies out what it shows, so that later ticks can't change what a test has
 * kept. The tick log runs the form's timers one by one and stores the time and model after each
 * tick of Timer1; its two accessors split that log into columns.
 */
#include "FormDriving.h"

#include "ui/Label.h"

#include <gtest/gtest.h>

namespace apptest {

void SetParameter(app::TForm1& form, const ui::TUpDown& spin, std::int16_t value) {
    EXPECT_TRUE(tools::StepTo(form, spin, value)) << spin.Name() << " does not reach " << value;
}

std::map<std::string, std::string> LabelCaptions(const app::TForm1& form) {
    std::map<std::string, std::string> captions;
    for (const ui::TControl* c : form.AllControls()) {
        if (const auto* label = dynamic_cast<const ui::TLabel*>(c)) {
            captions[label->Name()] = label->Caption();
        }
    }
    return captions;
}

std::vector<ui::TColor> Pixels(const ui::TBitmap& frame, const ui::TRect& r) {
    const ui::TBitmap piece = frame.Crop(r);
    return {piece.Pixels().begin(), piece.Pixels().end()};
}

void TTickLog::Advance(std::int64_t ms) {
    const std::int64_t end = form_.Timers().Now() + ms;
    std::uint64_t fired = form_.Timer1->FireCount();
    // Timers run singly so that the model is read before the next tick changes it.
    while (form_.RunNextTimer(end)) {
        if (form_.Timer1->FireCount() == fired) continue; // a spin control's repeat
        fired = form_.Timer1->FireCount();
        Ticks.push_back({form_.Timers().Now(), form_.Sim});
    }
    // The clock must end at the full span, not at the last tick: with ticks every 200 ms, two
    // advances of 300 log 200, then 400 and 600.
    form_.Timers().SetNow(end);
}

std::vector<std::int64_t> TTickLog::Times() const {
    std::vector<std::int64_t> times;
    for (const TTick& t : Ticks)
        times.push_back(t.Time);
    return times;
}

std::vector<sim::TSimState> TTickLog::States() const {
    std::vector<sim::TSimState> states;
    for (const TTick& t : Ticks)
        states.push_back(t.Sim);
    return states;
}

} // namespace apptest
