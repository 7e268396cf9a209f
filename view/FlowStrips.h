// The 31 current-flow strips: picture controls beside the schematic's wires that show long
// dash pictures. Their geometry is a function of the flow widths, the dash phase and the
// capacitor directions alone, recomputed from scratch at every call.
#pragma once

#include "sim/SimState.h"
#include "view/ControlLookup.h"

#include <array>

namespace view {

constexpr int FlowStripCount = 31;

class TFlowStrips {
public:
    explicit TFlowStrips(const TImageLookup& lookup);

    // Thickness of the 22 strips driven by a flow width.
    void ApplyFlowWidths(const sim::TSimState& state);
    // Near edge and length of every straight strip, position of the two diagonal ones.
    void ApplyFlowPhase(const sim::TSimState& state);
    // The diagonal strips follow the base currents.
    void ApplyDiagonalVisibility(const sim::TSimState& state);
    void ShowFlowStrips(bool visible);

private:
    std::array<ui::TImage*, FlowStripCount> strips_{};
};

} // namespace view
