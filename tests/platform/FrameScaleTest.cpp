// Any scale: the window size of a scale, the largest that fits, clicks mapped back to design
// pixels, and the drawing checked against a plain reference that enlarges the frame to blocks
// of the whole factor above the scale and reduces that by area, pixel by pixel.
#include "platform/common/FrameScale.h"

#include "app/astabilni_obvod.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using platform::TFrameScale;
using platform::TScaler;
namespace light = platform::linear_light;

constexpr int W = 617, H = 633;

// The reference: every design pixel an N × N block, N the whole factor just above s (1 below
// 1), then each window pixel the mean of the block pixels it covers, weighted by the area it
// covers of each (in units of 1 / window size per side), in linear light, rounded.
std::vector<std::uint32_t> Reference(const ui::TBitmap& frame, const TFrameScale& scale) {
    const int n = std::max(1, static_cast<int>(std::ceil(scale.Value() - 1e-9)));
    const std::int64_t bw = std::int64_t{frame.Width()} * n, bh = std::int64_t{frame.Height()} * n;
    const std::int64_t tw = scale.Width, th = scale.Height;
    const auto block = [&](std::int64_t i, std::int64_t j) {
        return frame.Pixel(static_cast<int>(i / n), static_cast<int>(j / n));
    };
    const auto overlap = [](std::int64_t a0, std::int64_t a1, std::int64_t b0, std::int64_t b1) {
        return std::max<std::int64_t>(0, std::min(a1, b1) - std::max(a0, b0));
    };
    std::vector<std::uint32_t> out(static_cast<std::size_t>(tw * th));
    for (std::int64_t y = 0; y < th; ++y)
        for (std::int64_t x = 0; x < tw; ++x) {
            std::uint64_t sum[3] = {0, 0, 0};
            for (std::int64_t j = y * bh / th; j < bh && j * th < (y + 1) * bh; ++j)
                for (std::int64_t i = x * bw / tw; i < bw && i * tw < (x + 1) * bw; ++i) {
                    const auto weight = static_cast<std::uint64_t>(
                        overlap(x * bw, (x + 1) * bw, i * tw, (i + 1) * tw) *
                        overlap(y * bh, (y + 1) * bh, j * th, (j + 1) * th));
                    const ui::TColor c = block(i, j);
                    sum[0] += weight * light::FromSrgb(static_cast<std::uint8_t>(ui::RedOf(c)));
                    sum[1] += weight * light::FromSrgb(static_cast<std::uint8_t>(ui::GreenOf(c)));
                    sum[2] += weight * light::FromSrgb(static_cast<std::uint8_t>(ui::BlueOf(c)));
                }
            const auto total = static_cast<std::uint64_t>(bw * bh);
            const auto mean = [&](std::uint64_t s) {
                return light::ToSrgb(static_cast<std::uint32_t>((2 * s + total) / (2 * total)));
            };
            out[static_cast<std::size_t>(y * tw + x)] =
                ui::Rgb(mean(sum[0]), mean(sum[1]), mean(sum[2]));
        }
    return out;
}

std::vector<std::uint32_t> Drawn(const ui::TBitmap& frame, const TFrameScale& scale,
                                 const ui::TRect& design) {
    TScaler scaler;
    scaler.SetScale(scale);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(scale.Width) * scale.Height,
                                   0xDEADBEEF);
    scaler.Draw(frame, design, {}, {out.data(), scale.Width * 4, scale.Width, scale.Height});
    return out;
}

ui::TBitmap RunningFrame() {
    app::TForm1 form;
    form.PressAt(56, 20); // START
    form.ReleaseAt(56, 20);
    form.AdvanceClock(200 * 57);
    return form.Frame();
}

// Where the two differ, the first such pixel, for a readable failure.
void ExpectSame(const std::vector<std::uint32_t>& drawn, const std::vector<std::uint32_t>& want,
                const TFrameScale& scale, const char* what) {
    ASSERT_EQ(drawn.size(), want.size());
    for (std::size_t i = 0; i < drawn.size(); ++i)
        ASSERT_EQ(drawn[i], want[i]) << what << " at scale " << scale.Value() << ", pixel "
                                     << i % static_cast<std::size_t>(scale.Width) << ", "
                                     << i / static_cast<std::size_t>(scale.Width);
}

