/*
 * Sets up a form for the benchmarks by stepping its spin controls and starting its timer.
 */
#include "BenchForm.h"

namespace bench {

bool StartRun(app::TForm1& form, int r2, int c2, int r3, int c1) {
    // The first value out of reach ends the chain, leaving the earlier ones set and START
    // unclicked.
    const bool set = tools::StepTo(form, *form.UpDown2, static_cast<std::int16_t>(r2)) &&
                     tools::StepTo(form, *form.UpDown3, static_cast<std::int16_t>(c2)) &&
                     tools::StepTo(form, *form.UpDown4, static_cast<std::int16_t>(r3)) &&
                     tools::StepTo(form, *form.UpDown5, static_cast<std::int16_t>(c1));
    if (set && !form.Timer1->Enabled()) tools::ClickOn(form, *form.Panel2);
    return set && form.Timer1->Enabled();
}

} // namespace bench
