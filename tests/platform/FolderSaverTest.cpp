// Saving into folders: the names by date and time, never over a file that is there, whole or
// not at all, the reasons of a failure in Czech, and the picture at the window's scale.
#include "platform/common/FolderSaver.h"

#include "ui/PngWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using TState = app::TSaveOutcome::TState;

TEST(SaveName, TheDateAndTimeAndTheAttempt) {
    EXPECT_EQ(platform::SaveName({2026, 12, 19, 10, 15, 0}, 1, "png"),
              "astabilni-obvod-2026-12-19-10-15-00.png");
    EXPECT_EQ(platform::SaveName({2027, 1, 2, 3, 4, 5}, 2, "csv"),
              "astabilni-obvod-2027-01-02-03-04-05-2.csv");
}

TEST(SaveName, TheHeadlessClockCountsFrom1970) {
    struct TCase {
        long long Seconds;
        platform::TStamp Stamp;
    };
    const TCase cases[] = {
        {0, {1970, 1, 1, 0, 0, 0}},
        {86399, {1970, 1, 1, 23, 59, 59}},
        {951782400, {2000, 2, 29, 0, 0, 0}}, // a leap day of a year divisible by 400
        {4107542400, {2100, 3, 1, 0, 0, 0}}, // 2100 has none
        {1797675300, {2026, 12, 19, 10, 15, 0}},
    };
    for (const TCase& c : cases) {
        const platform::TStamp s = platform::StampAfter(c.Seconds);
        EXPECT_EQ(platform::SaveName(s, 1, "png"), platform::SaveName(c.Stamp, 1, "png"))
            << c.Seconds;
    }
}

TEST(SaveName, FailuresAreSaidInCzech) {
    struct TCase {
        int Error;
        const char* Reason;
    };
    const TCase cases[] = {
        {EACCES, "do složky nelze zapisovat"},
        {EPERM, "do složky nelze zapisovat"},
        {ENOSPC, "disk je plný"},
        {EROFS, "disk je jen pro čtení"},
        {ENOENT, "složka neexistuje"},
        {ENOTDIR, "v cestě ke složce je soubor"},
    };
    const auto reason = [](int error, app::TLanguage language = app::TLanguage::Czech) {
        return platform::FailureReason({error, std::generic_category()}, language);
    };
    for (const TCase& c : cases)
        EXPECT_EQ(reason(c.Error), c.Reason);
#ifdef EDQUOT
    EXPECT_EQ(reason(EDQUOT), "disk je plný");
#endif
    // In the window's other languages too.
    EXPECT_EQ(reason(ENOTDIR, app::TLanguage::Slovak), "v ceste k priečinku je súbor");
    EXPECT_EQ(reason(EROFS, app::TLanguage::English), "the disk is read-only");
    // Others in the system's words.
    EXPECT_EQ(reason(EMLINK), std::generic_category().message(EMLINK));
}

// The files themselves on POSIX systems, where the desktop window and the headless driver save
// so (the Windows program asks its own dialog).
#ifndef _WIN32
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class FolderSaver : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "saver-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        fs::create_directory(dir_ / "pictures");
        fs::create_directory(dir_ / "documents");
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    platform::TFolderSaver Saver(const fs::path& pictures, const fs::path& documents) {
        return platform::TFolderSaver(
            [=] {
                return platform::TSaveFolders{pictures.string(), documents.string()};
            },
            [this] { return picture_; }, [] { return platform::TStamp{2026, 12, 19, 10, 15, 0}; },
            [this] { return language_; });
    }
    app::TLanguage language_ = app::TLanguage::Czech;
    fs::path dir_;
    ui::TBitmap picture_{3, 2, ui::Rgb(10, 20, 30)};
};

