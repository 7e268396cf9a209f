// The headless driver's command language and its errors.
#include "tools/HeadlessCommand.h"
#include "tools/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <ios>
#include <sstream>
#include <streambuf>

namespace {

using tools::ParseCommand;
using tools::TCommand;
using tools::TCommandKind;
using tools::TParseError;

// Lines are read for a window of 617 x 633, so 616 and 632 are the last coordinates accepted. A
// field that a command does not use must keep its zero or empty value, which is why the table
// fills in all of them. For cursor, X carries the second number, the 140 of "cursor 2 140".
TEST(HeadlessCommand, AcceptsEveryCommand) {
    struct TCase {
        const char* line;
        TCommandKind kind;
        int x, y;
        std::int64_t ms;
        const char* path;
    };
    // Blanks around a line and before its argument are dropped, but those inside a path stay: "csv
    // data/a b.csv " gives "data/a b.csv". Empty lines, lines of blanks alone and comments are
    // commands too, of the kind Skip, not errors.
    const TCase cases[] = {
        {"click 10 20", TCommandKind::Click, 10, 20, 0, ""},
        {"  press 0 0  ", TCommandKind::Press, 0, 0, 0, ""},
        {"release 616 632", TCommandKind::Release, 616, 632, 0, ""},
        {"advance 200", TCommandKind::Advance, 0, 0, 200, ""},
        {"advance 0", TCommandKind::Advance, 0, 0, 0, ""},
        {"png out dir/frame.png", TCommandKind::Png, 0, 0, 0, "out dir/frame.png"},
        {"csv  data/a b.csv ", TCommandKind::Csv, 0, 0, 0, "data/a b.csv"},
        {"saveto /tmp/Obrázky", TCommandKind::SaveTo, 0, 0, 0, "/tmp/Obrázky"},
        {"move 616 0", TCommandKind::Move, 616, 0, 0, ""},
        {"state", TCommandKind::State, 0, 0, 0, ""},
        {"rclick 300 440", TCommandKind::RightClick, 300, 440, 0, ""},
        {"pause", TCommandKind::Pause, 0, 0, 0, ""},
        {"resume ", TCommandKind::Resume, 0, 0, 0, ""},
        {"step", TCommandKind::Step, 0, 0, 0, ""},
        {"back", TCommandKind::Back, 0, 0, 0, ""},
        {"cursor 2 140", TCommandKind::Cursor, 140, 0, 0, ""},
        {"", TCommandKind::Skip, 0, 0, 0, ""},
        {"# a comment", TCommandKind::Skip, 0, 0, 0, ""},
        {"\t \r", TCommandKind::Skip, 0, 0, 0, ""},
    };
    for (const TCase& c : cases) {
        const auto parsed = ParseCommand(c.line, 617, 633);
        // The assertion has to come before std::get, which throws when the variant holds the error
        // instead. It ends the whole test, so the cases after a failing one are not tried.
        ASSERT_TRUE(std::holds_alternative<TCommand>(parsed)) << c.line;
        const TCommand& cmd = std::get<TCommand>(parsed);
        EXPECT_EQ(cmd.Kind, c.kind) << c.line;
        EXPECT_EQ(cmd.X, c.x) << c.line;
        EXPECT_EQ(cmd.Y, c.y) << c.line;
        EXPECT_EQ(cmd.Milliseconds, c.ms) << c.line;
        EXPECT_EQ(cmd.Path, c.path) << c.line;
    }
}

// A session that the tests record is replayed by the driver, so every command must come back
// from its line as it was.
TEST(HeadlessCommand, CommandLineReadsBackAsTheSameCommand) {
    // The comparison is between texts, so the lines here must be spelled just as CommandLine
    // writes them: one blank between words, "Next" and not its other name "Page_Down", "Ctrl" with
    // a capital.
    for (const char* line : {"click 10 20", "press 0 0", "release 616 632", "key Shift+Tab",
                             "keydown space", "keyup Next", "key Ctrl+plus", "advance 200",
                             "advance 0", "png out dir/frame.png", "state"}) {
        const auto parsed = ParseCommand(line, 617, 633);
        ASSERT_TRUE(std::holds_alternative<TCommand>(parsed)) << line;
        EXPECT_EQ(tools::CommandLine(std::get<TCommand>(parsed)), line);
    }
    // A default command writes an empty line, which the parser in turn reads as Skip.
    EXPECT_EQ(tools::CommandLine(TCommand{}), "");
}

// The error must carry the first word as it was typed: "CLICK" keeps its capitals, and "stat e" is
// reported as "stat". Commands are told apart by case, unlike the modifiers in key names.
TEST(HeadlessCommand, RejectsMalformedLinesNamingTheCommand) {
    struct TCase {
        const char* line;
        const char* command;
    };
    // The numbers sit at the edges: 617 and 633 are one past the last column and row, and
    // 1000000001 is one past the longest advance. 18446744073709551616 is 2^64, which a conversion
    // that wraps at 64 bits would read as an acceptable 0. Signs, hexadecimal, fractions,
    // exponents and units are refused, and so is a comment after a command.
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
        {"key", "key"},
        {"key Tab space", "key"},
        {"key Tabulator", "key"},
        {"keydown Shift+", "keydown"},
        {"keyup Alt+Up", "keyup"},
        {"key Shift+Shift+Tab", "key"},
        {"KEY Tab", "KEY"},
    };
    for (const TCase& c : cases) {
        const auto parsed = ParseCommand(c.line, 617, 633);
        ASSERT_TRUE(std::holds_alternative<TParseError>(parsed)) << c.line;
        EXPECT_EQ(std::get<TParseError>(parsed).Command, c.command) << c.line;
        // Here a reason need only be present; its wording is compared in the tests that check
        // whole messages.
        EXPECT_FALSE(std::get<TParseError>(parsed).Reason.empty()) << c.line;
    }
}

