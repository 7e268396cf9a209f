#include "BenchForm.h"

namespace bench {

void ClickOn(app::TForm1& form, const ui::TControl& control) {
    const ui::TRect r = control.ClientBounds();
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    form.PressAt(x, y);
    form.ReleaseAt(x, y);
}

void SetParameter(app::TForm1& form, ui::TUpDown& spin, int value) {
    const ui::TRect r = spin.ClientBounds();
    const int x = (r.Left + r.Right) / 2;
    // At most one click per step of the whole range, so a value out of reach cannot loop.
    for (int guard = spin.Max() - spin.Min(); guard >= 0 && spin.Position() != value; --guard) {
        const int y = spin.Position() < value ? r.Top + 2 : r.Bottom - 3;
        form.PressAt(x, y);
        form.ReleaseAt(x, y);
    }
}

bool StartRun(app::TForm1& form, int r2, int c2, int r3, int c1) {
    SetParameter(form, *form.UpDown2, r2);
    SetParameter(form, *form.UpDown3, c2);
    SetParameter(form, *form.UpDown4, r3);
    SetParameter(form, *form.UpDown5, c1);
    if (!form.Timer1->Enabled()) ClickOn(form, *form.Panel2);
    return form.Timer1->Enabled();
}

} // namespace bench
