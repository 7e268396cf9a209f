// Driving the window as a user does: the arrows hit where the spin control splits them, a spin
// control reaches every value of its steps and gives up on one between them, and a command
// does to the window what its line does in the headless driver.
#include "tools/FormDriving.h"
#include "app/astabilni_obvod.h"
#include "tools/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using tools::TArrow;

TEST(FormDriving, StepToReachesTheValuesOfTheStepsOnly) {
    struct TCase {
        const char* spin;
        std::int16_t value;
        bool reached;
        std::int16_t after;
    };
    const TCase cases[] = {
        {"UpDown2", 500, true, 500}, {"UpDown2", 100, true, 100},  {"UpDown3", 20, true, 20},
        {"UpDown5", 100, true, 100}, {"UpDown4", 250, false, 300}, {"UpDown2", 600, false, 500},
    };
    for (const TCase& c : cases) {
        app::TForm1 form;
        const auto& spin = dynamic_cast<const ui::TUpDown&>(*form.FindControl(c.spin));
        EXPECT_EQ(tools::StepTo(form, spin, c.value), c.reached) << c.spin << " " << c.value;
        EXPECT_EQ(spin.Position(), c.after) << c.spin << " " << c.value;
    }
}

TEST(FormDriving, ArrowPointsLieInsideTheirArrow) {
    app::TForm1 form;
    for (const ui::TUpDown* spin : {form.UpDown2, form.UpDown3, form.UpDown4, form.UpDown5}) {
        const std::int16_t start = spin->Position();
        tools::ClickArrow(form, *spin, TArrow::Up);
        EXPECT_EQ(spin->Position(), start + spin->Increment()) << spin->Name();
        tools::ClickArrow(form, *spin, TArrow::Down);
        EXPECT_EQ(spin->Position(), start) << spin->Name();
    }
}

// The tests' commands and the driver's lines are one language: a session applied as commands
// leaves the same window as the same session read by the driver.
TEST(FormDriving, CommandsDoWhatTheirLinesDo) {
    app::TForm1 driven, applied;
    const std::vector<tools::TCommand> session = {
        tools::Press(tools::ArrowPoint(*applied.UpDown3, TArrow::Up)),
        tools::Advance(700),
        tools::Release(tools::ArrowPoint(*applied.UpDown3, TArrow::Up)),
        tools::Press(tools::CentreOf(*applied.Panel2)),
        tools::Release(tools::CentreOf(*applied.Panel2)),
        tools::Advance(1300),
    };
    std::ostringstream out;
    tools::THeadlessDriver driver(driven, out);
    for (const tools::TCommand& c : session) {
        tools::Apply(applied, c);
        ASSERT_FALSE(driver.RunLine(tools::CommandLine(c), 1)) << tools::CommandLine(c);
    }
    EXPECT_GT(applied.UpDown3->Position(), 50);
    EXPECT_TRUE(applied.Timer1->Enabled());
    EXPECT_EQ(applied.Sim, driven.Sim);
    EXPECT_EQ(applied.UpDown3->Position(), driven.UpDown3->Position());
    EXPECT_EQ(applied.Frame(), driven.Frame());
}

} // namespace
