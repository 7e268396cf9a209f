// Where the desktop window saves: the folders that user-dirs.dirs names, else those of the
// environment, else the home folder, read as xdg-user-dir reads them.
#include "platform/sdl/UserFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(UserFolders, ALineOfUserDirsNamesAFolder) {
    struct TCase {
        const char* Line;
        // An empty string here means that the line names no folder for the key asked for.
        const char* Folder;
    };
    // The lookup below always asks for PICTURES with home /home/jana, so the DOCUMENTS line yields
    // nothing although it is well formed. "$HOME/" keeps its trailing slash.
    const TCase cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Obrázky\"", "/home/jana/Obrázky"},
        {"  XDG_PICTURES_DIR=\"/srv/obrázky\"", "/srv/obrázky"},
        {"XDG_PICTURES_DIR=\"$HOME/\"", "/home/jana/"},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"", ""},     // not $HOME
        {"XDG_PICTURES_DIR=\"Obrázky\"", ""},         // neither absolute nor under $HOME
        {"XDG_PICTURES_DIR=\"$HOME/Obrázky", ""},     // no closing quote
        {"# XDG_PICTURES_DIR=\"$HOME/Obrázky\"", ""}, // a comment
        {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(platform::FolderOfLine(c.Line, "PICTURES", "/home/jana"), c.Folder) << c.Line;
}

TEST(UserFolders, TheFileThenTheEnvironmentThenHome) {
    std::string pattern = ::testing::TempDir() + "home-XXXXXX";
    // mkdtemp writes the unique name over the X's in place, so it needs a writable buffer, and
    // home can be copied only after it.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string home = pattern;
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_PICTURES_DIR");
    ::unsetenv("XDG_DOCUMENTS_DIR");
    // The new directory holds no .config yet and both variables are unset, which leaves only HOME
    // to answer.
    EXPECT_EQ(platform::UserFolder("PICTURES"), home);
    ::setenv("XDG_PICTURES_DIR", "/tmp/obrazky", 1);
    EXPECT_EQ(platform::UserFolder("PICTURES"), "/tmp/obrazky");
    std::filesystem::create_directories(home + "/.config");
    // The temporary stream is closed at the end of this statement, so the text is on file before
    // the folders are read.
    std::ofstream(home + "/.config/user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Obrázky\"\n"
           "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\nXDG_PICTURES_DIR=\"$HOME/Fotky\"\n";
    // XDG_PICTURES_DIR is still /tmp/obrazky here, so getting Fotky also shows that the file
    // outranks the environment.
    const platform::TSaveFolders folders = platform::UserSaveFolders();
    EXPECT_EQ(folders.Pictures, home + "/Fotky") << "the last line counts";
    EXPECT_EQ(folders.Documents, home + "/Dokumenty");
    ::setenv("XDG_CONFIG_HOME", (home + "/elsewhere").c_str(), 1);
    // The elsewhere folder is never created, so no user-dirs.dirs is found there and the one under
    // .config must not be used instead.
    EXPECT_EQ(platform::UserFolder("PICTURES"), "/tmp/obrazky");
    EXPECT_EQ(platform::UserFolder("DOCUMENTS"), home);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_PICTURES_DIR");
    std::filesystem::remove_all(home);
}

} // namespace
