// A paint box's Repaint: the form composes the box at once and leaves no damage behind; a
// damage sink that cannot compose gets the box's area as damage instead.
#include "ui/PaintBox.h"
#include "ui/Form.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ui;

class TRecordingSink : public IDamageSink {
public:
    void Damage(const TRect& r) override { Damaged.push_back(r); }
    std::vector<TRect> Damaged;
};

// A root that is not a form: its damage goes to a sink of the test's.
class TSinkRoot : public TWinControl {
public:
    using TWinControl::TWinControl;
    TColor Color() const override { return clWhite; }
    void Paint(TCanvas&) override {}
    IDamageSink* DamageSink() const override { return &Sink; }
    mutable TRecordingSink Sink;
};

TEST(PaintBox, RepaintComposesAtOnceOnAForm) {
    class TBoxForm : public TForm {
    public:
        TBoxForm() : TForm("Form", 20, 20) {
            box.SetBounds(2, 3, 8, 5);
            InsertControl(box);
            Created();
        }
        TPaintBox box{"PaintBox"};
    } form;
    TColor ink = clRed;
    form.box.OnPaint = [&](TObject*) { form.box.Canvas().FillRect({0, 0, 8, 5}, ink); };
    ink = clBlue;
    form.box.Repaint();
    EXPECT_EQ(form.Frame().Pixel(2, 3), clBlue);
    EXPECT_EQ(form.Frame().Pixel(9, 7), clBlue);
    EXPECT_FALSE(form.HasPendingDamage());
}

TEST(PaintBox, RepaintWithoutAComposerMarksTheBoxAsDamaged) {
    TSinkRoot root("Root");
    root.SetBounds(0, 0, 40, 30);
    TPaintBox box("PaintBox");
    box.SetBounds(4, 6, 10, 8);
    root.InsertControl(box);
    root.Sink.Damaged.clear();
    box.Repaint();
    EXPECT_EQ(root.Sink.Damaged, (std::vector<TRect>{{4, 6, 14, 14}}));
}

} // namespace
