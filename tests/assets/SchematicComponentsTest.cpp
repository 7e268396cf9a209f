// The components of the schematic: the outlines the indicators sit in and the symbols that
// make the circuit read as a schematic.
#include "SchematicPicture.h"

#include <gtest/gtest.h>

namespace {

using probe::Schematic;
using probe::TArea;

// The bounds are the outer edges, both inclusive: R1 is 16 columns wide (184 to 199) and 47 rows
// high (55 to 101).
constexpr TArea Resistors[] = {{"R1", 184, 55, 199, 101},
                               {"R2", 312, 55, 327, 101},
                               {"R3", 374, 55, 389, 101},
                               {"R4", 501, 55, 516, 101}};

TEST(SchematicComponents, ResistorsAreTwoPixelOutlinesWhiteInside) {
    for (const TArea& r : Resistors) {
        // The four black strips are each two pixels thick and overlap at the corners, so a gap in
        // a corner fails two of them.
        EXPECT_TRUE(Schematic().AllBlack({r.Name, r.X0, r.Y0, r.X1, r.Y0 + 1}));
        EXPECT_TRUE(Schematic().AllBlack({r.Name, r.X0, r.Y1 - 1, r.X1, r.Y1}));
        EXPECT_TRUE(Schematic().AllBlack({r.Name, r.X0, r.Y0, r.X0 + 1, r.Y1}));
        EXPECT_TRUE(Schematic().AllBlack({r.Name, r.X1 - 1, r.Y0, r.X1, r.Y1}));
        // Stepping in by two leaves the inside; for R1 that is columns 186 to 197 and rows 57 to
        // 99.
        EXPECT_TRUE(Schematic().AllWhite({r.Name, r.X0 + 2, r.Y0 + 2, r.X1 - 2, r.Y1 - 2}));
        // Only the columns left and right of the outline must be white. The rows above and below
        // are not tested, because the leads join the resistor there.
        EXPECT_TRUE(Schematic().AllWhite({r.Name, r.X0 - 1, r.Y0, r.X0 - 1, r.Y1}));
        EXPECT_TRUE(Schematic().AllWhite({r.Name, r.X1 + 1, r.Y0, r.X1 + 1, r.Y1}));
    }
}

// Each plate is four columns wide and 30 rows high, counting the narrower end rows.
constexpr TArea Plates[] = {{"C2 left plate", 249, 112, 252, 141},
                            {"C2 right plate", 260, 112, 263, 141},
                            {"C1 left plate", 440, 112, 443, 141},
                            {"C1 right plate", 451, 112, 454, 141}};

TEST(SchematicComponents, CapacitorPlatesHaveNarrowerEnds) {
    for (const TArea& p : Plates) {
        EXPECT_TRUE(Schematic().AllBlack({p.Name, p.X0, p.Y0 + 1, p.X1, p.Y1 - 1}));
        // In the first and last row only the two middle columns are black. For C2's left plate
        // these are 250 and 251, with 249 and 252 white.
        for (const int row : {p.Y0, p.Y1}) {
            EXPECT_TRUE(Schematic().AllBlack({p.Name, p.X0 + 1, row, p.X0 + 2, row}));
            EXPECT_TRUE(Schematic().AllWhite({p.Name, p.X0, row, p.X0, row}));
            EXPECT_TRUE(Schematic().AllWhite({p.Name, p.X1, row, p.X1, row}));
        }
    }
}

// The charge bars grow in the gaps from the plates' bottom row; the polarity marks stand
// beside the plates.
TEST(SchematicComponents, SpaceForTheChargeIndicatorsIsWhite) {
    // The gaps fill exactly the columns between two plates: C2's plates end at 252 and start again
    // at 260, which leaves 253 to 259.
    constexpr TArea spaces[] = {
        {"C2 gap", 253, 112, 259, 141},           {"C1 gap", 444, 112, 450, 141},
        {"below C2", 249, 142, 263, 142},         {"below C1", 440, 142, 454, 142},
        {"C2 left mark", 238, 104, 247, 113},     {"C2 right mark", 264, 104, 273, 113},
        {"C1 left mark", 430, 104, 439, 113},     {"C1 right mark", 456, 104, 465, 113},
        {"above the C2 gap", 253, 109, 259, 111}, {"above the C1 gap", 444, 109, 450, 111},
    };
    for (const TArea& space : spaces)
        EXPECT_TRUE(Schematic().AllWhite(space));
}

struct TTransistor {
    const char* Name;
    TArea Circle;
    TArea BaseBar;
    // The leads are diagonals, so one slope and one offset give the start column for any row. T1's
    // collector starts at 165 + 27 = 192 in row 165 and at 204 in row 177.
    int CollectorSlope, CollectorOffset; // row y of the collector lead starts at
    int EmitterSlope, EmitterOffset;     // Slope * y + Offset, three columns wide
    TArea Tip;
    TArea UpwardStroke;
    // The stroke points right in T1 and left in T2, so the column past its end is one higher for
    // T1 (202 after 201) and one lower for T2 (498 after 499).
    int SidewaysEnd, SidewaysBeyond; // the sideways stroke's last column and the one past it
    TArea InsideRow;                 // white inside the circle on the base wire's row
    TArea Wires[3];                  // where the wires leave the circle's box
    TArea Labels[2];                 // lettering that reaches beside the box's corners
};

// Apart from the labels, T2 is T1 mirrored by x to 700 - x, with the rows unchanged: the base bar
// at 208 to 210 becomes 490 to 492, and the slopes change sign. Moving one transistor's symbol
// alone breaks this symmetry.
constexpr TTransistor Transistors[] = {
    {"T1",
     {"T1 circle", 180, 161, 220, 202},
     {"T1 base bar", 208, 170, 210, 193},
     1,
     27,
     -1,
     390,
     {"T1 arrow tip", 193, 197, 194, 198},
     {"T1 upward stroke", 194, 190, 195, 195},
     201,
     202,
     {"T1 inside", 182, 181, 207, 181},
     {{"R1 lead", 191, 160, 192, 160},
      {"T1 emitter wire", 192, 203, 193, 203},
      {"T1 base wire", 221, 181, 221, 182}},
     {{"T1 subscript", 218, 155, 221, 162}, {"left meter Ucc", 162, 156, 179, 165}}},
    {"T2",
     {"T2 circle", 480, 161, 520, 202},
     {"T2 base bar", 490, 170, 492, 193},
     -1,
     671,
     1,
     308,
     {"T2 arrow tip", 506, 197, 507, 198},
     {"T2 upward stroke", 505, 190, 506, 195},
     499,
     498,
     {"T2 inside", 493, 181, 518, 181},
     {{"R4 lead", 508, 160, 509, 160},
      {"T2 emitter wire", 507, 203, 508, 203},
      {"T2 base wire", 479, 181, 479, 182}},
     {{"T2 subscript", 480, 155, 484, 162}, {"T2 letter", 475, 149, 480, 158}}},
};

// The outline touches all four sides of the 41 x 42 box that the highlight covers, and
// nothing but the wires (and the lettering beside a corner) reaches past the box.
TEST(SchematicComponents, TransistorCirclesFillTheirBoxesExactly) {
    for (const TTransistor& t : Transistors) {
        const TArea& c = t.Circle;
        // A round outline touches each side of its box in only part of that side, so one black
        // pixel per side is enough. Together with the white frame below, this fixes the circle's
        // size: a smaller one misses a side and a larger one marks the frame.
        EXPECT_TRUE(Schematic().AnyBlack({c.Name, c.X0, c.Y0, c.X1, c.Y0})) << c.Name;
        EXPECT_TRUE(Schematic().AnyBlack({c.Name, c.X0, c.Y1, c.X1, c.Y1})) << c.Name;
        EXPECT_TRUE(Schematic().AnyBlack({c.Name, c.X0, c.Y0, c.X0, c.Y1})) << c.Name;
        EXPECT_TRUE(Schematic().AnyBlack({c.Name, c.X1, c.Y0, c.X1, c.Y1})) << c.Name;
        for (const TArea& wire : t.Wires)
            EXPECT_TRUE(Schematic().AllBlack(wire));
        // The frame is the ring one pixel outside the box. Its top and bottom rows include the
        // corners, so the two side columns leave them out.
        const TArea frame[] = {{c.Name, c.X0 - 1, c.Y0 - 1, c.X1 + 1, c.Y0 - 1},
                               {c.Name, c.X0 - 1, c.Y1 + 1, c.X1 + 1, c.Y1 + 1},
                               {c.Name, c.X0 - 1, c.Y0, c.X0 - 1, c.Y1},
                               {c.Name, c.X1 + 1, c.Y0, c.X1 + 1, c.Y1}};
        // WhiteExcept takes one contiguous span, so the wires and labels are copied into a single
        // array. The wires were required to be black just before, so their exemption can't hide a
        // missing wire.
        const TArea passing[] = {t.Wires[0], t.Wires[1], t.Wires[2], t.Labels[0], t.Labels[1]};
        for (const TArea& side : frame)
            EXPECT_TRUE(Schematic().WhiteExcept(side, passing));
        EXPECT_TRUE(Schematic().AllWhite(t.InsideRow));
    }
}

TEST(SchematicComponents, TransistorSymbolsLieOnTheirColumns) {
    for (const TTransistor& t : Transistors) {
        EXPECT_TRUE(Schematic().AllBlack(t.BaseBar));
        // T2's collector runs the other way: it starts at 671 - 165 = 506 in row 165 and at 494 in
        // row 177, and each row must have three black columns.
        for (int y = 165; y <= 177; ++y) {
            const int x = t.CollectorSlope * y + t.CollectorOffset;
            EXPECT_TRUE(Schematic().AllBlack({t.Name, x, y, x + 2, y})) << "collector";
        }
        // The emitter spreads away from the base bar going down: T1 starts at 390 - 186 = 204 in
        // row 186 and at 196 in row 194, T2 at 494 and 502.
        for (int y = 186; y <= 194; ++y) {
            const int x = t.EmitterSlope * y + t.EmitterOffset;
            EXPECT_TRUE(Schematic().AllBlack({t.Name, x, y, x + 2, y})) << "emitter";
        }
        EXPECT_TRUE(Schematic().AllBlack(t.Tip));
        EXPECT_TRUE(Schematic().AllBlack(t.UpwardStroke));
        // The stroke's end may be black in any of rows 195 to 198. The next column must be white
        // from 194 to 199, one row more on either side, so the stroke can't run on at a slant.
        EXPECT_TRUE(Schematic().AnyBlack({t.Name, t.SidewaysEnd, 195, t.SidewaysEnd, 198}));
        EXPECT_TRUE(Schematic().AllWhite({t.Name, t.SidewaysBeyond, 194, t.SidewaysBeyond, 199}));
    }
}

struct TMeter {
    TArea Circle;
    int WireColumn;
    TArea Centre; // where the needles swing
    ui::TPoint MarkEnds[4];
};

// The right meter is the left one moved 405 columns right and one row up, in every entry: the wire
// column 148 becomes 553 and the mark end 133, 173 becomes 538, 172.
constexpr TMeter Meters[] = {
    {{"left meter", 127, 161, 168, 202},
     148,
     {"left meter centre", 137, 176, 158, 196},
     {{127, 166}, {133, 173}, {168, 166}, {162, 173}}},
    {{"right meter", 532, 160, 573, 201},
     553,
     {"right meter centre", 542, 175, 563, 195},
     {{532, 165}, {538, 172}, {573, 165}, {567, 172}}},
};

TEST(SchematicComponents, MeterCirclesMeetTheirWiresAndCarryTheirMarks) {
    for (const TMeter& m : Meters) {
        const TArea& c = m.Circle;
        EXPECT_TRUE(Schematic().AnyBlack({c.Name, c.X0, c.Y0, c.X0, c.Y1})) << c.Name;
        EXPECT_TRUE(Schematic().AnyBlack({c.Name, c.X1, c.Y0, c.X1, c.Y1})) << c.Name;
        const int w = m.WireColumn;
        // Three rows are tested at each end: the one outside the circle, its edge and the one
        // inside. For the left meter these are rows 160 to 162 and 201 to 203 of column 148, so no
        // gap can open between wire and circle.
        EXPECT_TRUE(Schematic().AllBlack({c.Name, w, c.Y0 - 1, w, c.Y0 + 1}));
        EXPECT_TRUE(Schematic().AllBlack({c.Name, w, c.Y1 - 1, w, c.Y1 + 1}));
        EXPECT_TRUE(Schematic().AllWhite(m.Centre));
        for (const ui::TPoint& p : m.MarkEnds)
            EXPECT_TRUE(Schematic().AllBlack({c.Name, p.X, p.Y, p.X, p.Y}));
    }
}

// Each ring is five columns wide and six rows high.
constexpr TArea Terminals[] = {{"top terminal", 590, 21, 594, 26},
                               {"bottom terminal", 590, 228, 594, 233}};

TEST(SchematicComponents, TerminalRingsAreOpenWithWhiteCentres) {
    for (const TArea& t : Terminals) {
        EXPECT_TRUE(Schematic().AnyBlack({t.Name, t.X0, t.Y0, t.X1, t.Y0}));
        EXPECT_TRUE(Schematic().AnyBlack({t.Name, t.X0, t.Y1, t.X1, t.Y1}));
        // Only the two middle rows of each side must be black, rows 23 and 24 for the top
        // terminal, which leaves the ring's corners free to be rounded.
        EXPECT_TRUE(Schematic().AllBlack({t.Name, t.X0, t.Y0 + 2, t.X0, t.Y1 - 2}));
        EXPECT_TRUE(Schematic().AllBlack({t.Name, t.X1, t.Y0 + 2, t.X1, t.Y1 - 2}));
        EXPECT_TRUE(Schematic().AllWhite({t.Name, t.X0 + 1, t.Y0 + 2, t.X0 + 2, t.Y0 + 3}));
        // The white column is tested on the right only, because the rails reach the rings from the
        // left.
        EXPECT_TRUE(Schematic().AllWhite({t.Name, t.X1 + 1, t.Y0 - 1, t.X1 + 1, t.Y1 + 1}));
    }
}

TEST(SchematicComponents, OutputArrowEndsTheMiddleWire) {
    EXPECT_TRUE(Schematic().AllBlack({"arrow tip", 595, 126, 595, 127}));
    EXPECT_TRUE(Schematic().AllWhite({"beyond the tip", 596, 120, 597, 133}));
    EXPECT_TRUE(Schematic().AnyBlack({"upper barb", 587, 123, 588, 123}));
    EXPECT_TRUE(Schematic().AnyBlack({"lower barb", 587, 130, 588, 130}));
    EXPECT_TRUE(Schematic().AllWhite({"above the barbs", 585, 122, 597, 122}));
    EXPECT_TRUE(Schematic().AllWhite({"below the barbs", 585, 131, 597, 131}));
    // In column 586 only the wire's two rows may be dark, so the barbs can start no further left
    // than 587.
    const TArea wire[] = {{"middle wire", 586, 126, 586, 127}};
    EXPECT_TRUE(Schematic().WhiteExcept({"behind the barbs", 586, 120, 586, 133}, wire));
}

TEST(SchematicComponents, GroundSymbolHangsBelowT2sEmitter) {
    // The middle row spans 500 to 515 and the full three rows only 501 to 514, so the bar is a 16
    // by 3 block that lacks just its four corner pixels.
    EXPECT_TRUE(Schematic().AllBlack({"ground bar", 500, 244, 515, 244}));
    EXPECT_TRUE(Schematic().AllBlack({"ground bar", 501, 243, 514, 245}));
    for (const ui::TPoint corner : {ui::TPoint{500, 243}, {515, 243}, {500, 245}, {515, 245}})
        EXPECT_TRUE(
            Schematic().AllWhite({"ground corner", corner.X, corner.Y, corner.X, corner.Y}));
    EXPECT_TRUE(Schematic().AllWhite({"below the ground bar", 499, 246, 516, 246}));
}

} // namespace
