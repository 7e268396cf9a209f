// The headless driver's command language and its errors.
#include "tools/HeadlessCommand.h"
#include "tools/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using tools::ParseCommand;
using tools::TCommand;
using tools::TCommandKind;
using tools::TParseError;

TEST(HeadlessCommand, AcceptsEveryCommand) {
    struct TCase {
        const char* line;
        TCommandKind kind;
        int x, y;
        std::int64_t ms;
        const char* path;
    };
    const TCase cases[] = {
        {"click 10 20", TCommandKind::Click, 10, 20, 0, ""},
        {"  press 0 0  ", TCommandKind::Press, 0, 0, 0, ""},
        {"release 616 632", TCommandKind::Release, 616, 632, 0, ""},
        {"advance 200", TCommandKind::Advance, 0, 0, 200, ""},
        {"advance 0", TCommandKind::Advance, 0, 0, 0, ""},
        {"png out dir/frame.png", TCommandKind::Png, 0, 0, 0, "out dir/frame.png"},
        {"state", TCommandKind::State, 0, 0, 0, ""},
        {"", TCommandKind::Skip, 0, 0, 0, ""},
        {"# a comment", TCommandKind::Skip, 0, 0, 0, ""},
        {"\t \r", TCommandKind::Skip, 0, 0, 0, ""},
    };
    for (const TCase& c : cases) {
        const auto parsed = ParseCommand(c.line, 617, 633);
        ASSERT_TRUE(std::holds_alternative<TCommand>(parsed)) << c.line;
        const TCommand& cmd = std::get<TCommand>(parsed);
        EXPECT_EQ(cmd.Kind, c.kind) << c.line;
        EXPECT_EQ(cmd.X, c.x) << c.line;
        EXPECT_EQ(cmd.Y, c.y) << c.line;
        EXPECT_EQ(cmd.Milliseconds, c.ms) << c.line;
        EXPECT_EQ(cmd.Path, c.path) << c.line;
    }
}

TEST(HeadlessCommand, RejectsMalformedLinesNamingTheCommand) {
    struct TCase {
        const char* line;
        const char* command;
    };
    const TCase cases[] = {
        {"jump 1 2", "jump"},
        {"click", "click"},
        {"click 1", "click"},
        {"click 1 2 3", "click"},
        {"click a 2", "click"},
        {"click 1.5 2", "click"},
        {"click -1 2", "click"},
        {"click 617 0", "click"},
        {"press 0 633", "press"},
        {"release 99999999999999999999 1", "release"},
        {"advance", "advance"},
        {"advance -5", "advance"},
        {"advance 1e3", "advance"},
        {"advance 99999999999999", "advance"},
        {"advance 5 6", "advance"},
        {"png", "png"},
        {"state now", "state"},
        {"CLICK 1 2", "CLICK"},
        {"click +5 5", "click"},
        {"click 0x10 5", "click"},
        {"click 5 5 # note", "click"},
        {"click 1 99999999999", "click"},
        {"advance 1000000001", "advance"},
        {"advance 200ms", "advance"},
        {"advance 18446744073709551616", "advance"},
        {"advance -0x1", "advance"},
        {"png \t ", "png"},
        {"state\t1", "state"},
        {"click\t1\t2\t3", "click"},
        {"stat e", "stat"},
    };
    for (const TCase& c : cases) {
        const auto parsed = ParseCommand(c.line, 617, 633);
        ASSERT_TRUE(std::holds_alternative<TParseError>(parsed)) << c.line;
        EXPECT_EQ(std::get<TParseError>(parsed).Command, c.command) << c.line;
        EXPECT_FALSE(std::get<TParseError>(parsed).Reason.empty()) << c.line;
    }
}

TEST(HeadlessDriver, StopsAtTheFirstBadLineWithStatus2) {
    app::TForm1 form;
    std::ostringstream out, err;
    tools::THeadlessDriver driver(form, out);
    std::istringstream in("state\n\nadvance 200\nclick 5 five\nstate\n");
    EXPECT_EQ(driver.Run(in, err), 2);
    EXPECT_EQ(err.str(), "astabilni-headless: line 4: click: coordinates must be whole numbers\n");
    const std::string printed = out.str();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1); // only the first state
}

TEST(HeadlessCommand, LongWordsAreShortenedInMessages) {
    const std::string word(100000, 'x');
    const auto parsed = ParseCommand(word, 617, 633);
    ASSERT_TRUE(std::holds_alternative<TParseError>(parsed));
    EXPECT_EQ(std::get<TParseError>(parsed).Command, std::string(40, 'x') + "...");

    app::TForm1 form;
    std::ostringstream out;
    tools::THeadlessDriver driver(form, out);
    const auto error = driver.RunLine("png /nonexistent-folder/" + word, 1);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error,
              "line 1: png: cannot write /nonexistent-folder/" + std::string(20, 'x') + "...");
}

TEST(HeadlessDriver, UnwritablePngIsAnError) {
    app::TForm1 form;
    std::ostringstream out;
    tools::THeadlessDriver driver(form, out);
    const auto error = driver.RunLine("png /nonexistent-folder/frame.png", 7);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "line 7: png: cannot write /nonexistent-folder/frame.png");
}

TEST(HeadlessDriver, EndOfInputEndsWithStatus0) {
    app::TForm1 form;
    std::ostringstream out, err;
    tools::THeadlessDriver driver(form, out);
    std::istringstream in("advance 1000\nstate");
    EXPECT_EQ(driver.Run(in, err), 0);
    EXPECT_TRUE(err.str().empty());
    EXPECT_NE(out.str().find("\"Timer1\": {\"Enabled\": false, \"Interval\": 200}"),
              std::string::npos);
}

} // namespace
