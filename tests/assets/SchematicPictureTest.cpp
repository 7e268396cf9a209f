// The schematic as a whole: its size, the area its drawing keeps to, its colours and its
// lettering, which stays in the boxes left free for it.
#include "SchematicPicture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using probe::Schematic;
using probe::TArea;

TEST(SchematicPicture, KeepsItsDrawingInsideTheVisiblePart) {
    const ui::TBitmap& b = Schematic().Bitmap();
    // With the origin at 120, 8 this size covers client columns 120 to 619 and rows 8 to 257, the
    // bounds used below. A wrong size ends the test here, before those areas are read.
    ASSERT_EQ(b.Width(), 500);
    ASSERT_EQ(b.Height(), 250);
    const TArea drawing[] = {{"drawing", 126, 21, 600, 245}};
    EXPECT_TRUE(Schematic().WhiteExcept({"whole picture", 120, 8, 619, 257}, drawing));
    // The picture's rectangle is 497 wide: its last three columns are never shown.
    EXPECT_TRUE(Schematic().AllWhite({"cut-off columns", 617, 8, 619, 257}));
}

TEST(SchematicPicture, HoldsOnlyBlackWhiteAndGrey) {
    // The assertion stops at the first wrong pixel instead of reporting up to 125,000 of them. A
    // dark pixel may have unequal channels, since black is tested by limits alone, but a lighter
    // one must be neutral.
    for (const ui::TColor c : Schematic().Bitmap().Pixels()) {
        ASSERT_TRUE(probe::IsBlack(c) || probe::IsWhite(c) || probe::IsGrey(c))
            << "RGB " << ui::RedOf(c) << ", " << ui::GreenOf(c) << ", " << ui::BlueOf(c);
    }
}

// Main letters and subscripts, each in its box.
constexpr TArea Lettering[] = {
    {"R of R1", 168, 70, 176, 79},           {"1 of R1", 177, 76, 180, 83},
    {"R of R2", 296, 70, 304, 79},           {"2 of R2", 305, 77, 309, 84},
    {"R of R3", 358, 71, 366, 80},           {"3 of R3", 367, 78, 371, 85},
    {"R of R4", 519, 71, 527, 80},           {"4 of R4", 528, 78, 533, 85},
    {"C of C2", 249, 94, 256, 103},          {"2 of C2", 255, 101, 262, 108},
    {"C of C1", 440, 95, 447, 104},          {"1 of C1", 446, 101, 452, 108},
    {"T of T1", 214, 149, 219, 158},         {"1 of T1", 218, 155, 221, 162},
    {"T of T2", 475, 149, 480, 158},         {"2 of T2", 480, 155, 484, 162},
    {"plus of +Ucc", 574, 32, 578, 36},      {"U of +Ucc", 581, 29, 589, 38},
    {"cc of +Ucc", 590, 35, 600, 40},        {"U of Uout", 572, 105, 580, 114},
    {"out of Uout", 580, 111, 596, 117},     {"left meter 0", 126, 156, 130, 163},
    {"left meter Ucc", 162, 156, 179, 165},  {"right meter 0", 532, 155, 536, 162},
    {"right meter Ucc", 567, 155, 584, 165},
};

// The test works both ways: each box must hold some grey, and each grey pixel must lie in a box.
// Smoothed edges on a wire or symbol outside the boxes therefore fail as well.
TEST(SchematicPicture, LetteringStaysInItsBoxes) {
    for (const TArea& box : Lettering)
        EXPECT_TRUE(Schematic().AnyGrey(box)) << box.Name << " has no lettering";
    const ui::TPoint o = Schematic().Origin();
    const ui::TBitmap& b = Schematic().Bitmap();
    // The loop runs in bitmap pixels while the boxes are in client pixels, so the origin is added:
    // bitmap pixel 48, 62 is client pixel 168, 70, the first corner of R1's letter.
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            if (!probe::IsGrey(b.Pixel(x, y))) continue;
            const bool inBox =
                std::any_of(std::begin(Lettering), std::end(Lettering),
                            [&](const TArea& box) { return box.Contains(x + o.X, y + o.Y); });
            EXPECT_TRUE(inBox) << "grey at (" << x + o.X << ", " << y + o.Y << ")";
        }
    }
}

} // namespace
