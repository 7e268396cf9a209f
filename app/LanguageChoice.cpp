/*
 * Locates, reads and replaces the small file that remembers the language. LinuxLanguageFile only
 * works out the path, while reading and writing accept any path. An unreadable file gives no
 * language, and a failed write returns its reason as text.
 */
#include "app/LanguageChoice.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace app {

std::filesystem::path LanguageFileIn(const std::filesystem::path& settingsFolder) {
    return settingsFolder / "astabilni-obvod" / "jazyk";
}

std::optional<std::filesystem::path> LinuxLanguageFile(const char* xdgConfigHome,
                                                       const char* home) {
    // A relative XDG_CONFIG_HOME is to be ignored, as if it were not set.
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') return LanguageFileIn(xdgConfigHome);
    // An empty HOME counts as unset; otherwise the path would be relative to the current folder.
    if (home != nullptr && home[0] != '\0')
        return LanguageFileIn(std::filesystem::path(home) / ".config");
    return std::nullopt;
}

std::optional<TLanguage> ReadLanguageFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // A code is two letters; anything much longer is not one of ours.
    std::string text(16, '\0');
    // A short file ends before 16 bytes and puts the stream in a failed state, so the length comes
    // from gcount: "sk" and a line end give 3, then 2 once trimmed.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return LanguageOfCode(text);
}

std::string WriteLanguageFile(const std::filesystem::path& file, TLanguage language) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return "cannot make " + file.parent_path().string() + ": " + error.message();
    std::filesystem::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << LanguageCode(language) << '\n';
        // Closing flushes the buffer, so a full disk shows up in the check below.
        out.close();
        if (!out) {
            std::filesystem::remove(part, error);
            return "cannot write " + part.string();
        }
    }
    std::filesystem::rename(part, file, error);
    if (error) {
        // The message is built first because remove overwrites error.
        const std::string why = "cannot replace " + file.string() + ": " + error.message();
        std::filesystem::remove(part, error);
        return why;
    }
    return {};
}

} // namespace app