// The two flags of a stroke are Shift and then Ctrl, as "Shift+Tab" and "ctrl+plus" show.
TEST(HeadlessCommand, ReadsKeyNames) {
    using ui::TKey;
    struct TCase {
        const char* line;
        TCommandKind kind;
        ui::TKeyStroke stroke;
    };
    // Modifiers are read in either case, and some keys have more than one name: "Page_Down" is
    // TKey::Next, and in "Ctrl++" the first plus joins while the second is the key itself.
    const TCase cases[] = {
        {"key Tab", TCommandKind::Key, {TKey::Tab, false, false}},
        {"key Shift+Tab", TCommandKind::Key, {TKey::Tab, true, false}},
        {"key shift+tab", TCommandKind::Key, {TKey::Tab, true, false}},
        {"key Home", TCommandKind::Key, {TKey::Home, false, false}},
        {"keyup End", TCommandKind::KeyUp, {TKey::End, false, false}},
        {"keydown space", TCommandKind::KeyDown, {TKey::Space, false, false}},
        {"keyup Return", TCommandKind::KeyUp, {TKey::Return, false, false}},
        {"key Up", TCommandKind::Key, {TKey::Up, false, false}},
        {"key Down", TCommandKind::Key, {TKey::Down, false, false}},
        {"key Prior", TCommandKind::Key, {TKey::Prior, false, false}},
        {"key Page_Down", TCommandKind::Key, {TKey::Next, false, false}},
        {"key ctrl+plus", TCommandKind::Key, {TKey::Plus, false, true}},
        {"key Ctrl++", TCommandKind::Key, {TKey::Plus, false, true}},
        {"key ctrl+minus", TCommandKind::Key, {TKey::Minus, false, true}},
        {"key Ctrl+0", TCommandKind::Key, {TKey::Zero, false, true}},
        {"key Ctrl+Shift+plus", TCommandKind::Key, {TKey::Plus, true, true}},
        {"key F11", TCommandKind::Key, {TKey::F11, false, false}},
    };
    for (const TCase& c : cases) {
        const auto parsed = ParseCommand(c.line, 617, 633);
        ASSERT_TRUE(std::holds_alternative<TCommand>(parsed)) << c.line;
        EXPECT_EQ(std::get<TCommand>(parsed).Kind, c.kind) << c.line;
        EXPECT_EQ(std::get<TCommand>(parsed).Stroke, c.stroke) << c.line;
        // The name written back reads as the same key.
        EXPECT_EQ(ui::ParseKeyName(ui::KeyName(c.stroke)), c.stroke) << c.line;
    }
}

