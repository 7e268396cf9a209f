// The current-flow strips: thickness from the flow widths, the dash phase moving every near
// edge while the far edges stay, the capacitor strips reversing with their direction, and the
// visibility of the diagonal strips.
#include "PictureControls.h"

#include "view/FlowStripTable.h"
#include "view/FlowStrips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::kStripsAsCreated;

// Drives the strips through simulation states and compares the resulting picture bounds with
// literal tables. TFlowStrips reaches the pictures through the lookup it gets from controls, so
// controls must be declared, and thus built, first. ApplyFlowWidths sets thickness, ApplyFlowPhase
// sets the position along the wire, and the two visibility calls show or hide; most tests run one
// of them alone so that the other properties must stay as created. Strips are matched by name
// between the tables here, the created design and the strip table.
class FlowStripsTest : public testing::Test {
protected:
    TPictureControls controls{kStripsAsCreated};
    view::TFlowStrips strips{controls.Lookup()};

    static sim::TSimState State(int flowPhase, int dirC1 = -1, int dirC2 = -1) {
        sim::TSimState s;
        s.FlowPhase = flowPhase;
        s.ChargeDirC1 = dirC1;
        s.ChargeDirC2 = dirC2;
        return s;
    }
};

enum class TAxis { X, Y };

// One row of the phase geometry: the strips that share it, the axis along their wire, the far
// edge and the near edge for FlowPhase 1 to 8 (with direction +1 and -1 on capacitor wires).
struct TPhaseRow {
    // For axis X the near edge is Left and the far edge is Left + Width; for axis Y they are Top
    // and Top + Height. Near is indexed by FlowPhase - 1.
    std::vector<std::string> Names;
    TAxis Axis;
    int Far;
    std::array<int, 8> Near;
    // Stays all zero for other strips, so it must be read only after IsCapacitorStrip has said
    // yes.
    std::array<int, 8> NearReversed{}; // direction -1; only for the capacitor strips
};

const std::vector<TPhaseRow>& PhaseRows() {
    using enum TAxis;
    // Along a row the near edge moves 2 pixels per phase and jumps back 14 where the cycle wraps.
    // Image7 goes from 521 down to 509 at phase 7, then to 523 at phase 8. The wrap falls at a
    // different phase in some rows: Image24 reaches 214 at phase 6 and restarts at 200 at phase 7.
    // These 29 strips leave out the diagonal Image8 and Image9, which have a test of their own.
    static const std::vector<TPhaseRow> rows{
        {{"Image7"}, X, 590, {521, 519, 517, 515, 513, 511, 509, 523}},
        {{"Image5", "Image14"}, X, 507, {337, 335, 333, 331, 329, 327, 325, 323}},
        {{"Image1", "Image17"}, X, 319, {205, 203, 201, 199, 197, 195, 193, 207}},
        {{"Image12", "Image22"}, Y, 55, {27, 29, 31, 33, 35, 37, 39, 25}},
        {{"Image19", "Image26"}, Y, 130, {104, 106, 108, 110, 112, 114, 116, 102}},
        {{"Image18"}, Y, 161, {122, 124, 126, 128, 130, 132, 134, 136}},
        {{"Image24"}, Y, 232, {204, 206, 208, 210, 212, 214, 200, 202}},
        {{"Image10", "Image11"}, Y, 55, {26, 28, 30, 32, 34, 36, 38, 24}},
        {{"Image31"}, Y, 127, {104, 106, 108, 110, 112, 114, 116, 102}},
        {{"Image32"}, Y, 126, {112, 114, 116, 102, 104, 106, 108, 110}},
        {{"Image13", "Image15"}, Y, 55, {26, 28, 30, 32, 34, 36, 38, 24}},
        {{"Image21", "Image16"}, Y, 127, {104, 106, 108, 110, 112, 114, 116, 102}},
        {{"Image23"}, Y, 164, {122, 124, 126, 128, 130, 132, 134, 136}},
        {{"Image25"}, Y, 232, {200, 202, 204, 206, 208, 210, 212, 214}},
        {{"Image6"}, X, 507, {201, 203, 205, 207, 193, 195, 197, 199}},
        {{"Image29"}, X, 590, {512, 514, 516, 518, 520, 522, 524, 510}},
        {{"Image35"}, X, 329, {231, 229, 227, 225, 223, 221, 219, 233}},
        {{"Image37"}, X, 480, {384, 386, 388, 390, 376, 378, 380, 382}},
        {{"Image39"},
         X,
         249,
         {204, 202, 200, 198, 196, 194, 192, 206},
         {196, 198, 200, 202, 204, 206, 208, 194}},
        {{"Image20"},
         X,
         320,
         {275, 273, 271, 269, 267, 265, 263, 277},
         {267, 269, 271, 273, 275, 277, 279, 265}},
        {{"Image43"},
         X,
         439,
         {386, 388, 390, 392, 394, 396, 398, 384},
         {394, 392, 390, 388, 386, 384, 382, 396}},
        {{"Image2"},
         X,
         508,
         {457, 459, 461, 463, 465, 467, 469, 455},
         {465, 463, 461, 459, 457, 455, 453, 467}},
    };
    return rows;
}

