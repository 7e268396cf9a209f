// The language that the user chose in the window's menu, remembered from one run to the next in
// a small file of its own: the language's code ("sk") and a line end. The folder is the
// system's place for a user's settings (on Linux $XDG_CONFIG_HOME or ~/.config; Windows keeps
// the code in the user's registry instead, platform/win32/RememberedLanguage.h), never the
// system's locale: a Czech classroom starts in Czech whatever its
// computers are set to, until someone chooses another language.
#pragma once

#include "app/Texts.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The file under a folder of the user's settings: FOLDER/astabilni-obvod/jazyk.
std::filesystem::path LanguageFileIn(const std::filesystem::path& settingsFolder);
// Where Linux keeps it: under $XDG_CONFIG_HOME if that is an absolute path, else under
// $HOME/.config; none without either.
std::optional<std::filesystem::path> LinuxLanguageFile(const char* xdgConfigHome, const char* home);

// The remembered language; none if there is no file or it holds anything but a code.
std::optional<TLanguage> ReadLanguageFile(const std::filesystem::path& file);
// Writes the language's code beside the file and renames it over it, so that a run that ends
// halfway leaves the old choice or the new one; makes the folder if it is missing. Empty on
// success, else why not.
std::string WriteLanguageFile(const std::filesystem::path& file, TLanguage language);

// The language a run starts in: the command line's, else the remembered one, else Czech.
inline TLanguage StartLanguage(std::optional<TLanguage> commandLine,
                               std::optional<TLanguage> remembered) {
    if (commandLine) return *commandLine;
    if (remembered) return *remembered;
    return TLanguage::Czech;
}

} // namespace app