// Keys reach the form: Tab focuses START and marks it, Space pressed and released there starts
// the run, and the state tells where the focus is.
TEST(HeadlessDriver, KeysDriveTheFocusedControl) {
    app::TForm1 form;
    std::ostringstream out, err;
    tools::THeadlessDriver driver(form, out);
    // The three states are taken before any key, while Space is held on START, and at the end.
    // Between the last two, Space is released, Tab moves on to UpDown2 and Up raises it to 400.
    std::istringstream in("state\nkey Tab\nkeydown space\nstate\nkeyup space\nkey Tab\nkey Up\n"
                          "state\n");
    ASSERT_EQ(driver.Run(in, err), 0) << err.str();
    // Each state command prints one line, so the lines come back in the order of the commands.
    std::istringstream lines(out.str());
    std::string before, held, after;
    std::getline(lines, before);
    std::getline(lines, held);
    std::getline(lines, after);
    // rfind with position 0 can match only at the start of the string, which makes it a test of
    // the prefix.
    EXPECT_EQ(before.rfind("{\"Focus\": null, \"FocusShown\": false, \"sim\": ", 0), 0u);
    EXPECT_EQ(held.rfind("{\"Focus\": \"Panel2\", \"FocusShown\": true, ", 0), 0u);
    EXPECT_NE(held.find("\"Enabled\": false"), std::string::npos); // acts on release only
    EXPECT_EQ(after.rfind("{\"Focus\": \"UpDown2\", \"FocusShown\": true, ", 0), 0u);
    EXPECT_NE(after.find("\"UpDown2\": {\"Left\": 93, \"Top\": 42, \"Width\": 17, "
                         "\"Height\": 25, \"Visible\": true, \"Position\": 400}"),
              std::string::npos);
    // START ran, and the change of R2 then stopped the run again.
    EXPECT_NE(after.find("\"StateT1\": 2, \"StateT2\": 3"), std::string::npos);
    // The timer by itself would prove little, since it is also off in a window where START was
    // never used. Together with the transistor states above it shows a run that began and was
    // stopped.
    EXPECT_NE(after.find("\"Timer1\": {\"Enabled\": false"), std::string::npos);
    EXPECT_NE(after.find("\"Visible\": true, \"Caption\": \"400\"}"), std::string::npos);
}

// R2's upper arrow held, then C1's pressed before R2's release came: R2 stepped once and stops
// there, C1 steps once on its own press, and after the release R2's arrows are drawn raised as
// in a window never pressed.
TEST(HeadlessDriver, SecondPressEndsTheHeldArrow) {
    // The second window gets no commands; it supplies the picture of arrows that nobody has
    // pressed.
    app::TForm1 form, untouched;
    std::ostringstream out, err;
    tools::THeadlessDriver driver(form, out);
    // The 5000 ms after the release give a forgotten repeat time to show itself: any further step
    // would move the positions away from 400 and 60.
    std::istringstream in("press 101 48\npress 101 140\nrelease 101 140\nadvance 5000\nstate\n");
    ASSERT_EQ(driver.Run(in, err), 0) << err.str();
    const std::string state = out.str();
    EXPECT_NE(state.find("\"UpDown2\": {\"Left\": 93, \"Top\": 42, \"Width\": 17, "
                         "\"Height\": 25, \"Visible\": true, \"Position\": 400}"),
              std::string::npos)
        << state;
    EXPECT_NE(state.find("\"UpDown5\": {\"Left\": 93, \"Top\": 136, \"Width\": 17, "
                         "\"Height\": 25, \"Visible\": true, \"Position\": 60}"),
              std::string::npos)
        << state;
    EXPECT_FALSE(form.UpDown2->UpPressed());
    EXPECT_FALSE(form.Timers().NextDeadline().has_value()); // nothing repeats, nothing runs
    // Only the rectangles of the two spin controls are compared, because the changed values may
    // alter the picture elsewhere.
    for (const ui::TUpDown* spin : {form.UpDown2, form.UpDown5}) {
        const ui::TRect r = spin->ClientBounds();
        EXPECT_TRUE(form.Frame().Crop(r) == untouched.Frame().Crop(r)) << spin->Name();
    }
}