TEST(LinearLight, EveryLevelComesBackAsItself) {
    for (int v = 0; v < 256; ++v)
        ASSERT_EQ(light::ToSrgb(light::FromSrgb(static_cast<std::uint8_t>(v))), v) << v;
    // Half black, half white in linear light is sRGB 188, not 128.
    EXPECT_EQ(light::ToSrgb((light::FromSrgb(0) + light::FromSrgb(255) + 1) / 2), 188);
}

TEST(FrameScale, TheReductionEqualsTheReferenceAtEveryScale) {
    const ui::TBitmap frames[] = {app::TForm1().Frame(), RunningFrame()};
    const char* names[] = {"start frame", "running frame"};
    for (double s : {1.25, 1.5, 1.75, 2.0, 2.5, 3.4, 0.8, 0.45}) {
        const TFrameScale scale = TFrameScale::Of(s, W, H);
        for (int f = 0; f < 2; ++f)
            ExpectSame(Drawn(frames[f], scale, frames[f].Rect()), Reference(frames[f], scale),
                       scale, names[f]);
    }
}

// A tick's rectangles drawn over the picture of the frame before it give the picture of the
// frame after it: the pixels that a changed design pixel reaches are all redrawn.
TEST(FrameScale, ChangedRectanglesRedrawAllTheyReach) {
    app::TForm1 form;
    form.PressAt(56, 20);
    form.ReleaseAt(56, 20);
    form.AdvanceClock(200 * 30);
    struct TKeep : ui::IPresenter {
        void Present(const ui::TBitmap&, std::span<const ui::TRect> changed) override {
            Rects.insert(Rects.end(), changed.begin(), changed.end());
        }
        std::vector<ui::TRect> Rects;
    } presenter;
    for (double s : {1.75, 0.6, 3.4}) {
        const TFrameScale scale = TFrameScale::Of(s, W, H);
        TScaler scaler;
        scaler.SetScale(scale);
        std::vector<std::uint32_t> shown = Drawn(form.Frame(), scale, form.Frame().Rect());
        const platform::TPixelTarget target{shown.data(), scale.Width * 4, scale.Width,
                                            scale.Height};
        presenter.Rects.clear();
        form.SetPresenter(&presenter);
        form.AdvanceClock(200 * 3);
        form.SetPresenter(nullptr);
        ASSERT_FALSE(presenter.Rects.empty());
        for (const ui::TRect& r : presenter.Rects)
            scaler.Draw(form.Frame(), r, {}, target);
        ExpectSame(shown, Reference(form.Frame(), scale), scale, "after three ticks");
    }
}

TEST(FrameScale, SizesOfScalesAndTheLargestThatFits) {
    struct TCase {
        int availableWidth, availableHeight;
        int width, height, left, top, whole;
    };
    const TCase cases[] = {
        {1920, 1080, 1053, 1080, 433, 0, 0}, // the usual projector: the height filled
        {1366, 768, 749, 768, 308, 0, 0},    // a laptop
        {3840, 2160, 2105, 2160, 867, 0, 0}, // 4K
        {800, 600, 585, 600, 107, 0, 0},     // an old projector: below 1
        {1234, 1266, 1234, 1266, 0, 0, 2},   // exactly twice the design
        {1920, 1440, 1404, 1440, 258, 0, 0}, {617, 1000, 617, 633, 0, 183, 1}, // the width limits
        {10, 10, 154, 158, 0, 0, 0}, // never below a quarter
    };
    for (const TCase& c : cases) {
        const TFrameScale s = TFrameScale::Fitting(W, H, c.availableWidth, c.availableHeight);
        EXPECT_EQ(s.Width, c.width) << c.availableWidth << " x " << c.availableHeight;
        EXPECT_EQ(s.Height, c.height) << c.availableWidth << " x " << c.availableHeight;
        EXPECT_EQ(s.Origin, (ui::TPoint{c.left, c.top}))
            << c.availableWidth << " x " << c.availableHeight;
        EXPECT_EQ(s.WholeFactor(), c.whole) << c.availableWidth << " x " << c.availableHeight;
    }
    EXPECT_EQ(TFrameScale::Of(1.75, W, H).Width, 1080);  // 1079.75
    EXPECT_EQ(TFrameScale::Of(1.75, W, H).Height, 1108); // 1107.75
    EXPECT_EQ(TFrameScale::Of(3, W, H).WholeFactor(), 3);
    EXPECT_EQ(TFrameScale::Of(100, W, H).WholeFactor(), 8);
    EXPECT_EQ(TFrameScale::Of(std::nan(""), W, H).Width, 154);
}

