#include "view/Indicators.h"

namespace view {

// Empty hooks until the indicators land.
TIndicators::TIndicators(const TImageLookup&) {}
void TIndicators::UpdateChargeIndicators(sim::TSimState&, const sim::TTraces&) {}
void TIndicators::UpdateTransistorHighlights(const sim::TSimState&) {}
void TIndicators::UpdateMeterNeedles(const sim::TTraces&) {}
void TIndicators::SetMeterNeedles(TNeedlePosition) {}
void TIndicators::ResetIndicators() {}
void TIndicators::HidePolarityMarks() {}

} // namespace view
