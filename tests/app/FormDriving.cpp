#include "FormDriving.h"

#include "ui/Label.h"

#include <gtest/gtest.h>

namespace apptest {

void ClickOn(app::TForm1& form, const ui::TControl& control) {
    const ui::TRect r = control.ClientBounds();
    const int x = (r.Left + r.Right) / 2;
    const int y = (r.Top + r.Bottom) / 2;
    form.PressAt(x, y);
    form.ReleaseAt(x, y);
}

ui::TPoint ArrowPoint(const ui::TUpDown& spin, TArrow arrow) {
    const ui::TRect r = spin.ClientBounds();
    return {(r.Left + r.Right) / 2, arrow == TArrow::Up ? r.Top + 4 : r.Bottom - 4};
}

void ClickArrow(app::TForm1& form, const ui::TUpDown& spin, TArrow arrow) {
    const ui::TPoint p = ArrowPoint(spin, arrow);
    form.PressAt(p.X, p.Y);
    form.ReleaseAt(p.X, p.Y);
}

void SetParameter(app::TForm1& form, const ui::TUpDown& spin, std::int16_t value) {
    for (int clicks = 0; spin.Position() != value; ++clicks) {
        ASSERT_LT(clicks, 20) << spin.Name() << " does not reach " << value;
        ClickArrow(form, spin, spin.Position() < value ? TArrow::Up : TArrow::Down);
    }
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
    return frame.Crop(r).Pixels();
}

TTickLog::TTickLog(app::TForm1& form) {
    form.Timer1->OnTimer = [this, &form, tick = form.Timer1->OnTimer](ui::TObject* sender) {
        tick(sender);
        Ticks.push_back({form.Timers().Now(), form.Sim});
    };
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
