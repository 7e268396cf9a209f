// The compositor against a plain reference painter: random trees of panels, pictures and
// labels, random property changes, and after each the frame that the damage tracking and the
// compositor produced must equal painting the whole tree from scratch, every control in
// z-order with nothing skipped. This covers the shortcut that skips what a panel hides.
#include "ui/Compositor.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace ui;

// The z-order rule in its plainest form: a control's face, then its graphic children in
// creation order, then its windowed children in creation order, each clipped to its parent.
void PaintEverything(TBitmap& frame, TControl& control, const TRect& clip) {
    if (!control.Visible() || control.Width() <= 0 || control.Height() <= 0) return;
    const TRect bounds = control.ClientBounds();
    const TRect area = Intersect(bounds, clip);
    if (area.Empty()) return;
    TCanvas canvas(frame, area, {bounds.Left, bounds.Top});
    control.Paint(canvas);
    if (!control.IsWindowed()) return;
    for (TControl* child : static_cast<TWinControl&>(control).Controls()) {
        if (!child->IsWindowed()) PaintEverything(frame, *child, area);
    }
    for (TControl* child : static_cast<TWinControl&>(control).Controls()) {
        if (child->IsWindowed()) PaintEverything(frame, *child, area);
    }
}

class TRandomForm : public TForm {
public:
    explicit TRandomForm(unsigned seed) : TForm("Random", 64, 48), random_(seed) {
        std::vector<TWinControl*> parents{this};
        for (int i = 0; i < 24; ++i) {
            TWinControl& parent = *parents[Pick(parents.size())];
            switch (Pick(3)) {
            case 0:
                parents.push_back(&Add<TPanel>(parent));
                static_cast<TPanel*>(parents.back())->SetColor(Colour());
                break;
            case 1: {
                auto& image = Add<TImage>(parent);
                TBitmap b(1 + Pick(30), 1 + Pick(30), Colour());
                b.FillRect(TRect::FromBounds(Pick(10), Pick(10), Pick(20), Pick(20)), Colour());
                image.SetPicture(MakePicture(std::move(b)));
                image.SetTransparent(Pick(2) == 0);
                break;
            }
            default:
                Add<TLabel>(parent).SetCaption(Pick(2) ? "C1" : "2");
            }
        }
        Expose(Frame().Rect());
    }

    // Moves, resizes, hides or shows one control.
    void ChangeOne() {
        TControl& c = *owned_[Pick(owned_.size())];
        if (Pick(3) == 0) {
            c.SetVisible(!c.Visible());
        } else {
            c.SetBounds(Pick(60) - 8, Pick(44) - 8, Pick(50), Pick(40));
        }
    }

    std::size_t Pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

private:
    template <typename T> T& Add(TWinControl& parent) {
        // Appended rather than "c" + ...: GCC 12 at -O3 takes that concatenation for an
        // overlapping copy (a false -Wrestrict).
        std::string name = "c";
        name += std::to_string(owned_.size());
        auto c = std::make_unique<T>(name);
        T& ref = *c;
        ref.SetBounds(Pick(60) - 8, Pick(44) - 8, Pick(50), Pick(40));
        parent.InsertControl(ref);
        owned_.push_back(std::move(c));
        return ref;
    }
    TColor Colour() {
        return Rgb(static_cast<int>(Pick(4)) * 80, static_cast<int>(Pick(4)) * 80, 90);
    }

    std::mt19937 random_;
    std::vector<std::unique_ptr<TControl>> owned_;
};

TEST(CompositorReference, DamagedFramesEqualAFullRepaintOfRandomTrees) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TRandomForm form(seed);
        for (int step = 0; step < 30; ++step) {
            form.ChangeOne();
            if (form.Pick(4) == 0) {
                form.Expose(TRect::FromBounds(static_cast<int>(form.Pick(64)),
                                              static_cast<int>(form.Pick(48)), 9, 7));
            } else {
                form.Expose({});
            }
            TBitmap reference(form.ClientWidth(), form.ClientHeight(), Rgb(1, 2, 3));
            PaintEverything(reference, form, reference.Rect());
            ASSERT_EQ(form.Frame(), reference) << "step " << step;
        }
    }
}

} // namespace
