// The component indicators: charge bars, capacitor flow widths and plus marks from the newest
// u_C samples, the highlight of the conducting transistor, and the voltmeter needles.
#include "PictureControls.h"

#include "sim/ChargeFlow.h"
#include "view/Indicators.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// The picture controls that a test changes are the very ones that the indicators work on: Lookup
// hands out references into controls. The member order therefore matters, since indicators is
// constructed from controls and must not outlive it.
class IndicatorsTest : public testing::Test {
protected:
    TPictureControls controls{testsupport::kIndicatorsAsCreated};
    view::TIndicators indicators{controls.Lookup()};
    sim::TSimState state;
    sim::TTraces traces;

    // Keeps the order in which the names are asked for, so an expected list must name its pictures
    // in that order too. A name that no control bears throws out_of_range from TPictureControls
    // instead of passing for hidden.
    std::vector<std::string> VisibleOf(std::initializer_list<const char*> names) const {
        std::vector<std::string> visible;
        for (const char* n : names) {
            if (controls[n].Visible()) visible.push_back(n);
        }
        return visible;
    }
    // The five left pictures run from rest, Image64, through the middle, Image66, to full,
    // Image68.
    std::vector<std::string> LeftNeedles() const {
        return VisibleOf({"Image64", "Image65", "Image66", "Image67", "Image68"});
    }
    // The right meter's numbers run the other way: Image73 is rest, Image71 the middle and Image69
    // full.
    std::vector<std::string> RightNeedles() const {
        return VisibleOf({"Image69", "Image70", "Image71", "Image72", "Image73"});
    }
};

TEST(ChargeLevelTest, FourFifthsOfTheVoltageRoundedToNearestOnBothSidesOfZero) {
    // The index is the distance from the zero row. For 3 the level is 2.4, rounded to 2; for 31 it
    // is 24.8, rounded to 25. Multiples of 0.8 never end in .5, so no tie has to be settled here.
    constexpr std::array<int, 32> heights{0,  1,  2,  2,  3,  4,  5,  6,  6,  7,  8,
                                          9,  10, 10, 11, 12, 13, 14, 14, 15, 16, 17,
                                          18, 18, 19, 20, 21, 22, 22, 23, 24, 25};
    for (int a = 0; a < 32; ++a) {
        EXPECT_EQ(sim::ChargeLevel(sim::ZeroChargeRow + a), heights[a]) << "a " << a;
        EXPECT_EQ(sim::ChargeLevel(sim::ZeroChargeRow - a), heights[a]) << "a " << -a;
    }
}

// One newest u_C sample and what a capacitor shows for it.
struct TChargeCase {
    int Y;
    int Height;
    // The bar grows upwards from a fixed bottom edge: Top is 141 - Height in each case, for
    // example 141 - 9 = 132 for the sample 30.
    int Top;
    // The width is 2 until the bar reaches its full height of 25, where it drops to 0.
    int Flow;
    // True for the samples below the zero row, that is with Y above 41. At exactly 41 the plus
    // stays on the collector side.
    bool BaseSidePlus;
};

constexpr TChargeCase kChargeCases[] = {
    {41, 0, 141, 2, false}, // no voltage: empty bar, collector-side plus
    {42, 1, 140, 2, true},  // 0.8 rounds to 1
    {40, 1, 140, 2, false}, // the trace's baseline after a reset
    {11, 24, 117, 2, false},
    {10, 25, 116, 0, false}, // 24.8 rounds to 25: full, the charging current stops
    {46, 4, 137, 2, true},
    {30, 9, 132, 2, false},
};

