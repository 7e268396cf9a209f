// The display of the running circuit: the 31 current-flow strips, the component indicators and
// the six plots, shown from the model's state and traces. The model's tick runs first and
// whole; the display then shows its result, and START, STOP and a new circuit value show theirs.
// What the display keeps between ticks of its own is TDisplayMemory alone, so a moment saved
// with the model's state and traces is shown again exactly.
#pragma once

#include "sim/SimState.h"
#include "sim/Trace.h"
#include "ui/Form.h"
#include "ui/PaintBox.h"
#include "view/ControlLookup.h"
#include "view/FlowStrips.h"
#include "view/Indicators.h"
#include "view/PlotScroll.h"

#include <array>
#include <cstdint>

namespace view {

// What a tick's picture depends on besides the model's state and traces.
struct TDisplayMemory {
    THighlights Highlights;
    bool operator==(const TDisplayMemory&) const = default;
};

// The updates that a tick shows, in the order they run.
enum class TDisplayStep {
    ChargeIndicators,
    FlowWidths,
    TransistorHighlights,
    DiagonalVisibility,
    MeterNeedles,
    FlowPhase,
    Plots,
};

class TCircuitDisplay {
public:
    static constexpr std::array<TDisplayStep, 7> TickSteps{TDisplayStep::ChargeIndicators,
                                                           TDisplayStep::FlowWidths,
                                                           TDisplayStep::TransistorHighlights,
                                                           TDisplayStep::DiagonalVisibility,
                                                           TDisplayStep::MeterNeedles,
                                                           TDisplayStep::FlowPhase,
                                                           TDisplayStep::Plots};

    // The plots PaintBox1 to PaintBox6 draw the traces of sim::TraceTable in its order; the
    // display shows those traces and no others.
    TCircuitDisplay(ui::TForm& form, const TImageLookup& images,
                    const std::array<ui::TPaintBox*, sim::TraceCount>& plotBoxes,
                    const sim::TTraces& traces);

    // The state after a tick of the model.
    void ShowTick(const sim::TSimState& state, const sim::TTraces& traces);
    // START: the state of the start condition, with the strips shown and the needles midway.
    void ShowStart(const sim::TSimState& state);
    // STOP: the schematic's overlays go; the plots keep their lines.
    void ShowStopped();
    // A new circuit value stops the run; the polarity marks stay as they were.
    void ShowParameterChange();
    // A moment saved during a run, shown again as its tick showed it.
    void ShowMoment(const sim::TSimState& state, const sim::TTraces& traces,
                    const TDisplayMemory& memory);

    TDisplayMemory Memory() const { return {indicators_.Highlights()}; }

    // The compositor composes the frame's area r (see TPlotScroll::Damaged).
    void Damaged(const ui::TRect& r) { plots_.Damaged(r); }
    // How many of the plots' repaints moved their pixels instead of drawing the lines afresh.
    std::int64_t PlotsMoved() const { return plots_.Moves(); }

private:
    void Run(TDisplayStep step, const sim::TSimState& state, const sim::TTraces& traces);

    const sim::TTraces& traces_;
    TFlowStrips strips_;
    TIndicators indicators_;
    TPlotScroll plots_;
};

} // namespace view