// The context menu by mouse and by key: what an entry does equals its command.
TEST(HeadlessDriver, TheContextMenuDoesWhatItsEntriesSay) {
    // Two windows go through the same run, then one is driven through the menu and the other by
    // the plain command. They must agree in pause, moment and picture. With the menu at y = 440, a
    // click at 454 hits the first entry (440 + 14) and one at 476 the second (454 + 22).
    struct TCase {
        const char* Name;
        const char* ByMenu;
        const char* ByCommand;
    };
    // The menu opens at (300, 440): its first entry's middle is 14 px below, each next 22.
    const TCase cases[] = {
        {"the first entry pauses, by key", "rclick 300 440\nkey Return\n", "pause\n"},
        {"the first entry pauses, by a click", "rclick 300 440\nclick 330 454\n", "pause\n"},
        {"a step back, by keys", "pause\nrclick 300 440\nkey Up\nkey Up\nkey Return\n",
         "pause\nback\n"},
        {"measuring, by keys", "rclick 300 440\nkey Up\nkey Return\n", "key m\n"},
        {"a step forward, by a click", "pause\nrclick 300 440\nclick 330 476\n", "pause\nstep\n"},
        {"resume, by key", "pause\nrclick 300 440\nkey Return\nadvance 1000\n",
         "pause\nresume\nadvance 1000\n"},
        {"Escape chooses nothing", "rclick 300 440\nkey Escape\nadvance 400\n", "advance 400\n"},
        {"a click outside chooses nothing", "rclick 300 440\nclick 20 600\n", ""},
    };
    // The run comes first so that there is something to pause and there are ticks to step back
    // over: 3000 ms at 200 ms a tick make 15. The 400 ms added to the Escape case serve the same
    // end, as a run paused by mistake would fall behind the other window.
    const std::string run = "click 56 20\nadvance 3000\n";
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        app::TForm1 byMenu, byCommand;
        std::ostringstream out, err;
        tools::THeadlessDriver menuDriver(byMenu, out), commandDriver(byCommand, out);
        std::istringstream menuIn(run + c.ByMenu), commandIn(run + c.ByCommand);
        ASSERT_EQ(menuDriver.Run(menuIn, err), 0) << err.str();
        ASSERT_EQ(commandDriver.Run(commandIn, err), 0) << err.str();
        // A menu left open would also be a difference between the windows, so this is checked by
        // itself before the pictures are compared.
        EXPECT_FALSE(byMenu.MenuOpen());
        EXPECT_EQ(byMenu.Paused(), byCommand.Paused());
        EXPECT_TRUE(byMenu.Moment() == byCommand.Moment());
        EXPECT_TRUE(byMenu.Frame() == byCommand.Frame());
    }
}

// The measuring mode in the state: the cursors, the time between them and the conducting
// times, in seconds, once the mode has been on.
TEST(HeadlessDriver, TheStateTellsWhatIsMeasured) {
    app::TForm1 form;
    std::ostringstream out, err;
    tools::THeadlessDriver driver(form, out);
    // At 200 ms a tick, 60000 ms are 300 ticks. The cursors at 100 and 165 lie 65 ticks apart, and
    // 65 * 0.2 s = 13.0 s; likewise 64 ticks give 12.8 s and 43 give 8.6 s.
    std::istringstream in("state\nclick 56 20\nadvance 60000\nmeasure on\ncursor 1 100\n"
                          "cursor 2 165\nstate\nmeasure off\nstate\n");
    ASSERT_EQ(driver.Run(in, err), 0) << err.str();
    std::istringstream lines(out.str());
    std::string before, on, off;
    std::getline(lines, before);
    std::getline(lines, on);
    std::getline(lines, off);
    EXPECT_EQ(before.find("\"Measure\""), std::string::npos);
    // Cuts the measuring object out of the state, up to the first closing brace, which is enough
    // because the object holds plain values and no object of its own. Without the key it returns
    // an empty string, so the comparison fails instead of substr throwing.
    const auto measure = [](const std::string& state) {
        const std::size_t at = state.find("\"Measure\": ");
        return at == std::string::npos ? std::string()
                                       : state.substr(at, state.find('}', at) - at + 1);
    };
    // 65 ticks between the cursors; after 300 ticks T1 has conducted 64 ticks, T2 43.
    EXPECT_EQ(measure(on), "\"Measure\": {\"On\": true, \"Cursor1\": 100, \"Cursor2\": 165, "
                           "\"DeltaSeconds\": 13.0, \"ConductedT1\": 12.8, \"ConductedT2\": 8.6}");
    // Position 12 is the first one after the opening brace: "Measure" in its quotes takes 9
    // characters, and the colon, the blank and the brace 3 more. Switching the mode off thus keeps
    // the object and changes its flag.
    EXPECT_EQ(measure(off).find("\"On\": false"), 12u) << measure(off);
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
    // The command's name is cut to its first 40 characters, and three dots mark the cut.
    EXPECT_EQ(std::get<TParseError>(parsed).Command, std::string(40, 'x') + "...");

    app::TForm1 form;
    std::ostringstream out;
    tools::THeadlessDriver driver(form, out);
    // A path is cut to 40 characters as well. The folder with its two slashes takes 20 of them,
    // which leaves 20 of the x's in the message. The system's reason follows the cut text and
    // stays whole.
    const auto error = driver.RunLine("png /nonexistent-folder/" + word, 1);
    ASSERT_TRUE(error.has_value());
#if defined(_WIN32)
    const std::string reason = "No such file or directory"; // Windows checks the folder first
#else
    const std::string reason = "File name too long";
#endif
    EXPECT_EQ(*error, "line 1: png: cannot write /nonexistent-folder/" + std::string(20, 'x') +
                          "...: " + reason);
}

