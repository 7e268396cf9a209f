// The compositor against a plain reference painter: random trees of panels, pictures and
// labels, random property changes, and after each the frame that the damage tracking and the
// compositor produced must equal painting the whole tree from scratch, every control in
// z-order with nothing skipped. This covers the shortcut that skips what a panel hides, and
// the way a panel of more children than its grid indexes is composed instead.
#include "ui/ChildGrid.h"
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
// creation order, then its windowed children in creation order, each clipped to its parent;
// without the control left out, if any.
void PaintEverything(TBitmap& frame, TControl& control, const TRect& clip,
                     const TControl* without = nullptr) {
    if (&control == without) return;
    if (!control.Visible() || control.Width() <= 0 || control.Height() <= 0) return;
    const TRect bounds = control.ClientBounds();
    const TRect area = Intersect(bounds, clip);
    if (area.Empty()) return;
    TCanvas canvas(frame, area, {bounds.Left, bounds.Top});
    control.Paint(canvas);
    if (!control.IsWindowed()) return;
    for (TControl* child : static_cast<TWinControl&>(control).Controls()) {
        if (!child->IsWindowed()) PaintEverything(frame, *child, area, without);
    }
    for (TControl* child : static_cast<TWinControl&>(control).Controls()) {
        if (child->IsWindowed()) PaintEverything(frame, *child, area, without);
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

// Ends the event of a random change: one time in four as an exposure of a small rectangle
// somewhere in the form, otherwise with nothing more to redraw.
template <class TRandomlyChangedForm> void ExposeAtRandom(TRandomlyChangedForm& form) {
    if (form.Pick(4) == 0) {
        form.Expose(TRect::FromBounds(
            static_cast<int>(form.Pick(static_cast<std::size_t>(form.ClientWidth()))),
            static_cast<int>(form.Pick(static_cast<std::size_t>(form.ClientHeight()))), 9, 7));
    } else {
        form.Expose({});
    }
}

TEST(CompositorReference, DamagedFramesEqualAFullRepaintOfRandomTrees) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TRandomForm form(seed);
        for (int step = 0; step < 30; ++step) {
            form.ChangeOne();
            ExposeAtRandom(form);
            TBitmap reference(form.ClientWidth(), form.ClientHeight(), Rgb(1, 2, 3));
            PaintEverything(reference, form, reference.Rect());
            ASSERT_EQ(form.Frame(), reference) << "step " << step;
        }
    }
}

// One panel that fills a small form, and more children in it than its grid can index: pictures
// of random sizes, some transparent, and every seventh a small panel of its own. The children
// crowd the area, so that most pixels lie under several of them and many are covered opaquely
// from above.
class TCrowdedForm : public TForm {
public:
    TCrowdedForm() : TForm("Crowded", 100, 70), random_(7) {
        panel_.SetBounds(3, 2, 94, 66);
        panel_.SetColor(Rgb(30, 60, 90));
        panel_.SetBevelOuter(TBevelCut::bvLowered);
        InsertControl(panel_);
        Expose(Frame().Rect());
    }

    const TPanel& Panel() const { return panel_; }
    std::size_t Children() const { return owned_.size(); }
    TControl& Newest() const { return *owned_.back(); }

    void AddChild() {
        std::string name = "c";
        name += std::to_string(owned_.size());
        std::unique_ptr<TControl> c;
        if (owned_.size() % 7 == 6) {
            auto panel = std::make_unique<TPanel>(name);
            panel->SetColor(Colour(170));
            panel->SetBevelOuter(Pick(2) ? TBevelCut::bvRaised : TBevelCut::bvNone);
            c = std::move(panel);
        } else {
            auto image = std::make_unique<TImage>(name);
            // A patch in another colour, clear of the bottom-left pixel: a transparent picture
            // shows either that or the rest.
            const int w = 2 + static_cast<int>(Pick(22)), h = 2 + static_cast<int>(Pick(22));
            TBitmap b(w, h, Colour(170));
            b.FillRect(
                TRect::FromBounds(1 + static_cast<int>(Pick(w - 1)), static_cast<int>(Pick(h - 1)),
                                  1 + static_cast<int>(Pick(12)), 1 + static_cast<int>(Pick(12))),
                Colour(40));
            image->SetPicture(MakePicture(std::move(b)));
            image->SetTransparent(Pick(3) == 0);
            c = std::move(image);
        }
        Place(*c);
        panel_.InsertControl(*c);
        owned_.push_back(std::move(c));
    }

