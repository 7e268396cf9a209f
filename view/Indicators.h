// The component indicators on the schematic: the capacitors' charge bars and plus marks, the
// highlight of the conducting transistor and the needles of the two voltmeters. They follow
// the newest samples of the traces; the charge bars also decide the capacitor flow widths.
#pragma once

#include "sim/SimState.h"
#include "sim/Trace.h"
#include "view/ControlLookup.h"

#include <array>
#include <cstdint>

namespace view {

enum class TNeedlePosition { Rest, Middle };

// The charge bar's height for a capacitor voltage of a px (a = |Y - 41|): 24 * a / 30, rounded
// to the nearest integer, halves to even.
std::int32_t ChargeBarHeight(std::int32_t a);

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

private:
    // One capacitor: its bar and the plus marks beside its two plates.
    struct TCapacitor {
        ui::TImage* Bar;
        ui::TImage* CollectorSideMark;
        ui::TImage* BaseSideMark;
    };
    // One voltmeter's five needle pictures, from 0 to full scale.
    struct TMeter {
        ui::TImage* Rest;
        ui::TImage* Low;
        ui::TImage* Middle;
        ui::TImage* High;
        ui::TImage* Full;
    };
    static void UpdateCapacitor(const TCapacitor& capacitor, std::int32_t newest,
                                std::int32_t& chargeFlow);
    static void UpdateMeter(const TMeter& meter, std::int32_t newest);
    static void SetMeter(const TMeter& meter, TNeedlePosition position);

    TCapacitor c2_;
    TCapacitor c1_;
    ui::TImage* highlightT1_;
    ui::TImage* highlightT2_;
    TMeter leftMeter_;
    TMeter rightMeter_;
};

} // namespace view
