// The compositor's rules on small fixtures: transparency, clipping, z-order and labels.
#include "ui/Compositor.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;

constexpr TColor kGreen = Rgb(0, 200, 0);
constexpr TColor kRed = clRed;

class TTestForm : public TForm {
public:
    TTestForm() : TForm("Test", 40, 30) { SetColor(clWhite); }
    template <typename T> T& Add(TWinControl& parent, TRect r) {
        // Appended rather than "c" + ...: GCC 12 at -O3 takes that concatenation for an
        // overlapping copy (a false -Wrestrict).
        std::string name = "c";
        name += std::to_string(owned.size());
        auto c = std::make_unique<T>(name);
        T& ref = *c;
        ref.SetBounds(r.Left, r.Top, r.Width(), r.Height());
        parent.InsertControl(ref);
        owned.push_back(std::move(c));
        return ref;
    }
    void Build() { Created(); }
    std::vector<std::unique_ptr<TControl>> owned;
};

// A w x h bitmap of one colour with its bottom-left pixel set to key.
TPicture Solid(int w, int h, TColor c, TColor key) {
    TBitmap b(w, h, c);
    b.SetPixel(0, h - 1, key);
    return MakePicture(std::move(b));
}

TEST(Compositor, TransparentPictureSkipsTheColourOfItsBottomLeftPixel) {
    TTestForm f;
    auto& below = f.Add<TImage>(f, TRect::FromBounds(0, 0, 10, 10));
    below.SetPicture(MakePicture(TBitmap(10, 10, kGreen)));
    auto& above = f.Add<TImage>(f, TRect::FromBounds(0, 0, 10, 10));
    TBitmap b(10, 10, clWhite);
    b.SetPixel(3, 3, kRed);
    above.SetPicture(MakePicture(std::move(b)));
    above.SetTransparent(true);
    f.Build();
    EXPECT_EQ(f.Frame().Pixel(3, 3), kRed);
    EXPECT_EQ(f.Frame().Pixel(4, 4), kGreen); // white is the key: the green shows through
    EXPECT_EQ(f.Frame().Pixel(0, 9), kGreen);

    above.SetTransparent(false);
    f.Expose(f.Frame().Rect());
    EXPECT_EQ(f.Frame().Pixel(4, 4), clWhite); // opaque: white included
}

TEST(Compositor, KeyIsTheBottomLeftPixelWhateverItsColour) {
    TTestForm f;
    auto& image = f.Add<TImage>(f, TRect::FromBounds(0, 0, 4, 4));
    image.SetPicture(Solid(4, 4, kGreen, kRed)); // red only at the bottom-left
    image.SetTransparent(true);
    f.Build();
    EXPECT_EQ(f.Frame().Pixel(0, 3), clWhite); // the key pixel itself is skipped
    EXPECT_EQ(f.Frame().Pixel(1, 1), kGreen);
}

TEST(Compositor, PictureIsClippedToItsRectangleAndToItsBitmap) {
    struct TCase {
        TRect bounds;
        int bitmapW, bitmapH;
        TPoint inside, outside;
    };
    const TCase cases[] = {
        {TRect::FromBounds(2, 2, 5, 5), 10, 10, {6, 6}, {7, 7}},   // rectangle smaller
        {TRect::FromBounds(2, 2, 20, 20), 4, 3, {5, 4}, {6, 4}},   // bitmap narrower
        {TRect::FromBounds(2, 2, 20, 20), 4, 3, {5, 4}, {5, 5}},   // bitmap shorter
        {TRect::FromBounds(2, 2, 0, 8), 10, 10, {-1, -1}, {2, 2}}, // zero width
    };
    for (const TCase& c : cases) {
        TTestForm f;
        auto& image = f.Add<TImage>(f, c.bounds);
        image.SetPicture(MakePicture(TBitmap(c.bitmapW, c.bitmapH, kGreen)));
        f.Build();
        if (c.inside.X >= 0) {
            EXPECT_EQ(f.Frame().Pixel(c.inside.X, c.inside.Y), kGreen);
        }
        EXPECT_EQ(f.Frame().Pixel(c.outside.X, c.outside.Y), clWhite);
    }
}

TEST(Compositor, LaterGraphicControlsLieOverEarlierOnes) {
    TTestForm f;
    auto& first = f.Add<TImage>(f, TRect::FromBounds(0, 0, 10, 10));
    first.SetPicture(MakePicture(TBitmap(10, 10, kGreen)));
    auto& second = f.Add<TImage>(f, TRect::FromBounds(5, 5, 10, 10));
    second.SetPicture(MakePicture(TBitmap(10, 10, kRed)));
    f.Build();
    EXPECT_EQ(f.Frame().Pixel(4, 4), kGreen);
    EXPECT_EQ(f.Frame().Pixel(6, 6), kRed);
    second.SetVisible(false);
    f.Expose({0, 0, 1, 1}); // an unrelated event: the hidden picture's area is redrawn too
    EXPECT_EQ(f.Frame().Pixel(6, 6), kGreen);
    EXPECT_EQ(f.Frame().Pixel(12, 12), clWhite);
}

TEST(Compositor, WindowedControlsLieOverAllGraphicOnes) {
    TTestForm f;
    auto& panel = f.Add<TPanel>(f, TRect::FromBounds(0, 0, 10, 10));
    panel.SetColor(kGreen);
    panel.SetBevelOuter(TBevelCut::bvNone);
    auto& image = f.Add<TImage>(f, TRect::FromBounds(5, 5, 10, 10)); // created after the panel
    image.SetPicture(MakePicture(TBitmap(10, 10, kRed)));
    f.Build();
    EXPECT_EQ(f.Frame().Pixel(6, 6), kGreen);
    EXPECT_EQ(f.Frame().Pixel(12, 12), kRed);
}

