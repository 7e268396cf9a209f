// A transparent picture that leaves most of its rectangle bare (a slanting strip of dashes) is
// damaged only in bands where it draws. Whatever it goes through, the frame must come out as
// composing it afresh makes it, and a small move must damage far less than its rectangle.
#include "ui/Compositor.h"
#include "ui/Form.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ui;

constexpr TColor kKey = clWhite;
constexpr TColor kInk = Rgb(0, 90, 200);

// A w x h bitmap with a line 3 px thick from its top-right to its bottom-left corner.
TPicture Slant(int w, int h) {
    TBitmap b(w, h, kKey);
    for (int y = 0; y < h; ++y) {
        const int x = (w - 1) - y * (w - 1) / (h - 1);
        for (int dx = -1; dx <= 1; ++dx) {
            if (x + dx >= 0 && x + dx < w) b.SetPixel(x + dx, y, kInk);
        }
    }
    b.SetPixel(0, h - 1, kKey); // the key: the bottom-left pixel stays bare
    return MakePicture(std::move(b));
}

// A backdrop in which every pixel differs from its neighbours, so that a pixel left stale shows.
TPicture Backdrop(int w, int h) {
    TBitmap b(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y,
                       Rgb(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                           static_cast<std::uint8_t>((x + y) * 3)));
    }
    return MakePicture(std::move(b));
}

class TSlantForm : public TForm {
public:
    TSlantForm() : TForm("Test", 160, 120) {
        SetColor(clWhite);
        backdrop_.SetBounds(0, 0, 160, 120);
        backdrop_.SetPicture(Backdrop(160, 120));
        InsertControl(backdrop_);
        Slant.SetBounds(50, 20, 64, 70);
        Slant.SetPicture(ui::MakePicture(TBitmap(1, 1))); // replaced below, as a program would
        Slant.SetPicture(::Slant(64, 70));
        Slant.SetTransparent(true);
        InsertControl(Slant);
        Created();
        damaged_ = 0;
    }
    void Damage(const TRect& r) override {
        damaged_ += Intersect(r, Frame().Rect()).Area();
        TForm::Damage(r);
    }
    // Ends an event (an empty exposure) and tells how many pixels were damaged since the last,
    // counted rectangle by rectangle.
    long long End() {
        Expose({});
        const long long damaged = damaged_;
        damaged_ = 0;
        return damaged;
    }
    TImage Slant{"Slant"};

private:
    TImage backdrop_{"Backdrop"};
    long long damaged_ = 0;
};

TBitmap ComposedAfresh(TForm& form) {
    TBitmap fresh(form.ClientWidth(), form.ClientHeight());
    ComposeRect(fresh, form, fresh.Rect());
    return fresh;
}

TEST(ImageDamage, FrameEqualsAFreshComposeAfterEveryChange) {
    struct TStep {
        std::string what;
        std::function<void(TImage&)> change;
    };
    const std::vector<TStep> steps = {
        {"a strip's step along its slant", [](TImage& i) { i.SetBounds(48, 22, 64, 70); }},
        {"another", [](TImage& i) { i.SetBounds(46, 24, 64, 70); }},
        {"a jump far away", [](TImage& i) { i.SetBounds(2, 40, 64, 70); }},
        {"cut short by its rectangle", [](TImage& i) { i.SetBounds(2, 40, 30, 45); }},
        {"grown past its bitmap", [](TImage& i) { i.SetBounds(2, 40, 90, 80); }},
        {"back beside the first place", [](TImage& i) { i.SetBounds(50, 20, 64, 70); }},
        {"hidden", [](TImage& i) { i.SetVisible(false); }},
        {"moved while hidden", [](TImage& i) { i.SetBounds(60, 10, 64, 70); }},
        {"shown", [](TImage& i) { i.SetVisible(true); }},
        {"a steeper picture", [](TImage& i) { i.SetPicture(Slant(20, 70)); }},
        {"opaque", [](TImage& i) { i.SetTransparent(false); }},
        {"transparent again", [](TImage& i) { i.SetTransparent(true); }},
        {"a wide picture", [](TImage& i) { i.SetPicture(Slant(64, 70)); }},
        {"no picture", [](TImage& i) { i.SetPicture(nullptr); }},
        {"a picture without rows", [](TImage& i) { i.SetPicture(MakePicture(TBitmap(64, 0))); }},
        {"a picture again", [](TImage& i) { i.SetPicture(Slant(64, 70)); }},
    };
    TSlantForm form;
    for (const TStep& step : steps) {
        step.change(form.Slant);
        form.End();
        ASSERT_TRUE(form.Frame() == ComposedAfresh(form)) << "after " << step.what;
    }
}

TEST(ImageDamage, SmallMoveDamagesTheBandsItDrawsIn) {
    TSlantForm form;
    form.Slant.SetBounds(48, 22, 64, 70);
    const long long damaged = form.End();
    // Its old and new rectangle together hold 66 x 72 pixels; the line's bands far fewer.
    EXPECT_GT(damaged, 0);
    EXPECT_LT(damaged, 66 * 72 / 2);
}

TEST(ImageDamage, PictureThatFillsMostOfItsRectangleIsDamagedWhole) {
    TSlantForm form;
    TBitmap full(64, 70, kInk);
    full.SetPixel(0, 69, kKey);
    form.Slant.SetPicture(MakePicture(std::move(full)));
    form.End();
    form.Slant.SetBounds(48, 22, 64, 70);
    EXPECT_GE(form.End(), 64 * 70); // at least the whole of one place
    EXPECT_TRUE(form.Frame() == ComposedAfresh(form));
}

} // namespace
