// The four spin controls on the window: each change stops the run and updates its own value
// label and its half's readout; the ends of the ranges do nothing; a held arrow repeats.
#include "FormDriving.h"

#include "app/astabilni_obvod.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using apptest::SetParameter;
using tools::ArrowPoint;
using tools::ClickArrow;
using tools::ClickOn;
using tools::TArrow;

// Which labels a spin control writes.
struct TSpinCase {
    const char* spin;
    const char* valueLabel;
    const char* readoutLabel;
};
constexpr TSpinCase Spins[] = {
    {"UpDown2", "Label22", "Label20"},
    {"UpDown3", "Label15", "Label20"},
    {"UpDown4", "Label11", "Label31"},
    {"UpDown5", "Label26", "Label31"},
};

ui::TUpDown& Spin(const app::TForm1& form, const char* name) {
    return dynamic_cast<ui::TUpDown&>(*form.FindControl(name));
}

TEST(ParameterControls, ChangeDuringARunStopsItAndChangesOnlyItsOwnLabels) {
    for (const TSpinCase& c : Spins) {
        app::TForm1 form;
        apptest::TTickLog log(form);
        ClickOn(form, *form.Panel2);
        log.Advance(200 * 25);
        const sim::TSimState sim = form.Sim;
        const sim::TTraces traces = form.Traces;
        auto captions = apptest::LabelCaptions(form);

        ClickArrow(form, Spin(form, c.spin), TArrow::Up);
        EXPECT_FALSE(form.Timer1->Enabled()) << c.spin;
        EXPECT_EQ(form.Panel2->Caption(), "START") << c.spin;
        EXPECT_EQ(form.Panel2->Color(), ui::clBtnFace) << c.spin;
        EXPECT_EQ(form.Panel2->BevelOuter(), ui::TBevelCut::bvRaised) << c.spin;
        log.Advance(2000);
        EXPECT_EQ(log.Ticks.size(), 25u) << c.spin;
        EXPECT_EQ(form.Sim, sim) << c.spin; // the next START re-initialises the model
        EXPECT_TRUE(form.Traces == traces) << c.spin;

        const ui::TUpDown& spin = Spin(form, c.spin);
        captions[c.valueLabel] = std::to_string(spin.Position());
        captions[c.readoutLabel] = std::string(c.readoutLabel) == "Label20"
                                       ? app::TauLn2Text(form.R2(), form.C2())
                                       : app::TauLn2Text(form.R3(), form.C1());
        EXPECT_EQ(apptest::LabelCaptions(form), captions) << c.spin;

        // The button read "START" again, so the next click starts a new run.
        ClickOn(form, *form.Panel2);
        EXPECT_TRUE(form.Timer1->Enabled()) << c.spin;
        EXPECT_EQ(form.Panel2->Caption(), "STOP") << c.spin;
    }
}

TEST(ParameterControls, ValuesAndReadouts) {
    struct TCase {
        const char* what;
        std::int16_t r2, c2, r3, c1;
        const char *label22, *label15, *label20, *label11, *label26, *label31;
    };
    const TCase cases[] = {
        {"R2 one step up", 400, 50, 200, 50, "400", "50", "13,9 s", "200", "50", "6,9 s"},
        {"C2 at 20 with R2 at 100", 100, 20, 200, 50, "100", "20", "1,4 s", "200", "50", "6,9 s"},
        {"R3 and C1 at their maxima", 300, 50, 500, 100, "300", "50", "10,4 s", "500", "100",
         "34,7 s"},
        {"a zero after the comma", 400, 90, 200, 50, "400", "90", "25,0 s", "200", "50", "6,9 s"},
        {"back to the design values", 300, 50, 200, 50, "300", "50", "10,4 s", "200", "50",
         "6,9 s"},
    };
    for (const TCase& c : cases) {
        app::TForm1 form;
        SetParameter(form, *form.UpDown2, 500);
        SetParameter(form, *form.UpDown5, 20);
        SetParameter(form, *form.UpDown2, c.r2);
        SetParameter(form, *form.UpDown3, c.c2);
        SetParameter(form, *form.UpDown4, c.r3);
        SetParameter(form, *form.UpDown5, c.c1);
        EXPECT_EQ(form.Label("Label22").Caption(), c.label22) << c.what;
        EXPECT_EQ(form.Label("Label15").Caption(), c.label15) << c.what;
        EXPECT_EQ(form.Label("Label20").Caption(), c.label20) << c.what;
        EXPECT_EQ(form.Label("Label11").Caption(), c.label11) << c.what;
        EXPECT_EQ(form.Label("Label26").Caption(), c.label26) << c.what;
        EXPECT_EQ(form.Label("Label31").Caption(), c.label31) << c.what;
    }
}

