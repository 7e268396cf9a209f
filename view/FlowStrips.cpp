#include "view/FlowStrips.h"

namespace view {

// Empty hooks until the strip animation lands.
TFlowStrips::TFlowStrips(const TImageLookup&) {}
void TFlowStrips::ApplyFlowWidths(const sim::TSimState&) {}
void TFlowStrips::ApplyFlowPhase(const sim::TSimState&) {}
void TFlowStrips::ApplyDiagonalVisibility(const sim::TSimState&) {}
void TFlowStrips::ShowFlowStrips(bool) {}

} // namespace view