bool IsCapacitorStrip(const std::string& name) {
    return name == "Image39" || name == "Image20" || name == "Image43" || name == "Image2";
}

// Checks both ends along the wire and also that position and thickness across it are still the
// created ones, since a phase step must not touch them.
void ExpectAlongWire(const ui::TImage& strip, const TPhaseRow& row, int nearEdge,
                     const TPictureDesign& created) {
    if (row.Axis == TAxis::X) {
        EXPECT_EQ(strip.Left(), nearEdge);
        EXPECT_EQ(strip.Left() + strip.Width(), row.Far);
        EXPECT_EQ(strip.Top(), created.Top);
        EXPECT_EQ(strip.Height(), created.Height);
    } else {
        EXPECT_EQ(strip.Top(), nearEdge);
        EXPECT_EQ(strip.Top() + strip.Height(), row.Far);
        EXPECT_EQ(strip.Left(), created.Left);
        EXPECT_EQ(strip.Width(), created.Width);
    }
}

const TPictureDesign& AsCreated(const std::string& name) {
    for (const TPictureDesign& d : kStripsAsCreated) {
        if (d.Name == name) return d;
    }
    // Throwing makes a misspelt strip name fail the test instead of comparing against an empty
    // design.
    throw std::out_of_range(name);
}

TEST_F(FlowStripsTest, NearEdgesFollowThePhaseAndFarEdgesNeverMove) {
    for (int dir : {1, -1}) {
        // The pictures are not reset between steps, so each position has to come from the phase
        // and direction alone. An update that added to the previous position would miss the jump
        // from phase 8 back to 1.
        for (int phase = 1; phase <= 8; ++phase) {
            strips.ApplyFlowPhase(State(phase, dir, dir));
            for (const TPhaseRow& row : PhaseRows()) {
                for (const std::string& name : row.Names) {
                    SCOPED_TRACE(name + " at FlowPhase " + std::to_string(phase) + ", d " +
                                 std::to_string(dir));
                    // Direction affects only the four capacitor strips; the others must give the
                    // same Near values for both values of dir.
                    const bool reversed = dir == -1 && IsCapacitorStrip(name);
                    const int nearEdge = (reversed ? row.NearReversed : row.Near)[phase - 1];
                    ExpectAlongWire(controls[name], row, nearEdge, AsCreated(name));
                }
            }
        }
    }
}

