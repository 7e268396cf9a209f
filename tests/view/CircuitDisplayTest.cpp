// The display's updates of a tick run in a fixed order: the charge bars, the flow widths, the
// highlights, the diagonal strips, the needles, the dash phase and last the plots.
#include "view/CircuitDisplay.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using view::TDisplayStep;

TEST(CircuitDisplay, ShowsATickInTheDesignOrder) {
    constexpr std::array<TDisplayStep, 7> order{TDisplayStep::ChargeIndicators,
                                                TDisplayStep::FlowWidths,
                                                TDisplayStep::TransistorHighlights,
                                                TDisplayStep::DiagonalVisibility,
                                                TDisplayStep::MeterNeedles,
                                                TDisplayStep::FlowPhase,
                                                TDisplayStep::Plots};
    EXPECT_EQ(view::TCircuitDisplay::TickSteps, order);
}

} // namespace
