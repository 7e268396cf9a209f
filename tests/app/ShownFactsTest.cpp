// What the platforms read of the window besides its pixels: which control of the focus order
// is which, where the readouts lie, and the spin controls' ranges.
#include "app/astabilni_obvod.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using app::TCircuitValue;
using app::TShownControl;

TEST(ShownFacts, TellsWhichControlOfTheFocusOrderIsWhich) {
    app::TForm1 form;
    std::vector<std::optional<TShownControl>> shown;
    for (const ui::TWinControl* control : form.FocusOrder())
        shown.push_back(form.Facts().ControlOf(*control));
    EXPECT_EQ(shown, (std::vector<std::optional<TShownControl>>{
                         TShownControl::StartStop, TShownControl::R2, TShownControl::C2,
                         TShownControl::R3, TShownControl::C1, TShownControl::SlowMotion}));
    // A control outside the focus order is none of them: the parameter panel behind them.
    EXPECT_EQ(form.Facts().ControlOf(*form.Panel1), std::nullopt);
    EXPECT_EQ(form.Facts().ControlOf(*form.Label20), std::nullopt);
}

// The readout of T2's half, R2·C2·ln 2, is the upper one, "10,4 s" at start.
TEST(ShownFacts, TellsWhereTheReadoutsLie) {
    app::TForm1 form;
    const ui::TRect upper = form.Facts().TauReadoutBounds(app::THalfCircuit::T2);
    const ui::TRect lower = form.Facts().TauReadoutBounds(app::THalfCircuit::T1);
    EXPECT_EQ(upper, form.Label("Label20").ClientBounds());
    EXPECT_EQ(lower, form.Label("Label31").ClientBounds());
    EXPECT_EQ(form.Label("Label20").Caption(), "10,4 s");
    EXPECT_LT(upper.Top, lower.Top);
}

TEST(ShownFacts, RangesAreThoseOfTheSpinControls) {
    app::TForm1 form;
    const struct {
        TCircuitValue Value;
        app::TValueRange Range;
    } cases[] = {
        {TCircuitValue::R2, {100, 500, 100}},
        {TCircuitValue::C2, {20, 100, 10}},
        {TCircuitValue::R3, {100, 500, 100}},
        {TCircuitValue::C1, {20, 100, 10}},
    };
    for (const auto& c : cases) {
        const app::TValueRange range = form.Facts().Range(c.Value);
        EXPECT_EQ(range.Min, c.Range.Min) << static_cast<int>(c.Value);
        EXPECT_EQ(range.Max, c.Range.Max) << static_cast<int>(c.Value);
        EXPECT_EQ(range.Increment, c.Range.Increment) << static_cast<int>(c.Value);
    }
}

} // namespace