TEST_F(IndicatorsTest, ChargeBarsFlowWidthsAndPlusMarksFollowTheNewestSample) {
    // C2 and C1 see different samples in each step, so crossed wiring shows.
    const std::size_t n = std::size(kChargeCases);
    for (std::size_t i = 0; i < n; ++i) {
        const TChargeCase& c2 = kChargeCases[i];
        // C1 walks the table backwards while C2 walks it forwards: the first step pairs 41 with
        // 30, the second 42 with 46. Only the middle step, 11 with 11, gives both the same sample.
        const TChargeCase& c1 = kChargeCases[n - 1 - i];
        SCOPED_TRACE("u_C2 " + std::to_string(c2.Y) + ", u_C1 " + std::to_string(c1.Y));
        traces.TraceUC2.Newest() = c2.Y;
        traces.TraceUC1.Newest() = c1.Y;
        // No expected flow is -1, so a field that DeriveChargeFlows failed to write would show up
        // below.
        state.ChargeFlowC1 = state.ChargeFlowC2 = -1;
        sim::DeriveChargeFlows(state, traces);
        indicators.UpdateChargeIndicators(traces);

        // Only the top and the height follow the sample; the left edge and the width of 7 must
        // stay as they are.
        EXPECT_EQ(controls["Image58"].BoundsRect(),
                  ui::TRect::FromBounds(253, c2.Top, 7, c2.Height));
        EXPECT_EQ(controls["Image59"].BoundsRect(),
                  ui::TRect::FromBounds(444, c1.Top, 7, c1.Height));
        EXPECT_EQ(state.ChargeFlowC2, c2.Flow);
        EXPECT_EQ(state.ChargeFlowC1, c1.Flow);
        // One plus per capacitor: C2's collector plate is its left one, C1's its right one.
        EXPECT_EQ(VisibleOf({"Image60", "Image61"}),
                  std::vector<std::string>{c2.BaseSidePlus ? "Image61" : "Image60"});
        // The numbering is mirrored as well: the base-side plus is Image61 for C2 but Image62 for
        // C1.
        EXPECT_EQ(VisibleOf({"Image62", "Image63"}),
                  std::vector<std::string>{c1.BaseSidePlus ? "Image62" : "Image63"});
    }
}

// Collector widths in sequence and which highlight shows after each.
struct THighlightCase {
    int T1, T2;
    bool T1Shown, T2Shown;
};

TEST_F(IndicatorsTest, HighlightFollowsTheTransistorAtFullCollectorCurrent) {
    // The steps build on one another and cannot be reordered. Where neither width is 4, the
    // expected highlight is the one left by the step before: {2, 2} after {4, 0} still shows T1,
    // and {0, 2} after {0, 4} still shows T2.
    constexpr THighlightCase steps[] = {
        {2, 2, false, false}, // start-up transient: unchanged (hidden as created)
        {4, 0, true, false},  {2, 2, true, false}, // unchanged
        {0, 4, false, true},  {0, 2, false, true}, {4, 0, true, false},
        {4, 4, false, true}, // never produced by the model; the second test wins
    };
    for (const THighlightCase& c : steps) {
        state.CollectorFlowT1 = c.T1;
        state.CollectorFlowT2 = c.T2;
        indicators.UpdateTransistorHighlights(state);
        EXPECT_EQ(controls["Image27"].Visible(), c.T1Shown) << c.T1 << "," << c.T2;
        EXPECT_EQ(controls["Image28"].Visible(), c.T2Shown) << c.T1 << "," << c.T2;
    }
}

// A newest u_ce sample and the needle it shows on the left and on the right meter.
struct TNeedleCase {
    int Y;
    const char* Left;
    const char* Right;
};

TEST_F(IndicatorsTest, NeedleRestsAtThirtyEightStandsFullAtTenElseInTheMiddle) {
    // The samples 37 and 11 lie right beside the two end values and must already show the middle
    // needle. Going back to 38 after other values checks that a needle moved away is hidden again.
    constexpr TNeedleCase cases[] = {
        {38, "Image64", "Image73"}, {10, "Image68", "Image69"}, {37, "Image66", "Image71"},
        {28, "Image66", "Image71"}, {20, "Image66", "Image71"}, {11, "Image66", "Image71"},
        {38, "Image64", "Image73"}, {14, "Image66", "Image71"}, {10, "Image68", "Image69"},
    };
    const std::size_t n = std::size(cases);
    for (std::size_t i = 0; i < n; ++i) {
        traces.TraceUCE1.Newest() = cases[i].Y;
        // The right meter takes the cases from the end, so the first step has 38 on the left and
        // 10 on the right. Swapped traces would show the wrong needles.
        traces.TraceUCE2.Newest() = cases[n - 1 - i].Y;
        indicators.UpdateMeterNeedles(traces);
        EXPECT_EQ(LeftNeedles(), std::vector<std::string>{cases[i].Left}) << cases[i].Y;
        EXPECT_EQ(RightNeedles(), std::vector<std::string>{cases[n - 1 - i].Right})
            << cases[n - 1 - i].Y;
    }
}

