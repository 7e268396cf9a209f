// The window's scaling to dense screens: the factor from the density, clicks mapped back to
// design pixels at the edges of a control, and the nearest-neighbour blit.
#include "platform/common/Scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using platform::TPixelFormat;
using platform::TPixelScale;
using platform::TPixelTarget;

TEST(ScaleFactorForDpi, WholeMultiplesOfTheDesignDensityFromTwoOn) {
    struct Case {
        double dpi;
        int factor;
    };
    const Case cases[] = {
        {0, 1},   {-96, 1},   {std::nan(""), 1},
        {96, 1},  {120, 1},   {144, 1},
        {187, 1}, {188.5, 2}, {191.5, 2},
        {192, 2}, {282, 2},   {288, 3},
        {384, 4}, {1e9, 8},   {std::numeric_limits<double>::infinity(), 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::ScaleFactorForDpi(c.dpi), c.factor) << "at " << c.dpi << " dpi";
}

TEST(FittingScaleFactor, StepsDownUntilTheWindowFitsTheScreen) {
    struct Case {
        int wanted, width, height, factor;
    };
    const Case cases[] = {
        {1, 1920, 1080, 1}, {2, 1920, 1440, 2}, {2, 1920, 1265, 1},
        {2, 1233, 1440, 1}, {3, 1920, 1440, 2}, {3, 1851, 1899, 3},
        {2, 1024, 768, 1},  {0, 4000, 4000, 1}, {20, 9000, 9000, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::FittingScaleFactor(c.wanted, 617, 633, c.width, c.height), c.factor)
            << "wanted " << c.wanted << " on " << c.width << " x " << c.height;
}

// UpDown2's rectangle: the pixels on its edges belong to it, their outer neighbours do not.
TEST(PixelScale, ClicksAtTheEdgesOfAControlMapOntoItsEdges) {
    const ui::TRect control{93, 42, 110, 67};
    for (int f : {1, 2, 3}) {
        const TPixelScale scale(f);
        const auto hits = [&](int x, int y) {
            const ui::TPoint p = scale.ToDesign(x, y);
            return control.Contains(p.X, p.Y);
        };
        const int left = f * control.Left, top = f * control.Top;
        const int right = f * control.Right - 1, bottom = f * control.Bottom - 1;
        EXPECT_TRUE(hits(left, top)) << "factor " << f;
        EXPECT_TRUE(hits(right, bottom)) << "factor " << f;
        EXPECT_TRUE(hits(left, bottom)) << "factor " << f;
        EXPECT_FALSE(hits(left - 1, top)) << "factor " << f;
        EXPECT_FALSE(hits(left, top - 1)) << "factor " << f;
        EXPECT_FALSE(hits(right + 1, bottom)) << "factor " << f;
        EXPECT_FALSE(hits(right, bottom + 1)) << "factor " << f;
        EXPECT_EQ(scale.ToDesign(left, top), (ui::TPoint{control.Left, control.Top}));
        EXPECT_EQ(scale.ToDesign(right, bottom),
                  (ui::TPoint{control.Right - 1, control.Bottom - 1}));
    }
}

TEST(PixelScale, PositionsOutsideTheWindowStayOutside) {
    for (int f : {1, 2, 3}) {
        const TPixelScale scale(f);
        EXPECT_EQ(scale.ToDesign(-1, -1), (ui::TPoint{-1, -1})) << "factor " << f;
        EXPECT_EQ(scale.ToDesign(-f, -f), (ui::TPoint{-1, -1})) << "factor " << f;
        EXPECT_EQ(scale.ToDesign(-f - 1, 0), (ui::TPoint{-2, 0})) << "factor " << f;
    }
}

TEST(PixelScale, DesignRectanglesCoverWholeBlocks) {
    EXPECT_EQ(TPixelScale(1).ToWindow({3, 4, 10, 12}), (ui::TRect{3, 4, 10, 12}));
    EXPECT_EQ(TPixelScale(3).ToWindow({3, 4, 10, 12}), (ui::TRect{9, 12, 30, 36}));
}

TEST(PixelFormat, PlacesEachChannelAndTheOpaqueBits) {
    EXPECT_EQ(TPixelFormat{}.Pixel(0x123456), 0x123456u);
    const TPixelFormat abgr{0, 8, 16, 0xFF000000};
    EXPECT_EQ(abgr.Pixel(0x123456), 0xFF563412u);
}

// A 32-bit target with padding at the end of each row, filled with a colour the blit never
// writes, so that any pixel outside the drawn area shows up.
class TTarget {
public:
    static constexpr std::uint32_t Untouched = 0xDEADBEEF;
    static constexpr int Padding = 3;
    TTarget(int width, int height)
        : width_(width), height_(height),
          pixels_(static_cast<std::size_t>((width + Padding) * height), Untouched) {}
    TPixelTarget View() { return {pixels_.data(), (width_ + Padding) * 4, width_, height_}; }
    std::uint32_t At(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y * (width_ + Padding) + x)];
    }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Every pixel, padding included, is either inside `drawn` with the colour of its design
    // pixel in the format, or untouched.
    void ExpectShows(const ui::TBitmap& frame, int f, const ui::TRect& drawn,
                     const TPixelFormat& format = {}) const {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_ + Padding; ++x) {
                const std::uint32_t want = (x < width_ && drawn.Contains(x, y))
                                               ? format.Pixel(frame.Pixel(x / f, y / f))
                                               : Untouched;
                ASSERT_EQ(At(x, y), want) << "factor " << f << " at " << x << ", " << y;
            }
    }

