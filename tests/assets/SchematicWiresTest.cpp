// The schematic's wires, leads and junctions lie on the pixels that the current-flow strips,
// the patches and the indicators are placed against.
#include "SchematicPicture.h"

#include <gtest/gtest.h>

namespace {

using probe::Schematic;
using probe::TArea;

constexpr TArea BlackWires[] = {
    {"top rail", 191, 23, 590, 24},
    {"bottom rail", 191, 230, 590, 231},
    {"R1 upper lead", 191, 23, 192, 56},
    {"R1 lower lead", 191, 100, 192, 164},
    {"R1 lower lead meeting T1's collector lead", 192, 165, 192, 165},
    {"R2 upper lead", 319, 22, 320, 56},
    {"R2 lower lead", 319, 100, 320, 128},
    {"R3 upper lead", 381, 22, 382, 56},
    {"R3 lower lead", 381, 100, 382, 128},
    {"R4 upper lead", 508, 22, 509, 56},
    {"R4 lower lead", 508, 100, 509, 165},
    {"middle wire R1 to C2", 190, 126, 252, 127},
    {"middle wire C2 to R2", 260, 126, 321, 127},
    {"middle wire R3 to C1", 380, 126, 443, 127},
    {"middle wire C1 to the arrow tip", 451, 126, 595, 127},
    {"T1 base wire, upper row", 208, 181, 328, 181},
    {"T1 base wire, lower row", 208, 182, 327, 182},
    {"T2 base wire, upper row", 373, 181, 492, 181},
    {"T2 base wire, lower row", 374, 182, 492, 182},
    {"T1 emitter wire", 192, 199, 193, 232},
    {"T1 emitter wire from the tip", 193, 195, 193, 232},
    {"T2 emitter wire", 507, 199, 508, 242},
    {"T2 emitter wire from the tip", 507, 195, 507, 242},
    {"left meter upper wire, along", 148, 127, 189, 127},
    {"left meter upper wire, down", 148, 127, 148, 160},
    {"left meter lower wire, down", 148, 203, 148, 230},
    {"left meter lower wire, along", 148, 230, 190, 230},
    {"right meter upper wire", 553, 125, 553, 159},
    {"right meter lower wire", 553, 202, 553, 232},
    {"dot top rail R2", 318, 22, 321, 25},
    {"dot top rail R3", 380, 22, 383, 25},
    {"dot top rail R4", 507, 22, 510, 25},
    {"dot middle wire R1", 190, 125, 193, 128},
    {"dot middle wire R2", 318, 125, 321, 128},
    {"dot middle wire R3", 380, 125, 383, 128},
    {"dot middle wire R4", 507, 125, 510, 128},
    {"dot middle wire right meter", 552, 125, 554, 128},
    {"dot bottom rail T1", 191, 229, 194, 232},
    {"dot bottom rail T2", 506, 229, 509, 232},
    {"dot bottom rail right meter", 552, 229, 554, 232},
};

TEST(SchematicWires, AreBlackOnTheirRowsAndColumns) {
    for (const TArea& wire : BlackWires)
        EXPECT_TRUE(Schematic().AllBlack(wire));
}

// The strips of the current flow touch their wires on the lower or the right side, so the
// row below each horizontal wire and the column right of each vertical lead stay white
// between the junctions that cross them.
constexpr TArea StripSides[] = {
    {"below the top rail, R1 to R2", 193, 25, 317, 25},
    {"below the top rail, R2 to R3", 322, 25, 379, 25},
    {"below the top rail, R3 to R4", 384, 25, 506, 25},
    {"below the top rail, R4 to the terminal", 511, 25, 589, 25},
    {"below the middle wire, R1 to C2", 194, 128, 248, 128},
    {"below the middle wire, C2 to R2", 264, 128, 317, 128},
    {"below the middle wire, R3 to C1", 384, 128, 439, 128},
    {"below the middle wire, C1 to R4", 455, 128, 506, 128},
    {"below the middle wire, R4 to the right meter", 511, 128, 551, 128},
    {"below the middle wire, right meter to the arrow", 555, 128, 586, 128},
    {"below T1's base wire", 221, 183, 327, 183},
    {"below T2's base wire", 374, 183, 479, 183},
    {"below the bottom rail, T1 to T2", 195, 232, 505, 232},
    {"below the bottom rail, T2 to the right meter", 510, 232, 551, 232},
    {"below the bottom rail, right meter to the terminal", 555, 232, 589, 232},
    {"right of R1's upper lead", 193, 25, 193, 54},
    {"right of R1's lower lead", 193, 102, 193, 124},
    {"right of R1's lead down to T1's circle", 193, 129, 193, 160},
    {"right of R2's upper lead", 321, 26, 321, 54},
    {"right of R2's lower lead", 321, 102, 321, 124},
    {"right of R3's upper lead", 383, 26, 383, 54},
    {"right of R3's lower lead", 383, 102, 383, 124},
    {"right of R4's upper lead", 510, 26, 510, 54},
    {"right of R4's lower lead", 510, 102, 510, 124},
    {"right of R4's lead down to T2's circle", 510, 129, 510, 160},
    {"right of T1's emitter wire below the circle", 194, 203, 194, 228},
    {"right of T2's emitter wire below the circle", 509, 203, 509, 228},
    {"right of T2's emitter wire below the rail", 509, 233, 509, 242},
};

TEST(SchematicWires, LeaveTheStripSidesWhite) {
    for (const TArea& side : StripSides)
        EXPECT_TRUE(Schematic().AllWhite(side));
}

// The rails are exactly two rows: the rows above them are white too, apart from the leads
// and dots that join them.
TEST(SchematicWires, RailsAreTwoRowsThick) {
    const TArea aboveTop{"above the top rail", 193, 22, 589, 22};
    const TArea topJoins[] = {
        {"R2", 318, 22, 321, 22}, {"R3", 380, 22, 383, 22}, {"R4", 507, 22, 510, 22}};
    EXPECT_TRUE(Schematic().WhiteExcept(aboveTop, topJoins));
    const TArea aboveBottom{"above the bottom rail", 195, 229, 589, 229};
    const TArea bottomJoins[] = {{"T2 emitter", 506, 229, 509, 229},
                                 {"right meter", 552, 229, 554, 229}};
    EXPECT_TRUE(Schematic().WhiteExcept(aboveBottom, bottomJoins));
}

struct TDiagonal {
    const char* Name;
    int Slope;  // +1 down to the right, -1 down to the left
    int Offset; // the first black column of row y is Slope * y + Offset
};

constexpr TDiagonal Diagonals[] = {{"from R2's node to T2's base", 1, 192},
                                   {"from R3's node to T1's base", -1, 507}};

bool InOtherDiagonal(const TDiagonal& self, int x, int y) {
    for (const TDiagonal& d : Diagonals) {
        const int first = d.Slope * y + d.Offset;
        if (&d != &self && x >= first && x <= first + 2) return true;
    }
    return false;
}

// Each diagonal is three columns wide in every row from the middle wire's dots down to the
// base wires, with white on both sides except where the other one crosses it.
TEST(SchematicWires, DiagonalsHoldThreeColumnsInEveryRow) {
    for (const TDiagonal& d : Diagonals) {
        for (int y = 129; y <= 180; ++y) {
            const int first = d.Slope * y + d.Offset;
            EXPECT_TRUE(Schematic().AllBlack({d.Name, first, y, first + 2, y}));
            for (const int beside : {first - 1, first + 3}) {
                if (InOtherDiagonal(d, beside, y)) continue;
                EXPECT_TRUE(Schematic().AllWhite({d.Name, beside, y, beside, y}));
            }
        }
    }
}

// Where the diagonals meet the base wires: R2's diagonal ends on T2's wire, which begins at
// x 373; R3's on T1's wire, which ends at x 328.
TEST(SchematicWires, DiagonalsMeetTheBaseWiresAtTheirEnds) {
    EXPECT_TRUE(Schematic().AllBlack({"foot of R2's diagonal", 372, 180, 374, 180}));
    EXPECT_TRUE(Schematic().AllWhite({"left of T2's base wire", 372, 181, 372, 182}));
    EXPECT_TRUE(Schematic().AllBlack({"foot of R3's diagonal", 327, 180, 329, 180}));
    EXPECT_TRUE(Schematic().AllWhite({"right of T1's base wire", 329, 181, 329, 182}));
}

// Below the base wires around the crossing the white patch Image76 lies over the schematic.
TEST(SchematicWires, AreaBelowTheCrossingIsWhite) {
    EXPECT_TRUE(Schematic().AllWhite({"below the crossing", 312, 185, 391, 209}));
}

} // namespace