TEST_F(FlowStripsTest, NegativeOffsetsUseTheRemainderWithTheSignOfTheDividend) {
    // In C++ the remainder of a negative number is negative: (1 - 4) % 8 is -3, not 5. A helper
    // that wrapped into 0 to 7 would put some strips 16 pixels away at low phases.
    EXPECT_EQ(view::PhaseTerm(1, -4), -3);
    EXPECT_EQ(view::PhaseTerm(1, -2), -1);
    EXPECT_EQ(view::PhaseTerm(8, 0), 0);
    EXPECT_EQ(view::PhaseTerm(8, 6), 6);
    strips.ApplyFlowPhase(State(1));
    EXPECT_EQ(controls["Image18"].Top(), 122);
    // The size follows from the fixed far edge: 161 - 122 = 39 here, and 507 - 337 = 170 for
    // Image5.
    EXPECT_EQ(controls["Image18"].Height(), 39);
    EXPECT_EQ(controls["Image5"].Left(), 337);
    EXPECT_EQ(controls["Image5"].Width(), 170);
    strips.ApplyFlowPhase(State(8));
    EXPECT_EQ(controls["Image1"].Left(), 207);
    EXPECT_EQ(controls["Image1"].Width(), 112);
}

TEST_F(FlowStripsTest, EveryNearEdgeTakesEightValuesTwoPixelsApart) {
    std::map<std::string, std::set<int>> seen;
    for (int phase = 1; phase <= 8; ++phase) {
        strips.ApplyFlowPhase(State(phase));
        for (const view::TStripRow& strip : view::StripTable()) {
            const ui::TImage& s = controls[strip.Name];
            seen[std::string(strip.Name)].insert(
                strip.Kind == view::TStripKind::Vertical ? s.Top() : s.Left());
        }
    }
    // Eight different values, all an even distance from the smallest and spanning 14, can only be
    // the offsets 0, 2, 4 up to 14, so no step is skipped or doubled.
    for (const auto& [name, values] : seen) {
        ASSERT_EQ(values.size(), 8u) << name;
        EXPECT_EQ(*values.rbegin() - *values.begin(), 14) << name;
        for (int v : values)
            EXPECT_EQ((v - *values.begin()) % 2, 0) << name;
    }
}

// The two directions run the same track in opposite senses and cross at phase 3, where Image39 has
// 200 in both lists. Flipping the direction there moves nothing; at other phases it shifts the
// edge, for example 198 against 202 at phase 4.
TEST_F(FlowStripsTest, CapacitorStripsReverseWithTheirDirectionAndMeetAtPhaseThree) {
    strips.ApplyFlowPhase(State(3, 1, 1));
    EXPECT_EQ(controls["Image39"].Left(), 200);
    EXPECT_EQ(controls["Image39"].Width(), 49);
    const ui::TRect atPlus = controls["Image39"].BoundsRect();
    strips.ApplyFlowPhase(State(3, -1, -1));
    EXPECT_EQ(controls["Image39"].BoundsRect(), atPlus);

    // C2's direction flips between two ticks: the next step goes the other way at once.
    strips.ApplyFlowPhase(State(4, -1, -1));
    EXPECT_EQ(controls["Image39"].Left(), 202); // d = -1: dashes to the right
    // C1 stays at -1 while C2 turns to +1, which shows that Image39 and Image20 follow C2, and
    // Image43 and Image2 follow C1.
    strips.ApplyFlowPhase(State(5, -1, 1));
    EXPECT_EQ(controls["Image39"].Left(), 196); // d = +1: dashes to the left
    EXPECT_EQ(controls["Image20"].Left(), 267);
    EXPECT_EQ(controls["Image43"].Left(), 386); // C1 kept d = -1: to the left
    EXPECT_EQ(controls["Image2"].Left(), 457);
}

