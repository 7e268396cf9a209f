// The component indicators on the schematic: the capacitors' charge bars and plus marks, the
// highlight of the conducting transistor and the needles of the two voltmeters. They follow
// the newest samples of the traces; the charge bars also decide the capacitor flow widths.
#pragma once

#include "sim/SimState.h"
#include "sim/Trace.h"
#include "view/ControlLookup.h"

namespace view {

enum class TNeedlePosition { Rest, Middle };

class TIndicators {
public:
    explicit TIndicators(const TImageLookup& lookup);

    // Bars, plus marks and ChargeFlowC1/C2 from the newest u_C samples.
    void UpdateChargeIndicators(sim::TSimState& state, const sim::TTraces& traces);
    void UpdateTransistorHighlights(const sim::TSimState& state);
    void UpdateMeterNeedles(const sim::TTraces& traces);
    void SetMeterNeedles(TNeedlePosition position);
    // Bars empty, highlights hidden, needles at rest.
    void ResetIndicators();
    void HidePolarityMarks();
};

} // namespace view
