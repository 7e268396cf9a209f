// The dash pictures of the current-flow strips: the straight ones hold 97 dashes of 8 px with
// gaps of 8 px, the same across their whole breadth; the diagonal ones hold four 45-degree
// strokes 16 px apart.
#include "assets/Pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using assets::TPictureId;

constexpr ui::TColor Azure = ui::Rgb(0, 0x80, 0xFF);

struct TDashCase {
    TPictureId Id;
    ui::TColor Color;
    bool Horizontal;
    int Length;
};

// A run of one colour along the strip: where it starts and how long it is.
struct TRun {
    ui::TColor Color;
    int Start;
    int Length;
    bool operator==(const TRun&) const = default;
};

std::vector<TRun> RunsAlong(const ui::TBitmap& b, bool horizontal, int across) {
    std::vector<TRun> runs;
    const int length = horizontal ? b.Width() : b.Height();
    for (int i = 0; i < length; ++i) {
        const ui::TColor c = horizontal ? b.Pixel(i, across) : b.Pixel(across, i);
        if (runs.empty() || runs.back().Color != c) runs.push_back({c, i, 0});
        ++runs.back().Length;
    }
    return runs;
}

class DashStripTest : public testing::TestWithParam<TDashCase> {
protected:
    static const assets::TPictureSet& Set() {
        static const assets::TPictureSet set = assets::BuildPictures();
        return set;
    }
};

TEST_P(DashStripTest, HoldsNinetySevenDashesOfEightPixelsThenWhite) {
    const TDashCase& c = GetParam();
    const ui::TBitmap& b = *Set().Get(c.Id);
    ASSERT_EQ(b.Width(), c.Horizontal ? c.Length : 15);
    ASSERT_EQ(b.Height(), c.Horizontal ? 15 : c.Length);

    std::vector<TRun> expected;
    for (int i = 0; i < 97; ++i) {
        expected.push_back({c.Color, 16 * i, 8});
        if (i < 96) expected.push_back({ui::clWhite, 16 * i + 8, 8});
    }
    expected.push_back({ui::clWhite, 1544, c.Length - 1544});
    for (int across = 0; across < 15; ++across) {
        EXPECT_EQ(RunsAlong(b, c.Horizontal, across), expected) << "across " << across;
    }
}

std::string DashCaseName(const testing::TestParamInfo<TDashCase>& param) {
    constexpr const char* names[] = {"HorizontalRed", "HorizontalAzure", "VerticalRed",
                                     "VerticalAzure"};
    return names[param.index];
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, DashStripTest,
    testing::Values(TDashCase{TPictureId::DashHorizontalRed, ui::clRed, true, 3000},
                    TDashCase{TPictureId::DashHorizontalAzure, Azure, true, 3000},
                    TDashCase{TPictureId::DashVerticalRed, ui::clRed, false, 1552},
                    TDashCase{TPictureId::DashVerticalAzure, Azure, false, 3000}),
    DashCaseName);

// One stroke of the diagonal picture: for each of its nine rows, the columns it covers,
// relative to the stroke's first pixel.
struct TStrokeRow {
    int Row;
    int First;
    int Last;
};
constexpr TStrokeRow Stroke[] = {{0, 0, 0}, {1, -1, 1}, {2, 0, 2}, {3, 1, 3}, {4, 2, 4},
                                 {5, 3, 5}, {6, 4, 6},  {7, 5, 7}, {8, 6, 6}};

TEST(DiagonalDashesTest, FourStrokesSixteenPixelsApartOnWhite) {
    const ui::TBitmap b = assets::DrawDiagonalDashes();
    ASSERT_EQ(b.Width(), 60);
    ASSERT_EQ(b.Height(), 60);
    ui::TBitmap expected(60, 60);
    for (int j = 0; j < 4; ++j) {
        for (const TStrokeRow& r : Stroke) {
            for (int x = r.First; x <= r.Last; ++x) {
                expected.PlotClipped(16 * j + x, 16 * j + 2 + r.Row, Azure);
            }
        }
    }
    EXPECT_EQ(b, expected);
    // The first stroke loses the one column left of the picture.
    EXPECT_EQ(b.Pixel(0, 3), Azure);
    EXPECT_EQ(b.Pixel(15, 19), Azure);
    EXPECT_EQ(b.Pixel(54, 58), Azure);
    EXPECT_EQ(b.Pixel(0, 0), ui::clWhite);
    EXPECT_EQ(b.Pixel(0, 59), ui::clWhite); // the transparent colour
}

TEST(DiagonalDashesTest, DownLeftIsTheMirrorOfDownRight) {
    const assets::TPictureSet set = assets::BuildPictures();
    const ui::TBitmap& right = *set.Get(TPictureId::DiagonalDownRight);
    const ui::TBitmap& left = *set.Get(TPictureId::DiagonalDownLeft);
    EXPECT_EQ(right, assets::DrawDiagonalDashes());
    ASSERT_EQ(left.Width(), 60);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(left.Pixel(59 - x, y), right.Pixel(x, y));
    }
    EXPECT_EQ(left.Pixel(59, 2), Azure);
    EXPECT_EQ(left.Pixel(53, 10), Azure);
}

} // namespace