TEST_F(FlowStripsTest, DiagonalStripsMoveAsAWholeAndKeepTheirSize) {
    // Image8 slides down and to the right, its top always 193 less than its left. Image9 slides
    // down and to the left, with left + top always 449, as in 317 + 132 and 323 + 126. Both
    // coordinates must therefore change in the same step.
    const std::array<int, 8> left8{335, 321, 323, 325, 327, 329, 331, 333};
    const std::array<int, 8> left9{317, 315, 313, 311, 309, 323, 321, 319};
    const std::array<int, 8> top9{132, 134, 136, 138, 140, 126, 128, 130};
    for (int phase = 1; phase <= 8; ++phase) {
        SCOPED_TRACE(phase);
        strips.ApplyFlowPhase(State(phase));
        const std::size_t i = static_cast<std::size_t>(phase - 1);
        EXPECT_EQ(controls["Image8"].BoundsRect(),
                  ui::TRect::FromBounds(left8[i], left8[i] - 193, 64, 65));
        EXPECT_EQ(controls["Image9"].BoundsRect(),
                  ui::TRect::FromBounds(left9[i], top9[i], 81, 73));
    }
    strips.ApplyFlowPhase(State(2));
    EXPECT_EQ(controls["Image8"].BoundsRect(), ui::TRect::FromBounds(321, 128, 64, 65));
}

// Which strips each flow width drives.
struct TWidthCase {
    std::string Flow;
    // A pointer to member lets one loop set a different width field for each case.
    int sim::TSimState::*Member;
    std::vector<std::string> Heights; // horizontal strips
    std::vector<std::string> Widths;  // vertical strips
};

