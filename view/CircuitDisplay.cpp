/*
 * Shows the model's state and traces by handing each update to the strips, the indicators or the
 * plots. A tick goes through TickSteps in order, with Run choosing the call for each step. Start,
 * stop and a changed value set their looks directly and leave the plots alone. The display keeps a
 * reference to the traces and the plots keep pointers into them, so the traces must outlive it.
 */
#include "view/CircuitDisplay.h"

#include <cassert>
#include <cstddef>

namespace view {
namespace {

std::array<TPlot, TPlotScroll::Plots>
PlotsOf(const std::array<ui::TPaintBox*, sim::TraceCount>& boxes, const sim::TTraces& traces) {
    static_assert(TPlotScroll::Plots == sim::TraceCount);
    std::array<TPlot, TPlotScroll::Plots> plots{};
    // Box i gets the trace whose member pointer stands at TraceTable[i]; the plot holds that
    // trace's address, so later samples need no new call.
    for (std::size_t i = 0; i < plots.size(); ++i)
        plots[i] = {boxes[i], &(traces.*sim::TraceTable[i].Member)};
    return plots;
}

} // namespace

TCircuitDisplay::TCircuitDisplay(ui::TForm& form, const TImageLookup& images,
                                 const std::array<ui::TPaintBox*, sim::TraceCount>& plotBoxes,
                                 const sim::TTraces& traces)
    : traces_(traces), strips_(images), indicators_(images),
      plots_(form, PlotsOf(plotBoxes, traces)) {}

void TCircuitDisplay::Run(TDisplayStep step, const sim::TSimState& state,
                          const sim::TTraces& traces) {
    switch (step) {
    case TDisplayStep::ChargeIndicators:
        indicators_.UpdateChargeIndicators(traces);
        break;
    case TDisplayStep::FlowWidths:
        strips_.ApplyFlowWidths(state);
        break;
    case TDisplayStep::TransistorHighlights:
        indicators_.UpdateTransistorHighlights(state);
        break;
    case TDisplayStep::DiagonalVisibility:
        strips_.ApplyDiagonalVisibility(state);
        break;
    case TDisplayStep::MeterNeedles:
        indicators_.UpdateMeterNeedles(traces);
        break;
    case TDisplayStep::FlowPhase:
        strips_.ApplyFlowPhase(state);
        break;
    case TDisplayStep::Plots:
        plots_.Repaint();
        break;
    }
}

void TCircuitDisplay::ShowTick(const sim::TSimState& state,
                               [[maybe_unused]] const sim::TTraces& traces) {
    assert(&traces == &traces_ && "the plots draw the traces the display was made with");
    // Run gets the stored traces_, so text and plots cannot show different traces even where the
    // assert is compiled out.
    for (const TDisplayStep step : TickSteps)
        Run(step, state, traces_);
}

// The diagonal strips show here whatever their base currents are; the first tick's
// DiagonalVisibility step corrects them.
void TCircuitDisplay::ShowStart(const sim::TSimState& state) {
    strips_.ApplyFlowWidths(state);
    strips_.ApplyFlowPhase(state);
    strips_.ShowFlowStrips(true);
    indicators_.SetMeterNeedles(TNeedlePosition::Middle);
}

void TCircuitDisplay::ShowStopped() {
    strips_.ShowFlowStrips(false);
    // ResetIndicators leaves the polarity marks alone, so they are hidden separately.
    indicators_.HidePolarityMarks();
    indicators_.ResetIndicators();
}

void TCircuitDisplay::ShowParameterChange() {
    indicators_.ResetIndicators();
    strips_.ShowFlowStrips(false);
}

void TCircuitDisplay::ShowMoment(const sim::TSimState& state, const sim::TTraces& traces,
                                 const TDisplayMemory& memory) {
    // Every strip shows while the circuit runs, the diagonal ones as their base currents say;
    // the needles' in-between pictures are never shown.
    strips_.ShowFlowStrips(true);
    // This also hides the Low and High pictures, which a tick never touches; the tick below then
    // picks the needle's real place.
    indicators_.SetMeterNeedles(TNeedlePosition::Rest);
    // Must come before the tick: with neither collector at FullCurrent the tick leaves both
    // highlights as they are, and the remembered ones have to stand.
    indicators_.SetHighlights(memory.Highlights);
    ShowTick(state, traces);
}

} // namespace view
