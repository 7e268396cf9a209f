#include "app/astabilni_obvod.h"

#include "sim/Oscillator.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace app {

// With R in kOhm and C in uF, R*C is in milliseconds, so R*C*ln 2 / 100 counts tenths of a
// second: the time one half stays off.
std::string TauLn2Text(std::int16_t R, std::int16_t C) {
    const double x = ((R * std::log(2.0)) * C) / 100;
    const std::int64_t v = sim::Nearest(x);
    // The sign is written once, in front; the spin ranges only ever give positive values.
    const std::int64_t magnitude = std::llabs(v);
    return std::string(v < 0 ? "-" : "") + std::to_string(magnitude / 10) + "," +
           std::to_string(magnitude % 10) + " s";
}

void TForm1::UpDown2Click(ui::TObject*, ui::TUDBtnType) {
    ParameterChanged(*UpDown2, *Label22, *Label20, R2(), C2());
}
void TForm1::UpDown3Click(ui::TObject*, ui::TUDBtnType) {
    ParameterChanged(*UpDown3, *Label15, *Label20, R2(), C2());
}
void TForm1::UpDown4Click(ui::TObject*, ui::TUDBtnType) {
    ParameterChanged(*UpDown4, *Label11, *Label31, R3(), C1());
}
void TForm1::UpDown5Click(ui::TObject*, ui::TUDBtnType) {
    ParameterChanged(*UpDown5, *Label26, *Label31, R3(), C1());
}

// A new value stops the run: a run always uses the values that were set at its START. The
// polarity marks, the traces and the model are left as they are until the next START.
void TForm1::ParameterChanged(const ui::TUpDown& control, ui::TLabel& valueLabel,
                              ui::TLabel& readoutLabel, std::int16_t r, std::int16_t c) {
    Timer1->SetEnabled(false);
    display_->ShowParameterChange();
    ShowStoppedLook();
    valueLabel.SetCaption(std::to_string(control.Position()));
    readoutLabel.SetCaption(TauLn2Text(r, c));
}

} // namespace app