const std::vector<TWidthCase>& WidthCases() {
    using S = sim::TSimState;
    static const std::vector<TWidthCase> cases{
        {"CollectorFlowT1",
         &S::CollectorFlowT1,
         {"Image1", "Image5", "Image6"},
         {"Image12", "Image18", "Image19", "Image24"}},
        {"CollectorFlowT2", &S::CollectorFlowT2, {}, {"Image13", "Image21", "Image23", "Image25"}},
        {"BaseFlowT1", &S::BaseFlowT1, {"Image35"}, {}},
        {"BaseFlowT2", &S::BaseFlowT2, {"Image37"}, {}},
        {"ChargeFlowC2",
         &S::ChargeFlowC2,
         {"Image17", "Image20", "Image39"},
         {"Image22", "Image26"}},
        {"ChargeFlowC1", &S::ChargeFlowC1, {"Image2", "Image43"}, {"Image15", "Image16"}},
    };
    return cases;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(FlowStripsTest, EachFlowWidthSetsTheThicknessOfItsStripsOnly) {
    std::vector<std::string> heights, widths;
    for (const TWidthCase& c : WidthCases()) {
        heights.insert(heights.end(), c.Heights.begin(), c.Heights.end());
        widths.insert(widths.end(), c.Widths.begin(), c.Widths.end());
    }
    // The lists from all cases are pooled first, so that a strip driven by another flow can be
    // told from one that no flow drives. Of the 31 strips, 22 are driven; seven fixed ones and two
    // diagonals are not.
    ASSERT_EQ(heights.size() + widths.size(), 22u);
    for (const TWidthCase& c : WidthCases()) {
        SCOPED_TRACE(c.Flow);
        sim::TSimState s = State(1);
        s.*c.Member = 4; // every other width is 0
        strips.ApplyFlowWidths(s);
        for (const TPictureDesign& d : kStripsAsCreated) {
            const std::string name(d.Name);
            int width = d.Width, height = d.Height; // fixed and diagonal strips: as created
            // A driven strip is 4 thick if the current flow owns it and 0 otherwise, so strips set
            // to 4 by the previous case must fall back to 0. Left and Top are expected as created
            // because no phase is applied here.
            if (Contains(heights, name)) height = Contains(c.Heights, name) ? 4 : 0;
            if (Contains(widths, name)) width = Contains(c.Widths, name) ? 4 : 0;
            EXPECT_EQ(controls[name].BoundsRect(),
                      ui::TRect::FromBounds(d.Left, d.Top, width, height))
                << name;
        }
    }
}

// Zero thickness and hidden are separate states: the strip keeps its place in the cycle, so it is
// in step with the others when current returns.
TEST_F(FlowStripsTest, ThicknessZeroKeepsAStripVisibleAndMoving) {
    strips.ShowFlowStrips(true);
    sim::TSimState s = State(4);
    strips.ApplyFlowWidths(s);
    strips.ApplyFlowPhase(s);
    EXPECT_TRUE(controls["Image1"].Visible());
    EXPECT_EQ(controls["Image1"].Height(), 0);
    EXPECT_EQ(controls["Image1"].Left(), 199);
    EXPECT_EQ(controls["Image14"].Height(), 2); // the fixed azure partner still shows
}

struct TDiagonalCase {
    int BaseT1, BaseT2;
    bool Image9Visible, Image8Visible;
};

TEST_F(FlowStripsTest, DiagonalStripsFollowTheBaseCurrents) {
    // Everything is shown first, so the checks on Image35 and Image37 would catch a visibility
    // step that hid more than the diagonals.
    strips.ShowFlowStrips(true);
    // All four on/off combinations are tried, which proves that Image9 depends on BaseFlowT1 alone
    // and Image8 on BaseFlowT2 alone.
    for (const TDiagonalCase& c :
         {TDiagonalCase{2, 0, true, false}, TDiagonalCase{0, 2, false, true},
          TDiagonalCase{0, 0, false, false}, TDiagonalCase{2, 2, true, true}}) {
        sim::TSimState s = State(1);
        s.BaseFlowT1 = c.BaseT1;
        s.BaseFlowT2 = c.BaseT2;
        strips.ApplyDiagonalVisibility(s);
        EXPECT_EQ(controls["Image9"].Visible(), c.Image9Visible);
        EXPECT_EQ(controls["Image8"].Visible(), c.Image8Visible);
        EXPECT_TRUE(controls["Image35"].Visible()); // the base-line strips stay shown
        EXPECT_TRUE(controls["Image37"].Visible());
    }
}

TEST_F(FlowStripsTest, ShowFlowStripsSetsAllThirtyOneAndNothingElse) {
    // Uneven widths and a phase away from the start give the strips bounds that differ from the
    // created ones, so a show or hide that reset them would be noticed. BaseFlowT1 is not set, yet
    // Image9 must still appear.
    sim::TSimState s = State(5, 1, -1);
    s.CollectorFlowT1 = 4;
    s.BaseFlowT2 = 2;
    strips.ApplyFlowWidths(s);
    strips.ApplyFlowPhase(s);
    std::map<std::string, ui::TRect> before;
    for (const auto& [name, image] : controls.All())
        before[name] = image->BoundsRect();
    for (bool visible : {true, false, true}) {
        strips.ShowFlowStrips(visible);
        for (const auto& [name, image] : controls.All()) {
            EXPECT_EQ(image->Visible(), visible) << name; // diagonals too, whatever their base
            EXPECT_EQ(image->BoundsRect(), before[name]) << name;
        }
    }
}

TEST(FlowStripTableTest, HoldsEveryStripOnceWithItsKindAndColour) {
    std::set<std::string_view> names;
    int red = 0;
    for (const view::TStripRow& strip : view::StripTable()) {
        names.insert(strip.Name);
        red += strip.Color == view::TStripColor::Red;
        const bool diagonal = strip.Name == "Image8" || strip.Name == "Image9";
        EXPECT_EQ(strip.Kind == view::TStripKind::Diagonal, diagonal) << strip.Name;
        const TPictureDesign& d = AsCreated(std::string(strip.Name));
        // Thickness is the height of a horizontal strip and the width of a vertical one, so the
        // fixed value is compared with that side of the created picture.
        if (strip.Flow == view::TStripFlow::Fixed) {
            EXPECT_EQ(strip.FixedThickness,
                      strip.Kind == view::TStripKind::Horizontal ? d.Height : d.Width)
                << strip.Name;
        }
    }
    EXPECT_EQ(names.size(), 31u);
    EXPECT_EQ(red, 13);
}

} // namespace