// The web page keeps a whole factor where it is within a few per cent of the room.
TEST(FrameScale, AWholeFactorWithinAFewPerCentIsKept) {
    struct TCase {
        int availableWidth, availableHeight;
        int height, whole;
    };
    const TCase cases[] = {
        {776, 664, 633, 1},    // 4.7 % more would fit: 1:1
        {1464, 1296, 1266, 2}, // 2.3 %: 2
        {1464, 1356, 1356, 0}, // 6.6 %: the largest
        {1098, 2000, 1126, 0}, // a phone's width, 1.78
        {600, 600, 600, 0},    // below 1 there is no whole factor
        {1234, 1266, 1266, 2}, // exactly 2
    };
    for (const TCase& c : cases) {
        const TFrameScale s =
            TFrameScale::FittingPreferWhole(W, H, c.availableWidth, c.availableHeight, 0.05);
        EXPECT_EQ(s.Height, c.height) << c.availableWidth << " x " << c.availableHeight;
        EXPECT_EQ(s.WholeFactor(), c.whole) << c.availableWidth << " x " << c.availableHeight;
        EXPECT_LE(s.Width, c.availableWidth);
    }
}

// UpDown2's up arrow (design x 93-109, y 42-53), with the picture from (40, 7): the window pixel
// in the middle of each design pixel maps back onto it, and a window pixel outside those that
// show the arrow maps off it, at every scale.
TEST(FrameScale, ClicksLandOnTheDesignPixelUnderThePointer) {
    const ui::TRect arrow{93, 42, 110, 54};
    for (double s : {1.0, 1.25, 1.7, 2.0, 3.4, 0.6}) {
        const TFrameScale scale = TFrameScale::Of(s, W, H, {40, 7});
        const double sx = static_cast<double>(scale.Width) / W;
        const double sy = static_cast<double>(scale.Height) / H;
        if (s >= 1) {
            for (int dy = arrow.Top - 1; dy <= arrow.Bottom; ++dy)
                for (int dx = arrow.Left - 1; dx <= arrow.Right; ++dx) {
                    const int x = 40 + static_cast<int>(std::floor((dx + 0.5) * sx));
                    const int y = 7 + static_cast<int>(std::floor((dy + 0.5) * sy));
                    ASSERT_EQ(scale.ToDesign(x, y), (ui::TPoint{dx, dy})) << s;
                }
        }
        const ui::TRect w = scale.ToWindow(arrow);
        for (int x = w.Left - 3; x < w.Right + 3; ++x)
            for (int y = w.Top - 3; y < w.Bottom + 3; ++y) {
                const ui::TPoint p = scale.ToDesign(x, y);
                if (!w.Contains(x, y)) {
                    ASSERT_FALSE(arrow.Contains(p.X, p.Y)) << s;
                }
            }
        EXPECT_EQ(scale.ToDesign(39, 6), (ui::TPoint{-1, -1})) << s;
        EXPECT_EQ(scale.ToDesign(40, 7), (ui::TPoint{0, 0})) << s;
    }
}

TEST(FrameScale, DrawingAllocatesNothing) {
    const ui::TBitmap frame = RunningFrame();
    TScaler scaler;
    scaler.SetScale(TFrameScale::Of(1.75, W, H));
    std::vector<std::uint32_t> out(1080 * 1108);
    const platform::TPixelTarget target{out.data(), 1080 * 4, 1080, 1108};
    scaler.Draw(frame, frame.Rect(), {}, target); // the colour tables are made on first use
    const long before = testsupport::AllocationCount();
    void* const volatile probe = ::operator new(8);
    ::operator delete(probe);
    ASSERT_EQ(testsupport::AllocationCount(), before + 1) << "the counter counts";
    scaler.Draw(frame, {100, 100, 300, 200}, {}, target);
    scaler.Draw(frame, frame.Rect(), {16, 8, 0, 0xFF000000}, target);
    EXPECT_EQ(testsupport::AllocationCount(), before + 1);
}

} // namespace
