/*
 * Looks up a folder by kind, falling through from the config file to the environment to home.
 * UserSaveFolders runs UserFolder once per kind, and each run reads the file anew, passing its
 * lines to FolderOfLine, which works on its arguments alone.
 */
#include "platform/sdl/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace platform {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// An unset or empty HOME gives way to the password database, then to "/", so the result is never
// empty.
std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (home.empty()) {
        if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir)
            home = user->pw_dir;
    }
    return home.empty() ? "/" : home;
}

} // namespace

std::string FolderOfLine(std::string_view line, std::string_view kind, const std::string& home) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    // The key ends in the opening quote, so an unquoted value or a "#" before the name fails to
    // match.
    const std::string key = "XDG_" + std::string(kind) + "_DIR=\"";
    if (!line.starts_with(key)) return {};
    line.remove_prefix(key.size());
    const std::size_t end = line.find('"');
    if (end == std::string_view::npos) return {};
    line = line.substr(0, end);
    if (line.starts_with("$HOME")) {
        const std::string_view rest = line.substr(5);
        // "$HOME/Pics" leaves "/Pics" to append to home; "$HOMEwork" leaves "work" and is refused.
        if (!rest.empty() && rest.front() != '/') return {};
        return home + std::string(rest);
    }
    if (!line.starts_with("/")) return {};
    return std::string(line);
}

std::string UserFolder(std::string_view kind) {
    const std::string home = HomeFolder();
    std::string config = Environment("XDG_CONFIG_HOME");
    if (config.empty() || config.front() != '/') config = home + "/.config";
    // If the file cannot be opened, the loop reads nothing and the environment decides.
    std::ifstream dirs(config + "/user-dirs.dirs");
    std::string line, named;
    // The last line for the kind counts, as when the shell reads the file.
    while (std::getline(dirs, line)) {
        // A malformed later line yields empty and keeps the folder already found.
        if (std::string folder = FolderOfLine(line, kind, home); !folder.empty())
            named = std::move(folder);
    }
    if (!named.empty()) return named;
    const std::string variable = Environment(("XDG_" + std::string(kind) + "_DIR").c_str());
    if (!variable.empty() && variable.front() == '/') return variable;
    return home;
}

TSaveFolders UserSaveFolders() {
    return {UserFolder("PICTURES"), UserFolder("DOCUMENTS")};
}

} // namespace platform
