// The pictures of the component indicators: charge bar, plus mark, the transistor highlight cut
// from the schematic, and the five needle pictures of a voltmeter.
#include "assets/Pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using assets::TNeedle;

constexpr ui::TColor LightYellow = ui::Rgb(0xFF, 0xFF, 0x80);
constexpr ui::TColor NearWhite = ui::Rgb(250, 250, 250);

TEST(ChargeBarTest, SevenByTwentyEightAllRed) {
    EXPECT_EQ(assets::DrawChargeBar(), ui::TBitmap(7, 28, ui::clRed));
}

TEST(PlusMarkTest, BlackPlusOfTwoRowsAndTwoColumnsOnWhite) {
    const ui::TBitmap b = assets::DrawPlusMark();
    ASSERT_EQ(b.Width(), 10);
    ASSERT_EQ(b.Height(), 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool onPlus = y == 4 || y == 5 || x == 4 || x == 5;
            EXPECT_EQ(b.Pixel(x, y), onPlus ? ui::clBlack : ui::clWhite) << x << "," << y;
        }
    }
}

// A schematic fixture: white, with T1's circle drawn as a 2-px ring inset by `inset` px from
// its box x 180-220, y 161-202 (window coordinates; the schematic lies at (120, 8)), a base bar
// and a collector lead that split the inside, one near-white pixel inside the circle and a
// wire crossing the box's corner outside the circle.
constexpr int BoxLeft = 180 - 120;
constexpr int BoxTop = 161 - 8;

// Distance of pixel (x, y) of the box from the circle's centre, in units of the radius, for a
// circle inset by `inset` px.
double RadialDistance(int x, int y, double inset) {
    const double rx = 41 / 2.0 - inset;
    const double ry = 42 / 2.0 - inset;
    const double dx = (x + 0.5 - 41 / 2.0) / rx;
    const double dy = (y + 0.5 - 42 / 2.0) / ry;
    return std::sqrt(dx * dx + dy * dy);
}
bool OnRing(int x, int y, double inset) {
    const double r = RadialDistance(x, y, inset);
    const double inner = RadialDistance(x, y, inset + 2);
    return r <= 1.0 && inner > 1.0;
}
bool InsideRing(int x, int y, double inset) {
    return RadialDistance(x, y, inset + 2) <= 1.0;
}

ui::TBitmap SchematicWithCircle(double inset) {
    ui::TBitmap s(500, 250);
    for (int y = 0; y < 42; ++y) {
        for (int x = 0; x < 41; ++x) {
            if (OnRing(x, y, inset)) s.SetPixel(BoxLeft + x, BoxTop + y, ui::clBlack);
        }
    }
    s.FillRect(ui::TRect::FromBounds(BoxLeft + 28, BoxTop + 9, 3, 24), ui::clBlack); // base bar
    for (int y = 4; y <= 16; ++y)
        s.FillRect({BoxLeft + y + 7, BoxTop + y, BoxLeft + y + 10, BoxTop + y + 1},
                   ui::clBlack); // collector lead
    s.SetPixel(BoxLeft + 20, BoxTop + 30, NearWhite);
    s.FillRect(ui::TRect::FromBounds(BoxLeft, BoxTop, 3, 2), ui::clBlack); // outside the circle
    return s;
}

class HighlightTest : public testing::TestWithParam<double> {};

TEST_P(HighlightTest, WhiteInsideTheCircleTurnsLightYellowAndOutsideIsWhite) {
    const double inset = GetParam();
    const ui::TBitmap schematic = SchematicWithCircle(inset);
    const ui::TBitmap h = assets::DrawTransistorHighlight(schematic);
    ASSERT_EQ(h.Width(), 41);
    ASSERT_EQ(h.Height(), 42);
    int yellow = 0;
    for (int y = 0; y < 42; ++y) {
        for (int x = 0; x < 41; ++x) {
            const ui::TColor under = schematic.Pixel(BoxLeft + x, BoxTop + y);
            ui::TColor expected = ui::clWhite;
            if (OnRing(x, y, inset)) {
                expected = under;
            } else if (InsideRing(x, y, inset)) {
                expected = under == ui::clWhite ? LightYellow : under;
            }
            ASSERT_EQ(h.Pixel(x, y), expected) << "at " << x << "," << y;
            yellow += h.Pixel(x, y) == LightYellow;
        }
    }
    EXPECT_GT(yellow, 800); // most of the inside, on both sides of the symbol
    EXPECT_EQ(h.Pixel(20, 30), NearWhite);
    EXPECT_EQ(h.Pixel(0, 41), ui::clWhite); // the transparent colour
}

// A circle drawn right on its box, and one drawn a pixel inside it: white between the box's
// edge and the drawn circle stays white.
std::string CircleName(const testing::TestParamInfo<double>& param) {
    return param.param == 0.0 ? "OnTheBox" : "InsetByOne";
}
INSTANTIATE_TEST_SUITE_P(Circles, HighlightTest, testing::Values(0.0, 1.0), CircleName);

