// The operations of the display that one tick calls at fixed points of its sequence. The
// window implements them; the model only knows when to call them.
#pragma once

namespace sim {

class ITickSteps {
public:
    virtual ~ITickSteps() = default;
    virtual void ShiftTraces() = 0;
    virtual void UpdateChargeIndicators() = 0;
    virtual void ApplyFlowWidths() = 0;
    virtual void UpdateTransistorHighlights() = 0;
    virtual void ApplyDiagonalVisibility() = 0;
    virtual void UpdateMeterNeedles() = 0;
    virtual void ApplyFlowPhase() = 0;
    virtual void RepaintTraces() = 0;
};

} // namespace sim
