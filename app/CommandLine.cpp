#include "app/CommandLine.h"

#include <cstddef>

namespace app {
namespace {

// Exit status of a command line that the program does not understand.
constexpr int kUsageError = 2;

// An argument as it goes into a message: control characters, which a terminal would obey,
// become "?", and a runaway argument is cut short.
std::string Shown(std::string_view argument) {
    constexpr std::size_t maxShown = 40;
    std::string shown;
    for (const char c : argument.substr(0, maxShown)) {
        const auto byte = static_cast<unsigned char>(c);
        shown += (byte < 0x20 || byte == 0x7F) ? '?' : c;
    }
    if (argument.size() > maxShown) shown += "...";
    return shown;
}

std::string HelpText() {
    std::string text = "Usage: ";
    text += kProgramName;
    text += " [--help | --version]\n"
            "Opens the window of Astabilní obvod, which shows how a two-transistor astable\n"
            "multivibrator oscillates. Everything is set in the window itself.\n"
            "\n"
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

TCommandLineAnswer Refuse(std::string_view what, std::string_view argument) {
    std::string text(kProgramName);
    text += ": ";
    text += what;
    text += " '";
    text += Shown(argument);
    text += "' (see ";
    text += kProgramName;
    text += " --help)\n";
    return {false, text, kUsageError};
}

} // namespace

std::string_view ProgramVersion() {
    return ASTABILNI_VERSION;
}

TCommandLineAnswer ReadCommandLine(std::span<const std::string_view> arguments) {
    bool help = false, version = false;
    for (const std::string_view argument : arguments) {
        if (argument == "--help" || argument == "-h")
            help = true;
        else if (argument == "--version")
            version = true;
        else if (argument.starts_with('-'))
            return Refuse("unknown option", argument);
        else
            return Refuse("unexpected argument", argument);
    }
    if (help) return {false, HelpText(), 0};
    if (version) return {false, VersionText(), 0};
    return {};
}

} // namespace app
