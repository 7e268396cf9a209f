// The desktop program's command line. The window takes one option, its language (--lang cs|sk|en,
// for this run only; the context menu's choice is the one remembered). As every desktop program
// does, it answers --help and --version and refuses anything else, so a mistyped option is never
// silently ignored.
#pragma once

#include "app/Texts.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

// The program's name on the command line, in the menu entry and as its window class.
constexpr char kProgramName[] = "astabilni-obvod";
std::string_view ProgramVersion();

// What to do: open the window, or print Text (on standard output when Status is 0, on
// standard error otherwise) and exit with Status.
struct TCommandLineAnswer {
    bool RunWindow = true;
    std::string Text;
    int Status = 0;
    // The language asked for, if any.
    std::optional<TLanguage> Language;
};

// The arguments after the program's own name.
TCommandLineAnswer ReadCommandLine(std::span<const std::string_view> arguments);

} // namespace app
