// The desktop program's command line: the two questions it answers, and every other argument
// refused with one line that names it.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

app::TCommandLineAnswer Read(std::initializer_list<std::string_view> arguments) {
    // The views are copied into a vector that lives until the call returns. The characters
    // themselves stay in the caller's strings.
    const std::vector<std::string_view> list(arguments);
    return app::ReadCommandLine(list);
}

TEST(CommandLine, NoArgumentsOpensTheWindow) {
    const app::TCommandLineAnswer answer = Read({});
    EXPECT_TRUE(answer.RunWindow);
    EXPECT_EQ(answer.Text, "");
}

TEST(CommandLine, HelpAndVersionAnswerAndExitZero) {
    struct TCase {
        // An initializer_list doesn't own its elements. The arrays behind the inner braces live as
        // long as cases, because the same declaration initialises both.
        std::initializer_list<std::string_view> Arguments;
        std::string_view FirstLine;
    };
    // A named string, since FirstLine is only a view: a temporary here would leave the last case
    // pointing at freed characters.
    const std::string version = "astabilni-obvod " + std::string(app::ProgramVersion());
    const TCase cases[] = {
        {{"--help"}, "Usage: astabilni-obvod [--help | --version]"},
        {{"-h"}, "Usage: astabilni-obvod [--help | --version]"},
        {{"--version", "--help"}, "Usage: astabilni-obvod [--help | --version]"},
        {{"--version"}, version},
    };
    for (const TCase& c : cases) {
        const app::TCommandLineAnswer answer = Read(c.Arguments);
        SCOPED_TRACE(std::string(*c.Arguments.begin()));
        EXPECT_FALSE(answer.RunWindow);
        EXPECT_EQ(answer.Status, 0);
        // Help may run to more lines, so only the text before the first newline is compared.
        // Without a newline, find gives npos and substr takes the whole text.
        EXPECT_EQ(answer.Text.substr(0, answer.Text.find('\n')), c.FirstLine);
        EXPECT_EQ(answer.Text.back(), '\n');
    }
}

TEST(CommandLine, AnythingElseIsRefusedWithOneLineAndStatusTwo) {
    struct TCase {
        std::initializer_list<std::string_view> Arguments;
        std::string_view Text;
    };
    // One bad argument is enough: '--colour' is refused although a valid '--help' stands before
    // it. The wording follows the leading dash, so an empty argument counts as unexpected. The
    // escape byte must come back as the four visible characters \x1b.
    const TCase cases[] = {
        {{"--verbose"}, "unknown option '--verbose'"},
        {{"-v"}, "unknown option '-v'"},
        {{"--help", "--colour"}, "unknown option '--colour'"},
        {{"--help="}, "unknown option '--help='"},
        {{"schema.txt"}, "unexpected argument 'schema.txt'"},
        {{""}, "unexpected argument ''"},
        // What a terminal would obey is not echoed to it; a runaway word comes back short.
        {{"\x1b[2J"}, "unexpected argument '\\x1b[2J'"},
        {{std::string_view("--xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx")},
         "unknown option '--xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'"},
    };
    for (const TCase& c : cases) {
        const app::TCommandLineAnswer answer = Read(c.Arguments);
        SCOPED_TRACE(std::string(c.Text));
        EXPECT_FALSE(answer.RunWindow);
        EXPECT_EQ(answer.Status, 2);
        // Comparing the whole text also proves that nothing follows the one line: '-v' gives
        // "astabilni-obvod: unknown option '-v' (see astabilni-obvod --help)" and a newline.
        EXPECT_EQ(answer.Text,
                  "astabilni-obvod: " + std::string(c.Text) + " (see astabilni-obvod --help)\n");
    }
}

} // namespace
