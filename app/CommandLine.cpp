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
    text += Abridged(argument);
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