TEST_F(FolderSaver, EachGoesIntoItsFolderAndNeverOverAnotherFile) {
    platform::TFolderSaver saver = Saver(dir_ / "pictures", dir_ / "documents");
    const fs::path first = dir_ / "pictures" / "astabilni-obvod-2026-12-19-10-15-00.png";
    const app::TSaveOutcome a = saver.SavePicture();
    EXPECT_EQ(a.State, TState::Saved);
    EXPECT_EQ(a.Where, first.string());
    EXPECT_TRUE(ui::ReadPng(a.Where) == picture_);
    // The same second again: the next free name; the first file as it was.
    picture_ = ui::TBitmap(2, 2, ui::clWhite);
    const app::TSaveOutcome b = saver.SavePicture();
    EXPECT_EQ(b.Where, (dir_ / "pictures" / "astabilni-obvod-2026-12-19-10-15-00-2.png").string());
    EXPECT_TRUE(ui::ReadPng(b.Where) == picture_);
    EXPECT_EQ(ui::ReadPng(first.string()).Width(), 3);

    const app::TSaveOutcome data = saver.SaveData("čas;1\r\n");
    EXPECT_EQ(data.State, TState::Saved);
    EXPECT_EQ(data.Where,
              (dir_ / "documents" / "astabilni-obvod-2026-12-19-10-15-00.csv").string());
    EXPECT_EQ(ReadAll(data.Where), "čas;1\r\n");
    // Nothing else is left in the folders: no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "pictures"), fs::directory_iterator()),
              2);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "documents"), fs::directory_iterator()),
              1);
}

TEST_F(FolderSaver, ANameThatIsNoFileIsTakenToo) {
    // A folder, a dangling link: the name is taken, whatever it is.
    fs::create_directory(dir_ / "pictures" / "astabilni-obvod-2026-12-19-10-15-00.png");
    fs::create_symlink(dir_ / "nowhere",
                       dir_ / "pictures" / "astabilni-obvod-2026-12-19-10-15-00-2.png");
    const app::TSaveOutcome a = Saver(dir_ / "pictures", dir_ / "documents").SavePicture();
    EXPECT_EQ(a.Where, (dir_ / "pictures" / "astabilni-obvod-2026-12-19-10-15-00-3.png").string());
    EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
}

// A folder that is missing, or that lies under a regular file, cannot be written even by
// root (the tests may run as root, for whom a folder without write bits is writable).
TEST_F(FolderSaver, AFailureSaysWhyAndWritesNothing) {
    std::ofstream(dir_ / "file") << "OLD";
    struct TCase {
        fs::path Folder;
        const char* Reason;
    };
    const TCase cases[] = {
        {dir_ / "missing", "složka neexistuje"},
        {dir_ / "file" / "pictures", "v cestě ke složce je soubor"},
    };
    for (const TCase& c : cases) {
        platform::TFolderSaver saver = Saver(c.Folder, c.Folder);
        for (const app::TSaveOutcome& o : {saver.SavePicture(), saver.SaveData("x")}) {
            EXPECT_EQ(o.State, TState::Failed) << c.Folder;
            EXPECT_EQ(o.Reason, c.Reason) << c.Folder;
            EXPECT_TRUE(o.Where.empty());
        }
    }
    // Said in the language the window speaks at the moment of the save.
    platform::TFolderSaver saver = Saver(dir_ / "missing", dir_ / "missing");
    language_ = app::TLanguage::English;
    EXPECT_EQ(saver.SavePicture().Reason, "the folder does not exist");
    EXPECT_EQ(ReadAll(dir_ / "file"), "OLD");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);
}

#endif

TEST(PictureAsShown, IsTheFrameAtTheWindowsScaleWithNothingAround) {
    ui::TBitmap frame(4, 2, ui::clWhite);
    frame.SetPixel(1, 0, ui::clBlack);
    EXPECT_TRUE(platform::PictureAsShown(frame, platform::TFrameScale::Of(1, 4, 2)) == frame);
    // Twice the size, centred on a full screen: the picture alone, each pixel a 2 x 2 block.
    const ui::TBitmap twice =
        platform::PictureAsShown(frame, platform::TFrameScale::Of(2, 4, 2, ui::TPoint{100, 50}));
    ASSERT_EQ(twice.Width(), 8);
    ASSERT_EQ(twice.Height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(twice.Pixel(x, y), frame.Pixel(x / 2, y / 2)) << x << "," << y;
}

} // namespace