// An arrow at the end of its range changes nothing at all: a run goes on ticking.
TEST(ParameterControls, ArrowAtTheEndOfItsRangeDoesNothing) {
    struct TCase {
        const char* spin;
        std::int16_t end;
        TArrow arrow;
    };
    const TCase cases[] = {
        {"UpDown2", 500, TArrow::Up}, {"UpDown2", 100, TArrow::Down},
        {"UpDown3", 100, TArrow::Up}, {"UpDown3", 20, TArrow::Down},
        {"UpDown4", 500, TArrow::Up}, {"UpDown4", 100, TArrow::Down},
        {"UpDown5", 100, TArrow::Up}, {"UpDown5", 20, TArrow::Down},
    };
    for (const TCase& c : cases) {
        app::TForm1 form;
        apptest::TTickLog log(form);
        SetParameter(form, Spin(form, c.spin), c.end);
        ClickOn(form, *form.Panel2);
        log.Advance(300);
        const auto captions = apptest::LabelCaptions(form);

        ClickArrow(form, Spin(form, c.spin), c.arrow);
        EXPECT_EQ(Spin(form, c.spin).Position(), c.end) << c.spin;
        EXPECT_TRUE(form.Timer1->Enabled()) << c.spin;
        EXPECT_EQ(form.Panel2->Caption(), "STOP") << c.spin;
        EXPECT_EQ(apptest::LabelCaptions(form), captions) << c.spin;
        log.Advance(300);
        EXPECT_EQ(log.Times(), (std::vector<std::int64_t>{200, 400, 600})) << c.spin;
    }
}

// Value labels and readouts keep their Left and grow or shrink to the right; the part that a
// shorter caption gives up shows the panel's colour again.
TEST(ParameterControls, LabelsWidenAndNarrowFromTheirLeft) {
    app::TForm1 form;
    ui::TLabel& value = form.Label("Label15");
    ui::TLabel& readout = form.Label("Label20");
    SetParameter(form, *form.UpDown3, 90);
    const int twoDigits = value.Width();
    const int readoutBefore = readout.Width(); // "18,7 s"

    SetParameter(form, *form.UpDown3, 100);
    EXPECT_EQ(value.Caption(), "100");
    EXPECT_EQ(value.Left(), 43);
    EXPECT_GT(value.Width(), twoDigits);
    EXPECT_EQ(readout.Caption(), "20,8 s");
    EXPECT_EQ(readout.Left(), 59);
    const ui::TRect wide = value.ClientBounds();

    SetParameter(form, *form.UpDown2, 100);
    EXPECT_EQ(readout.Caption(), "6,9 s");
    EXPECT_EQ(readout.Left(), 59);
    EXPECT_LT(readout.Width(), readoutBefore);

    SetParameter(form, *form.UpDown3, 90);
    EXPECT_EQ(value.Left(), 43);
    EXPECT_EQ(value.Width(), twoDigits);
    // Where the third digit stood, only the sky-blue panel is seen (the labels of the row's
    // unit lie further right, beyond the wide caption).
    const ui::TRect freed{value.ClientBounds().Right, wide.Top, wide.Right, wide.Bottom};
    ASSERT_FALSE(freed.Empty());
    for (ui::TColor p : apptest::Pixels(form.Frame(), freed)) {
        ASSERT_EQ(p, ui::clSkyBlue);
    }
}

// Holding an arrow steps through the values; every step runs the handler, so the labels follow
// each one and the run it interrupted stays stopped.
TEST(ParameterControls, HeldArrowRunsTheHandlerAtEveryStep) {
    app::TForm1 form;
    ClickOn(form, *form.Panel2);
    const ui::TPoint up = ArrowPoint(*form.UpDown3, TArrow::Up);
    form.PressAt(up.X, up.Y);
    EXPECT_FALSE(form.Timer1->Enabled());
    EXPECT_EQ(form.Label("Label15").Caption(), "60");
    const char* const values[] = {"70", "80", "90", "100", "100"};
    const char* const readouts[] = {"14,6 s", "16,6 s", "18,7 s", "20,8 s", "20,8 s"};
    form.AdvanceClock(ui::TUpDown::RepeatDelay);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(form.Label("Label15").Caption(), values[i]) << i;
        EXPECT_EQ(form.Label("Label20").Caption(), readouts[i]) << i;
        form.AdvanceClock(ui::TUpDown::RepeatPeriod);
    }
    form.ReleaseAt(up.X, up.Y);
    EXPECT_EQ(form.UpDown3->Position(), 100);
    EXPECT_FALSE(form.Timer1->Enabled());
}

} // namespace
