/*
 * Turns the program's arguments into a single answer for the caller, which either opens the window
 * or prints a text and exits; nothing is printed here. ReadCommandLine goes through the arguments
 * from left to right, and the first one it cannot accept ends the walk through Refuse, even after
 * a --help. Help and version are only noted on the way and answered once every argument has been
 * accepted.
 */
#include "app/CommandLine.h"

#include "app/Abridged.h"

namespace app {
namespace {

// Exit status of a command line that the program does not understand.
constexpr int kUsageError = 2;

std::string HelpText() {
    std::string text = "Usage: ";
    text += kProgramName;
    text += " [--help | --version]\n"
            "       ";
    text += kProgramName;
    text += " [--lang cs|sk|en]\n"
            "Opens the window of Astabilní obvod, which shows how a two-transistor astable\n"
            "multivibrator oscillates. Everything else is set in the window itself.\n"
            "\n"
            "      --lang L   the window in Czech (cs), Slovak (sk) or English (en) for this\n"
            "                 run; without it, the language last chosen in the window's menu,\n"
            "                 or Czech\n"
            "  -h, --help     print this help and exit\n"
            "      --version  print the version and exit\n";
    return text;
}

std::string VersionText() {
    std::string text(kProgramName);
    text += ' ';
    text += ProgramVersion();
    text += "\nReleased under the MIT licence.\n";
    return text;
}

// The argument is the user's own text bound for a terminal, so it passes through Abridged; what is
// a fixed phrase. For -x the result is: astabilni-obvod: unknown option '-x' (see astabilni-obvod
// --help).
TCommandLineAnswer Refuse(std::string_view what, std::string_view argument) {
    std::string text(kProgramName);
    text += ": ";
    text += what;
    text += " '";
    text += Abridged(argument);
    text += "' (see ";
    text += kProgramName;
    text += " --help)\n";
    return {false, text, kUsageError, std::nullopt};
}

} // namespace

std::string_view ProgramVersion() {
    return ASTABILNI_VERSION;
}

TCommandLineAnswer ReadCommandLine(std::span<const std::string_view> arguments) {
    bool help = false, version = false;
    std::optional<TLanguage> language;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // --lang L and --lang=L, as the GNU tools take a value.
        if (argument == "--lang" || argument.starts_with("--lang=")) {
            std::string_view value;
            if (argument == "--lang") {
                if (i + 1 == arguments.size()) return Refuse("missing language after", argument);
                // Stepping i here consumes the value, so the loop does not take it for an argument
                // of its own. Whatever follows is the value: in --lang --help, the code looked up
                // is --help.
                value = arguments[++i];
            } else {
                value = argument.substr(std::string_view("--lang=").size());
            }
            // A repeated --lang overwrites the earlier one, so the last wins, but each value must
            // be a known code.
            language = LanguageOfCode(value);
            if (!language) return Refuse("--lang takes cs, sk or en, not", value);
        } else if (argument == "--help" || argument == "-h")
            help = true;
        else if (argument == "--version")
            version = true;
        else if (argument.starts_with('-'))
            return Refuse("unknown option", argument);
        else
            return Refuse("unexpected argument", argument);
    }
    // Help goes before version when both are given, and either one drops a language that was read.
    if (help) return {false, HelpText(), 0, std::nullopt};
    if (version) return {false, VersionText(), 0, std::nullopt};
    TCommandLineAnswer answer;
    answer.Language = language;
    return answer;
}

} // namespace app
