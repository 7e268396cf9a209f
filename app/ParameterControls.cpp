#include "app/astabilni_obvod.h"

namespace app {

// The parameter handlers and the readout land with the run control.
std::string TauLn2Text(std::int16_t, std::int16_t) {
    return {};
}
void TForm1::UpDown2Click(ui::TObject*, ui::TUDBtnType) {}
void TForm1::UpDown3Click(ui::TObject*, ui::TUDBtnType) {}
void TForm1::UpDown4Click(ui::TObject*, ui::TUDBtnType) {}
void TForm1::UpDown5Click(ui::TObject*, ui::TUDBtnType) {}
void TForm1::ParameterChanged(const ui::TUpDown&, std::string_view, std::string_view, std::int16_t,
                              std::int16_t) {}

} // namespace app
