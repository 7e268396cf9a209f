// A panel as a push button: the raised and the lowered bevel, the caption, and a click.
#include "ui/Panel.h"
#include "ui/Form.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace ui;

constexpr TColor Face = clSilver;
constexpr int W = 30;
constexpr int H = 20;

TBitmap Render(TBevelCut bevel, int width, const char* caption = "") {
    TPanel panel("Panel");
    panel.SetBounds(0, 0, W, H);
    panel.SetColor(Face);
    panel.SetBevelOuter(bevel);
    panel.SetBevelWidth(width);
    panel.SetCaption(caption);
    panel.SetFont(TFont{TFontName::TimesNewRoman, 11, true, false, TCharset::EastEurope});
    TBitmap b(W, H, clRed);
    TCanvas canvas(b);
    panel.Paint(canvas);
    return b;
}

TEST(Panel, BevelRingsByKindAndWidth) {
    struct TCase {
        TBevelCut bevel;
        int width;
        TPoint at;
        TColor expected;
    };
    const TCase cases[] = {
        // Raised, two pixels: a soft outer ring with the darkest shadow, a bright inner ring.
        {TBevelCut::bvRaised, 2, {0, 0}, cl3DLight},
        {TBevelCut::bvRaised, 2, {W - 1, 0}, cl3DDkShadow},
        {TBevelCut::bvRaised, 2, {W - 1, H - 1}, cl3DDkShadow},
        {TBevelCut::bvRaised, 2, {1, 1}, clBtnHighlight},
        {TBevelCut::bvRaised, 2, {W - 2, H - 2}, clBtnShadow},
        {TBevelCut::bvRaised, 2, {2, 2}, Face},
        // Lowered, two pixels: the shadow on the top and left, the darkest inside it.
        {TBevelCut::bvLowered, 2, {0, 0}, clBtnShadow},
        {TBevelCut::bvLowered, 2, {W - 1, H - 1}, clBtnHighlight},
        {TBevelCut::bvLowered, 2, {1, 1}, cl3DDkShadow},
        {TBevelCut::bvLowered, 2, {W - 2, H - 2}, cl3DLight},
        {TBevelCut::bvLowered, 2, {2, 2}, Face},
        // One pixel: a plain light and shadow line.
        {TBevelCut::bvRaised, 1, {0, 0}, clBtnHighlight},
        {TBevelCut::bvRaised, 1, {W - 1, H - 1}, clBtnShadow},
        {TBevelCut::bvRaised, 1, {1, 1}, Face},
        {TBevelCut::bvLowered, 1, {0, 0}, clBtnShadow},
        {TBevelCut::bvLowered, 1, {W - 1, H - 1}, clBtnHighlight},
        {TBevelCut::bvNone, 2, {0, 0}, Face},
        {TBevelCut::bvNone, 2, {W - 1, H - 1}, Face},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Render(c.bevel, c.width).Pixel(c.at.X, c.at.Y), c.expected)
            << BevelName(c.bevel) << " width " << c.width << " at " << c.at.X << "," << c.at.Y;
    }
}

// The bounding box of the pixels that are not the face or the bevel: the caption's ink.
std::optional<TRect> InkBox(const TBitmap& b) {
    std::optional<TRect> box;
    for (int y = 2; y < b.Height() - 2; ++y) {
        for (int x = 2; x < b.Width() - 2; ++x) {
            if (b.Pixel(x, y) == Face) continue;
            box = Union(box.value_or(TRect{}), TRect{x, y, x + 1, y + 1});
        }
    }
    return box;
}

TEST(Panel, CaptionIsCentredAndSinksWithALoweredBevel) {
    const auto raised = InkBox(Render(TBevelCut::bvRaised, 2, "T"));
    const auto lowered = InkBox(Render(TBevelCut::bvLowered, 2, "T"));
    ASSERT_TRUE(raised && lowered);
    // Centred: as much room to the left of the letter as to its right, give or take a pixel.
    EXPECT_LE(std::abs(raised->Left - (W - raised->Right)), 1);
    EXPECT_EQ(*lowered, raised->Offset(1, 1));
}

class TButtonForm : public TForm {
public:
    TButtonForm() : TForm("Buttons", 60, 30), Button("Button") {
        Button.SetBounds(10, 5, 30, 20);
        Button.OnClick = [this](TObject* sender) {
            EXPECT_EQ(sender, &Button);
            ++Clicks;
        };
        InsertControl(Button);
        Created();
    }
    TPanel Button;
    int Clicks = 0;
};

TEST(Panel, ClickNeedsPressAndReleaseOnThePanel) {
    struct TCase {
        const char* what;
        TPoint press, release;
        int clicks;
    };
    const TCase cases[] = {
        {"inside", {11, 6}, {38, 23}, 1},
        {"released outside", {20, 10}, {45, 10}, 0},
        {"pressed outside", {5, 10}, {20, 10}, 0},
    };
    for (const TCase& c : cases) {
        TButtonForm form;
        form.PressAt(c.press.X, c.press.Y);
        form.ReleaseAt(c.release.X, c.release.Y);
        EXPECT_EQ(form.Clicks, c.clicks) << c.what;
    }
}

// A press that the window lost (its release went to another window) is no click, and the
// next press and release click as usual.
TEST(Panel, LostPressIsNoClick) {
    TButtonForm form;
    form.PressAt(20, 10);
    form.CancelPress();
    form.ReleaseAt(20, 10);
    EXPECT_EQ(form.Clicks, 0);
    form.PressAt(20, 10);
    form.ReleaseAt(20, 10);
    EXPECT_EQ(form.Clicks, 1);
}

} // namespace