TEST_F(IndicatorsTest, NeedleUpdateLeavesTheIntermediatePicturesAlone) {
    // Image65 and Image70 belong to neither rest, middle nor full. UpdateMeterNeedles must not
    // touch them, whereas SetMeterNeedles, called further down, has to hide them.
    controls["Image65"].SetVisible(true);
    controls["Image70"].SetVisible(true);
    traces.TraceUCE1.Newest() = 38;
    traces.TraceUCE2.Newest() = 10;
    indicators.UpdateMeterNeedles(traces);
    EXPECT_EQ(LeftNeedles(), (std::vector<std::string>{"Image64", "Image65"}));
    EXPECT_EQ(RightNeedles(), (std::vector<std::string>{"Image69", "Image70"}));
    indicators.SetMeterNeedles(view::TNeedlePosition::Rest);
    EXPECT_EQ(LeftNeedles(), std::vector<std::string>{"Image64"});
    EXPECT_EQ(RightNeedles(), std::vector<std::string>{"Image73"});
}

TEST_F(IndicatorsTest, SetMeterNeedlesLeavesExactlyOneNeedlePerMeter) {
    // Leaves several needles showing on each meter, among them both full ones, so that setting the
    // middle has real work to do on either side.
    for (const char* n : {"Image65", "Image67", "Image68", "Image69", "Image70", "Image72"}) {
        controls[n].SetVisible(true);
    }
    indicators.SetMeterNeedles(view::TNeedlePosition::Middle);
    EXPECT_EQ(LeftNeedles(), std::vector<std::string>{"Image66"});
    EXPECT_EQ(RightNeedles(), std::vector<std::string>{"Image71"});
    indicators.SetMeterNeedles(view::TNeedlePosition::Rest);
    EXPECT_EQ(LeftNeedles(), std::vector<std::string>{"Image64"});
    EXPECT_EQ(RightNeedles(), std::vector<std::string>{"Image73"});
}

TEST_F(IndicatorsTest, ResetEmptiesBarsHidesHighlightsRestsNeedlesKeepsMarks) {
    // These values move everything away from its reset state: C2's bar is full, C1's is 4 high,
    // T1's highlight shows and neither needle rests.
    traces.TraceUC2.Newest() = 10;
    traces.TraceUC1.Newest() = 46;
    traces.TraceUCE1.Newest() = 20;
    traces.TraceUCE2.Newest() = 10;
    state.CollectorFlowT1 = 4;
    indicators.UpdateChargeIndicators(traces);
    indicators.UpdateTransistorHighlights(state);
    indicators.UpdateMeterNeedles(traces);

    indicators.ResetIndicators();
    // A reset takes the height to 0 but keeps the top that the last sample gave: 116 from the
    // sample 10 here, and 137 from 46 for C1. The bars do not go back to 141.
    EXPECT_EQ(controls["Image58"].BoundsRect(), ui::TRect::FromBounds(253, 116, 7, 0));
    EXPECT_EQ(controls["Image59"].BoundsRect(), ui::TRect::FromBounds(444, 137, 7, 0));
    EXPECT_EQ(VisibleOf({"Image27", "Image28"}), std::vector<std::string>{});
    EXPECT_EQ(LeftNeedles(), std::vector<std::string>{"Image64"});
    EXPECT_EQ(RightNeedles(), std::vector<std::string>{"Image73"});
    // The marks still tell the last samples: 10 gave C2 its collector-side plus, 46 gave C1 its
    // base-side one. Hiding them takes the separate call below.
    EXPECT_EQ(VisibleOf({"Image60", "Image61", "Image62", "Image63"}),
              (std::vector<std::string>{"Image60", "Image62"}));

    indicators.HidePolarityMarks();
    EXPECT_EQ(VisibleOf({"Image60", "Image61", "Image62", "Image63"}), std::vector<std::string>{});
    EXPECT_TRUE(controls["Image58"].Visible()); // the bars stay shown, empty
    EXPECT_TRUE(controls["Image59"].Visible());
}

} // namespace
