// The component indicators on the schematic: the capacitors' charge bars and plus marks, the
// highlight of the conducting transistor and the needles of the two voltmeters. They follow
// the newest samples of the traces and the model's state; the highlights alone keep something
// of their own between ticks (see THighlights).
#pragma once

#include "sim/SimState.h"
#include "sim/Trace.h"
#include "view/ControlLookup.h"

#include <array>
#include <cstdint>

namespace view {

enum class TNeedlePosition { Rest, Middle };

// Which transistors are highlighted. During the start-up transient neither collector carries
// full current and the highlights keep what they showed before, so this is the one thing the
// indicators remember from tick to tick.
struct THighlights {
    bool T1 = false;
    bool T2 = false;
    bool operator==(const THighlights&) const = default;
};

class TIndicators {
public:
    explicit TIndicators(const TImageLookup& lookup);

    // Bars and plus marks from the newest u_C samples.
    void UpdateChargeIndicators(const sim::TTraces& traces);
    void UpdateTransistorHighlights(const sim::TSimState& state);
    void UpdateMeterNeedles(const sim::TTraces& traces);
    void SetMeterNeedles(TNeedlePosition position);
    // Bars empty, highlights hidden, needles at rest.
    void ResetIndicators();
    void HidePolarityMarks();
    THighlights Highlights() const;
    void SetHighlights(const THighlights& highlights);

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
    static void UpdateCapacitor(const TCapacitor& capacitor, std::int32_t newest);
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