TEST(Compositor, ChildrenAreClippedToTheirParent) {
    TTestForm f;
    auto& panel = f.Add<TPanel>(f, TRect::FromBounds(2, 2, 10, 10));
    panel.SetBevelOuter(TBevelCut::bvNone);
    auto& image = f.Add<TImage>(panel, TRect::FromBounds(5, 5, 20, 20));
    image.SetPicture(MakePicture(TBitmap(20, 20, kRed)));
    f.Build();
    EXPECT_EQ(f.Frame().Pixel(7, 7), kRed); // child at parent (5,5) = client (7,7)
    EXPECT_EQ(f.Frame().Pixel(11, 11), kRed);
    EXPECT_EQ(f.Frame().Pixel(12, 12), clWhite); // outside the panel
}

TEST(Compositor, LaterLabelCoversEarlierLabelInItsParentsColour) {
    TTestForm f;
    auto& panel = f.Add<TPanel>(f, TRect::FromBounds(0, 0, 40, 30));
    panel.SetColor(clSkyBlue);
    panel.SetBevelOuter(TBevelCut::bvNone);
    // A face and characters that the program embeds.
    const TFont font{TFontName::TimesNewRoman, 16, true, false, TCharset::EastEurope};
    auto& first = f.Add<TLabel>(panel, TRect::FromBounds(1, 1, 0, 0));
    first.SetFont(font);
    first.SetCaption("0000");
    auto& second = f.Add<TLabel>(panel, TRect::FromBounds(6, 1, 0, 0));
    second.SetFont(font);
    second.SetCaption(" ");
    f.Build();
    const TRect covered = second.ClientBounds();
    ASSERT_FALSE(covered.Empty());
    for (int y = covered.Top; y < covered.Bottom; ++y) {
        for (int x = covered.Left; x < covered.Right; ++x) {
            EXPECT_EQ(f.Frame().Pixel(x, y), clSkyBlue) << x << "," << y;
        }
    }
    // The first label's text shows left of the cover.
    bool dark = false;
    for (int y = covered.Top; y < covered.Bottom; ++y) {
        for (int x = 1; x < covered.Left; ++x)
            dark |= f.Frame().Pixel(x, y) != clSkyBlue;
    }
    EXPECT_TRUE(dark);
}

TEST(Compositor, SetterThatChangesNothingMarksNothing) {
    TTestForm f;
    auto& image = f.Add<TImage>(f, TRect::FromBounds(0, 0, 4, 4));
    f.Build();
    EXPECT_FALSE(f.HasPendingDamage());
    image.SetBounds(0, 0, 4, 4);
    image.SetVisible(true);
    EXPECT_FALSE(f.HasPendingDamage());
    image.SetLeft(1);
    EXPECT_TRUE(f.HasPendingDamage());
    EXPECT_EQ(f.Expose({}), TRect::FromBounds(0, 0, 5, 4)); // old and new rectangles
}

TEST(Compositor, ControlAtFindsTheTopmostVisibleControl) {
    TTestForm f;
    auto& image = f.Add<TImage>(f, TRect::FromBounds(0, 0, 20, 20));
    auto& panel = f.Add<TPanel>(f, TRect::FromBounds(5, 5, 10, 10));
    auto& hidden = f.Add<TPanel>(f, TRect::FromBounds(5, 5, 10, 10));
    hidden.SetVisible(false);
    f.Build();
    EXPECT_EQ(ControlAt(f, 6, 6), &panel);
    EXPECT_EQ(ControlAt(f, 1, 1), &image);
    EXPECT_EQ(ControlAt(f, 30, 25), &f);
    EXPECT_EQ(ControlAt(f, 40, 0), nullptr);
}

} // namespace

// What lies above a control in an area: later graphic siblings, windowed siblings whatever
// their place, and the same one level up; hidden ones, the allowed ones, and ones beside the
// area do not count.
TEST(Compositor, CoveredFromAboveFindsWhatLiesAboveAControl) {
    TTestForm f;
    auto& panel = f.Add<TPanel>(f, TRect::FromBounds(0, 0, 40, 30));
    f.Add<TPanel>(panel, TRect::FromBounds(30, 0, 5, 5)); // windowed, created before control
    auto& control = f.Add<TImage>(panel, TRect::FromBounds(0, 10, 40, 10));
    auto& partner = f.Add<TImage>(panel, TRect::FromBounds(0, 12, 40, 4));
    auto& later = f.Add<TImage>(panel, TRect::FromBounds(5, 0, 5, 5));
    f.Add<TPanel>(f, TRect::FromBounds(0, 25, 5, 5)); // windowed, above the panel
    f.Build();
    const TControl* allowed[] = {&partner};
    struct TCase {
        TRect area;
        bool covered;
        const char* what;
    };
    const TCase cases[] = {
        {TRect::FromBounds(0, 10, 40, 10), false, "only the allowed partner"},
        {TRect::FromBounds(5, 3, 5, 10), true, "a later graphic sibling"},
        {TRect::FromBounds(30, 3, 5, 10), true, "a windowed sibling created earlier"},
        {TRect::FromBounds(0, 18, 10, 10), true, "a windowed control one level up"},
        {TRect::FromBounds(12, 0, 10, 30), false, "nothing in the area"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CoveredFromAbove(control, c.area, allowed), c.covered) << c.what;
    later.SetVisible(false);
    EXPECT_FALSE(CoveredFromAbove(control, TRect::FromBounds(5, 3, 5, 10), allowed))
        << "a hidden sibling";
}
