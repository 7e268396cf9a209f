#include "app/astabilni_obvod.h"

namespace app {

// START/STOP and slow motion land with the run control.
void TForm1::Panel2Click(ui::TObject*) {}
void TForm1::Panel3Click(ui::TObject*) {}

} // namespace app
