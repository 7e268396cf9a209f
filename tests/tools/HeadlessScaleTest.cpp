// The headless driver's scale S: png then writes the frame as a window shows it at that scale,
// clicks stay in design pixels, and a malformed scale is refused naming the command.
#include "platform/common/FrameScale.h"
#include "tools/HeadlessCommand.h"
#include "tools/HeadlessDriver.h"
#include "ui/PngWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

namespace {

using tools::ParseCommand;
using tools::TCommand;
using tools::TCommandKind;
using tools::TParseError;

// Checks the scale command at two levels: as text, through ParseCommand and CommandLine, and as a
// whole session run by THeadlessDriver on a TForm1. The parsing tests pass 617 by 633, the design
// size of the frame. The picture test runs a script, repeats its clicks on a second form by direct
// calls, and compares both the forms' frames and the PNG files read back.
TEST(HeadlessScale, ReadsScalesAndWritesThemBack) {
    struct TCase {
        const char* line;
        double scale;
        const char* written;
    };
    // Both ends of the range are accepted, 0.25 and 8. Digits may be missing on one side of the
    // point, and blanks around the words are dropped, so "  scale 1.  " is written back as "scale
    // 1".
    const TCase cases[] = {
        {"scale 1.75", 1.75, "scale 1.75"}, {"scale 2", 2, "scale 2"},
        {"scale 0.25", 0.25, "scale 0.25"}, {"scale 8", 8, "scale 8"},
        {"scale 3.4", 3.4, "scale 3.4"},    {"  scale 1.  ", 1, "scale 1"},
        {"scale .5", 0.5, "scale 0.5"},
    };
    for (const TCase& c : cases) {
        const auto parsed = ParseCommand(c.line, 617, 633);
        ASSERT_TRUE(std::holds_alternative<TCommand>(parsed)) << c.line;
        const TCommand& command = std::get<TCommand>(parsed);
        EXPECT_EQ(command.Kind, TCommandKind::Scale) << c.line;
        // Compared exactly, without a tolerance: 3.4 has no exact binary form, so the parser must
        // arrive at the same double as the compiler does for the literal.
        EXPECT_EQ(command.Scale, c.scale) << c.line;
        EXPECT_EQ(tools::CommandLine(command), c.written);
        const auto again = ParseCommand(tools::CommandLine(command), 617, 633);
        ASSERT_TRUE(std::holds_alternative<TCommand>(again)) << c.line;
        EXPECT_EQ(std::get<TCommand>(again), command) << c.line;
    }
}

TEST(HeadlessScale, RefusesMalformedScales) {
    // 0.2 and 8.01 lie just outside the range; the others break the form, which allows digits and
    // one point but no sign, exponent, hex or trailing letter.
    for (const char* line : {"scale", "scale 1 2", "scale 1,5", "scale 0.2", "scale 8.01",
                             "scale -1", "scale +2", "scale 1e0", "scale .", "scale 1.2.3",
                             "scale inf", "scale nan", "scale 0x2", "scale 2x", "scale 0"}) {
        const auto parsed = ParseCommand(line, 617, 633);
        ASSERT_TRUE(std::holds_alternative<TParseError>(parsed)) << line;
        EXPECT_EQ(std::get<TParseError>(parsed).Command, "scale") << line;
        EXPECT_FALSE(std::get<TParseError>(parsed).Reason.empty()) << line;
    }
    app::TForm1 form;
    std::ostringstream out, err;
    std::istringstream in("state\nscale 1,5\nstate\n");
    EXPECT_EQ(tools::THeadlessDriver(form, out).Run(in, err), tools::ExitBadLine);
    EXPECT_EQ(err.str(), "astabilni-headless: line 2: scale: scale 1,5 is not a number (a "
                         "decimal point: 1.75)\n");
}

// The picture at 1.75 is the scaler's of the frame after the same clicks, which are design
// pixels whatever the scale; scale 1 gives the frame itself back.
TEST(HeadlessScale, PngWritesTheFrameAtTheScale) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("astabilni-scale-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    const std::string scaled = (dir / "scaled.png").string(), plain = (dir / "plain.png").string();
    app::TForm1 form;
    std::ostringstream out, err;
    std::istringstream in("scale 1.75\nclick 101 48\nadvance 200\npng " + scaled +
                          "\nscale 1\npng " + plain + "\n");
    ASSERT_EQ(tools::THeadlessDriver(form, out).Run(in, err), tools::ExitAtEnd) << err.str();

    app::TForm1 expected;
    expected.PressAt(101, 48); // R2's up arrow
    expected.ReleaseAt(101, 48);
    expected.AdvanceClock(200);
    // The sizes must agree first, because this form of std::equal takes its length from the first
    // range alone and would read past a shorter second one.
    ASSERT_EQ(expected.Frame().Pixels().size(), form.Frame().Pixels().size());
    EXPECT_TRUE(std::equal(expected.Frame().Pixels().begin(), expected.Frame().Pixels().end(),
                           form.Frame().Pixels().begin()));
    platform::TScaler scaler;
    scaler.SetScale(platform::TFrameScale::Of(1.75, 617, 633));
    // 617 * 1.75 = 1079.75 and 633 * 1.75 = 1107.75, so the scaled picture is 1080 by 1108.
    ui::TBitmap want(1080, 1108);
    // The scaler draws straight into the bitmap's own pixels; the row length is given in bytes,
    // four for each pixel.
    scaler.Draw(expected.Frame(), expected.Frame().Rect(), {}, {want.Row(0), 1080 * 4, 1080, 1108});
    const ui::TBitmap got = ui::ReadPng(scaled);
    ASSERT_EQ(got.Width(), 1080);
    ASSERT_EQ(got.Height(), 1108);
    EXPECT_TRUE(std::equal(got.Pixels().begin(), got.Pixels().end(), want.Pixels().begin()));
    const ui::TBitmap same = ui::ReadPng(plain);
    ASSERT_EQ(same.Width(), 617);
    EXPECT_TRUE(
        std::equal(same.Pixels().begin(), same.Pixels().end(), expected.Frame().Pixels().begin()));
    std::filesystem::remove_all(dir);
}

} // namespace
