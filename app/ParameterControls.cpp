#include "app/astabilni_obvod.h"

#include "app/Texts.h"

#include <string>

namespace app {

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
    if (paused_) EndPause();
    Timer1->SetEnabled(false);
    display_->ShowParameterChange();
    ShowStoppedLook();
    valueLabel.SetCaption(std::to_string(control.Position()));
    readoutLabel.SetCaption(TauLn2Text(r, c, language_));
}

} // namespace app