TEST(HighlightTest, PlainWhitePieceFillsTheCircleOfTheBox) {
    const ui::TBitmap h = assets::DrawTransistorHighlight(ui::TBitmap(500, 250));
    EXPECT_EQ(h.Pixel(20, 21), LightYellow);
    EXPECT_EQ(h.Pixel(0, 21), LightYellow);
    EXPECT_EQ(h.Pixel(40, 21), LightYellow);
    EXPECT_EQ(h.Pixel(20, 0), LightYellow);
    EXPECT_EQ(h.Pixel(20, 41), LightYellow);
    for (auto [x, y] : {std::pair{0, 0}, {40, 0}, {0, 41}, {40, 41}, {3, 3}}) {
        EXPECT_EQ(h.Pixel(x, y), ui::clWhite) << x << "," << y;
    }
}

TEST(HighlightTest, SecondTransistorShowsTheMirrorImage) {
    const assets::TPictureSet set = assets::BuildPictures();
    const ui::TBitmap& t1 = *set.Get(assets::TPictureId::HighlightT1);
    EXPECT_EQ(t1, assets::DrawTransistorHighlight(assets::DrawSchematic()));
    EXPECT_EQ(*set.Get(assets::TPictureId::HighlightT2), t1.Mirrored());
}

// The red columns of one row of a needle picture.
std::vector<int> RedColumns(const ui::TBitmap& b, int row) {
    std::vector<int> columns;
    for (int x = 0; x < b.Width(); ++x) {
        if (b.Pixel(x, row) == ui::clRed) columns.push_back(x);
    }
    return columns;
}

struct TNeedleCase {
    TNeedle Needle;
    int TipRow;
    std::vector<int> TipColumns;
    int TailRow;
    std::vector<int> TailColumns;
    // The shaft below the arrowhead: from ShaftTop down to the tail, Thickness px per row,
    // moving Step columns sideways every Rise rows up.
    int ShaftTop;
    int Thickness;
    int Step;
    int Rise;
};

class NeedleTest : public testing::TestWithParam<TNeedleCase> {};

TEST_P(NeedleTest, RedNeedleFromTailToTipOnWhite) {
    const TNeedleCase& c = GetParam();
    const ui::TBitmap b = assets::DrawNeedle(c.Needle);
    ASSERT_EQ(b.Width(), 27);
    ASSERT_EQ(b.Height(), 29);
    for (ui::TColor p : b.Pixels())
        ASSERT_TRUE(p == ui::clRed || p == ui::clWhite);
    for (int y = 0; y < c.TipRow; ++y)
        EXPECT_TRUE(RedColumns(b, y).empty()) << "row " << y;
    for (int y = c.TailRow + 1; y < 29; ++y)
        EXPECT_TRUE(RedColumns(b, y).empty()) << "row " << y;
    EXPECT_EQ(RedColumns(b, c.TipRow), c.TipColumns);
    EXPECT_EQ(RedColumns(b, c.TailRow), c.TailColumns);
    for (int y = c.ShaftTop; y <= c.TailRow; ++y) {
        const int shift = c.Step * ((c.TailRow - y) / c.Rise);
        std::vector<int> expected;
        for (int i = 0; i < c.Thickness; ++i)
            expected.push_back(c.TailColumns[0] + shift + i);
        EXPECT_EQ(RedColumns(b, y), expected) << "row " << y;
    }
    // The arrowhead is wider than the shaft.
    std::size_t widest = 0;
    for (int y = c.TipRow; y < c.ShaftTop; ++y)
        widest = std::max(widest, RedColumns(b, y).size());
    EXPECT_GE(widest, static_cast<std::size_t>(c.Thickness + 2));
}

std::string NeedleName(const testing::TestParamInfo<TNeedleCase>& param) {
    constexpr const char* names[] = {"Rest", "Low", "Middle", "High", "Full"};
    return names[static_cast<int>(param.param.Needle)];
}

INSTANTIATE_TEST_SUITE_P(
    Needles, NeedleTest,
    testing::Values(TNeedleCase{TNeedle::Rest, 5, {0, 1}, 27, {21, 22}, 11, 2, -1, 1},
                    TNeedleCase{TNeedle::Low, 2, {6}, 28, {18, 19}, 7, 2, -1, 2},
                    TNeedleCase{TNeedle::Middle, 0, {13}, 28, {13}, 4, 1, 0, 1},
                    TNeedleCase{TNeedle::High, 2, {20}, 28, {7, 8}, 7, 2, 1, 2},
                    TNeedleCase{TNeedle::Full, 5, {25, 26}, 27, {4, 5}, 11, 2, 1, 1}),
    NeedleName);

TEST(NeedleTest, UpperHalfOfTheScaleMirrorsTheLowerHalf) {
    EXPECT_EQ(assets::DrawNeedle(TNeedle::High), assets::DrawNeedle(TNeedle::Low).Mirrored());
    EXPECT_EQ(assets::DrawNeedle(TNeedle::Full), assets::DrawNeedle(TNeedle::Rest).Mirrored());
    EXPECT_EQ(assets::DrawNeedle(TNeedle::Middle), assets::DrawNeedle(TNeedle::Middle).Mirrored());
}

} // namespace