// Lines are counted beyond 2^31 and 2^32 without wrapping; the count starts where the caller
// says, so the test need not feed billions of lines.
TEST(HeadlessDriver, CountsLinesBeyond32Bits) {
    // The third argument of Run is the number of the first line. The bad line is the third, so
    // 2147483647 + 2 = 2147483649 lies past 2^31, and 4294967295 + 2 = 4294967297 past 2^32. The
    // empty line between has to count for these sums to hold.
    struct TCase {
        tools::TLineNumber first;
        const char* message;
    };
    const TCase cases[] = {
        {2147483647, "astabilni-headless: line 2147483649: jump: unknown command\n"},
        {4294967295, "astabilni-headless: line 4294967297: jump: unknown command\n"},
    };
    for (const TCase& c : cases) {
        app::TForm1 form;
        std::ostringstream out, err;
        tools::THeadlessDriver driver(form, out);
        std::istringstream in("advance 200\n\njump\n");
        EXPECT_EQ(driver.Run(in, err, c.first), tools::ExitBadLine);
        EXPECT_EQ(err.str(), c.message);
    }
}

// A stream whose every read or write fails, as a disk error or a closed descriptor does.
class TBrokenBuffer : public std::streambuf {
protected:
    // An istream's reading functions catch this exception and set badbit. Returning end of file
    // instead would look like input that simply ended, which is no error.
    int_type underflow() override { throw std::ios_base::failure("read error"); }
    // The buffer has no room of its own, so each character written comes here, and the end-of-file
    // value tells the stream that the write failed.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(HeadlessDriver, StreamsThatFailEndItWithStatus1) {
    app::TForm1 form;
    TBrokenBuffer broken;
    std::ostream brokenOut(&broken);
    std::istream brokenIn(&broken);
    std::ostringstream out, err;
    {
        // The input is good here and the output broken, so the state command is the one that meets
        // the failure. The block ends this driver before a second one is made for the same form.
        tools::THeadlessDriver driver(form, brokenOut);
        std::istringstream in("state\nadvance 200\n");
        EXPECT_EQ(driver.Run(in, err), tools::ExitStreamFailed);
        // Only the beginning is compared, which leaves open what reason follows it.
        EXPECT_EQ(err.str().rfind("astabilni-headless: cannot write standard output", 0), 0u);
    }
    // The first message has to go, or the prefix check below would find it in place of the second.
    err.str("");
    tools::THeadlessDriver driver(form, out);
    EXPECT_EQ(driver.Run(brokenIn, err), tools::ExitStreamFailed);
    EXPECT_EQ(err.str().rfind("astabilni-headless: cannot read standard input", 0), 0u);
}

TEST(HeadlessDriver, UnwritablePngIsAnError) {
    app::TForm1 form;
    std::ostringstream out;
    tools::THeadlessDriver driver(form, out);
    // RunLine returns the message instead of writing it to a stream, and without the program's
    // name that Run puts in front. The line number in it is the one passed in, here 7.
    const auto error = driver.RunLine("png /nonexistent-folder/frame.png", 7);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error,
              "line 7: png: cannot write /nonexistent-folder/frame.png: No such file or directory");
}

TEST(HeadlessDriver, EndOfInputEndsWithStatus0) {
    app::TForm1 form;
    std::ostringstream out, err;
    tools::THeadlessDriver driver(form, out);
    // The last line has no line break and must still be carried out. START was not pressed, so the
    // 1000 ms pass with the timer off.
    std::istringstream in("advance 1000\nstate");
    EXPECT_EQ(driver.Run(in, err), 0);
    EXPECT_TRUE(err.str().empty());
    EXPECT_NE(out.str().find("\"Timer1\": {\"Enabled\": false, \"Interval\": 200}"),
              std::string::npos);
}

} // namespace
