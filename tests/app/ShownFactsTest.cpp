// What the platforms read of the window besides the pixels: which control of the focus order
// each one is, and the spin controls' ranges, as the accessibility trees name and bound them.
#include "app/astabilni_obvod.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using app::TCircuitValue;
using app::TShownControl;

TEST(ShownFacts, EveryControlOfTheFocusOrderIsKnownInTheOrderTabVisits) {
    app::TForm1 form;
    std::vector<std::optional<TShownControl>> kinds;
    for (const ui::TWinControl* control : form.FocusOrder())
        kinds.push_back(form.Facts().ControlOf(control));
    EXPECT_EQ(kinds, (std::vector<std::optional<TShownControl>>{
                         TShownControl::Start, TShownControl::R2, TShownControl::C2,
                         TShownControl::R3, TShownControl::C1, TShownControl::SlowMotion}));
    EXPECT_EQ(form.Facts().ControlOf(nullptr), std::nullopt);
    EXPECT_EQ(form.Facts().ControlOf(form.Label20), std::nullopt);
    EXPECT_EQ(form.Facts().ControlOf(form.Panel1), std::nullopt);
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