private:
    int width_, height_;
    std::vector<std::uint32_t> pixels_;
};

ui::TBitmap SixColours() {
    ui::TBitmap b(3, 2);
    const ui::TColor colours[] = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0, 0x010203};
    for (int i = 0; i < 6; ++i)
        b.SetPixel(i % 3, i / 3, colours[i]);
    return b;
}

TEST(BlitScaled, DrawsEveryDesignPixelAsASquareBlock) {
    const ui::TBitmap frame = SixColours();
    for (int f : {1, 2, 3}) {
        TTarget target(3 * f + 2, 2 * f + 1);
        const ui::TRect drawn =
            platform::BlitScaled(frame, frame.Rect(), TPixelScale(f), {}, target.View());
        EXPECT_EQ(drawn, (ui::TRect{0, 0, 3 * f, 2 * f}));
        target.ExpectShows(frame, f, drawn);
    }
}

// The frame's own layout is copied, with or without alpha bits; another has each pixel
// converted; both at factor 1 and at a whole factor.
TEST(BlitScaled, WritesEveryPixelInTheTargetsFormat) {
    const ui::TBitmap frame = SixColours();
    const TPixelFormat formats[] = {{}, {16, 8, 0, 0xFF000000}, {0, 8, 16, 0xFF000000}};
    for (const TPixelFormat& format : formats) {
        for (int f : {1, 2}) {
            TTarget target(3 * f, 2 * f);
            const ui::TRect drawn =
                platform::BlitScaled(frame, {1, 0, 3, 2}, TPixelScale(f), format, target.View());
            EXPECT_EQ(drawn, (ui::TRect{f, 0, 3 * f, 2 * f}));
            target.ExpectShows(frame, f, drawn, format);
        }
    }
}

TEST(BlitScaled, DrawsOnlyTheChangedRectangleClippedToFrameAndTarget) {
    const ui::TBitmap frame = SixColours();
    struct Case {
        int factor;
        ui::TRect design;
        int targetWidth, targetHeight;
        ui::TRect drawn;
    };
    const Case cases[] = {
        {2, {1, 1, 2, 2}, 6, 4, {2, 2, 4, 4}},   // one design pixel
        {3, {1, 0, 3, 2}, 9, 6, {3, 0, 9, 6}},   // the right two columns
        {2, {-1, -1, 1, 1}, 6, 4, {0, 0, 2, 2}}, // reaching beyond the frame's corner
        {3, {0, 0, 3, 2}, 7, 5, {0, 0, 7, 5}},   // a window smaller than the scaled frame
        {2, {0, 0, 3, 2}, 3, 3, {0, 0, 3, 3}},   // ending inside a block
        {2, {3, 0, 5, 2}, 10, 4, {}},            // beside the frame: nothing
    };
    for (const Case& c : cases) {
        TTarget target(c.targetWidth, c.targetHeight);
        const ui::TRect drawn =
            platform::BlitScaled(frame, c.design, TPixelScale(c.factor), {}, target.View());
        EXPECT_EQ(drawn, c.drawn) << "factor " << c.factor;
        target.ExpectShows(frame, c.factor, drawn);
    }
}

// A full screen: the design centred at the largest whole factor, on the margin nothing.
TEST(PixelScale, FullScreenCentresTheLargestFittingFactor) {
    EXPECT_EQ(platform::LargestFittingFactor(617, 633, 1920, 1080), 1);
    EXPECT_EQ(platform::LargestFittingFactor(617, 633, 1920, 1440), 2);
    EXPECT_EQ(platform::LargestFittingFactor(617, 633, 3840, 2160), 3);
    EXPECT_EQ(platform::CentredOrigin(2, 617, 633, 1920, 1440), (ui::TPoint{343, 87}));
    EXPECT_EQ(platform::CentredOrigin(1, 617, 633, 600, 600), (ui::TPoint{0, 0}));

    const TPixelScale scale(2, {343, 87});
    EXPECT_EQ(scale.ToWindow({93, 42, 110, 67}), (ui::TRect{529, 171, 563, 221}));
    EXPECT_EQ(scale.ToDesign(529, 171), (ui::TPoint{93, 42}));
    EXPECT_EQ(scale.ToDesign(562, 220), (ui::TPoint{109, 66}));
    EXPECT_EQ(scale.ToDesign(342, 86), (ui::TPoint{-1, -1}));
}

TEST(BlitScaled, DrawsFromTheOriginAndLeavesTheMarginAlone) {
    const ui::TBitmap frame = SixColours();
    TTarget target(10, 7);
    const TPixelScale scale(2, {3, 2});
    const ui::TRect drawn = platform::BlitScaled(frame, frame.Rect(), scale, {}, target.View());
    EXPECT_EQ(drawn, (ui::TRect{3, 2, 9, 6}));
    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x) {
            const ui::TPoint p = scale.ToDesign(x, y);
            const std::uint32_t want =
                drawn.Contains(x, y) ? frame.Pixel(p.X, p.Y) : TTarget::Untouched;
            ASSERT_EQ(target.At(x, y), want) << x << ", " << y;
        }
    // An origin beyond the target draws nothing.
    TTarget small(2, 2);
    EXPECT_TRUE(platform::BlitScaled(frame, frame.Rect(), scale, {}, small.View()).Empty());
}

} // namespace