    // Moves and resizes a child at random, partly outside the panel at times.
    void Place(TControl& c) {
        c.SetBounds(static_cast<int>(Pick(100)) - 6, static_cast<int>(Pick(72)) - 6,
                    1 + static_cast<int>(Pick(24)), 1 + static_cast<int>(Pick(24)));
    }

    // Moves, resizes, hides or shows one child, three times in four one of those beyond the
    // indexed ones.
    void ChangeOne() {
        const std::size_t beyond = TChildGrid::MaxChildren;
        const std::size_t i =
            Pick(4) != 0 ? beyond + Pick(owned_.size() - beyond) : Pick(owned_.size());
        TControl& c = *owned_[i];
        if (Pick(3) == 0) {
            c.SetVisible(!c.Visible());
        } else {
            Place(c);
        }
    }

    std::size_t Pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

private:
    TColor Colour(int blue) {
        return Rgb(static_cast<int>(Pick(4)) * 80, static_cast<int>(Pick(4)) * 80, blue);
    }

    std::mt19937 random_;
    TPanel panel_{"Crowded"};
    std::vector<std::unique_ptr<TControl>> owned_;
};

// Where two frames differ: nowhere, or in how many pixels and the first of them.
::testing::AssertionResult SameFrame(const TBitmap& frame, const TBitmap& reference) {
    int differing = 0;
    TPoint first{};
    for (int y = 0; y < reference.Height(); ++y) {
        for (int x = 0; x < reference.Width(); ++x) {
            if (frame.Pixel(x, y) == reference.Pixel(x, y)) continue;
            if (differing++ == 0) first = {x, y};
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differing << " pixels differ, the first at " << first.X << "," << first.Y;
}

TBitmap FullRepaint(TForm& form, const TControl* without = nullptr) {
    TBitmap reference(form.ClientWidth(), form.ClientHeight(), Rgb(1, 2, 3));
    PaintEverything(reference, form, reference.Rect(), without);
    return reference;
}

// The panel is indexed up to its last indexable child and then crosses over, one child at a
// time, to looking at every child; after that its children beyond the indexed ones move, hide
// and show. Every frame equals the plain painter's. Each child added near the limit is moved
// until it shows in the frame, so that the count at which it arrived is tried with it in view.
TEST(CompositorReference, APanelOfMoreChildrenThanItsGridIndexesIsComposedWhole) {
    constexpr std::size_t limit = TChildGrid::MaxChildren;
    TCrowdedForm form;
    while (form.Children() < limit - 4)
        form.AddChild();
    form.Expose({});
    ASSERT_TRUE(form.Panel().ChildGrid().Indexed());
    ASSERT_TRUE(SameFrame(form.Frame(), FullRepaint(form))) << form.Children() << " children";
    while (form.Children() < limit + 48) {
        form.AddChild();
        bool shown = false;
        for (int move = 0; move < 50 && !shown; ++move) {
            if (move > 0) form.Place(form.Newest());
            form.Expose({});
            const TBitmap reference = FullRepaint(form);
            ASSERT_TRUE(SameFrame(form.Frame(), reference))
                << "with " << form.Children() << " children, move " << move;
            shown = !SameFrame(reference, FullRepaint(form, &form.Newest()));
        }
        ASSERT_TRUE(shown) << "child " << form.Children() << " never showed";
    }
    ASSERT_FALSE(form.Panel().ChildGrid().Indexed());
    for (int step = 0; step < 300; ++step) {
        form.ChangeOne();
        ExposeAtRandom(form);
        ASSERT_TRUE(SameFrame(form.Frame(), FullRepaint(form))) << "step " << step;
    }
}

} // namespace
