// Saving on Windows apart from its dialog: the proposed name, the whole-or-nothing write into
// real folders, and the reasons that the window's note gives. Run under wine.
#include "platform/win32/SaveFile.h"
#include "app/Texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;
// The reasons in the window's default language, Czech.
std::string_view Text(app::TTextId id) {
    return app::Text(id, app::TLanguage::Czech);
}
using app::TTextId;

// The system's error codes that the reasons name (winerror.h).
constexpr std::uint32_t kFileNotFound = 2, kPathNotFound = 3, kAccessDenied = 5, kWriteProtect = 19,
                        kSharingViolation = 32, kHandleDiskFull = 39, kInvalidParameter = 87,
                        kDiskFull = 112;

TEST(ProposedFileName, DateAndTimeInOrderWithTwoDigitsEach) {
    struct TCase {
        TLocalTime Moment;
        const wchar_t* Extension;
        const wchar_t* Name;
    } const cases[] = {
        {{2026, 12, 19, 10, 15, 0}, L"png", L"astabilni-obvod-2026-12-19-10-15-00.png"},
        {{2027, 1, 2, 3, 4, 5}, L"csv", L"astabilni-obvod-2027-01-02-03-04-05.csv"},
        {{2030, 10, 31, 23, 59, 59}, L"png", L"astabilni-obvod-2030-10-31-23-59-59.png"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ProposedFileName(c.Moment, c.Extension), c.Name);
}

// A folder of its own for each test, removed afterwards.
class WholeFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("astabilni-save-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Put(const fs::path& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        return names;
    }
    static std::optional<TWriteFailure> Write(const fs::path& path, const std::string& bytes) {
        return WriteWholeFile(path.wstring(),
                              {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
    }
    // Writes and expects it to go well.
    static void Written(const fs::path& path, const std::string& bytes) {
        const std::optional<TWriteFailure> failure = Write(path, bytes);
        EXPECT_FALSE(failure) << "error " << failure->Error << ": " << FailureReason(*failure);
    }
    fs::path folder_;
};

// The CSV's line ends and a PNG's zero bytes reach the file as they are: no text mode between.
const std::string kBytes("\xEF\xBB\xBF\xC4\x8D"
                         "as;1\r\n\x89PNG\r\n\x1A\n\0\0\r\n",
                         22);

TEST_F(WholeFile, WritesTheBytesAsTheyAreAndLeavesNothingBeside) {
    const fs::path target = folder_ / "obvod.csv";
    Written(target, kBytes);
    EXPECT_EQ(Read(target), kBytes);
    EXPECT_EQ(Names(), std::vector<std::string>{"obvod.csv"});
}

TEST_F(WholeFile, ReplacesAnOlderFile) {
    const fs::path target = folder_ / "obvod.png";
    Put(target, "an older picture, longer than the new one");
    Written(target, kBytes);
    EXPECT_EQ(Read(target), kBytes);
    EXPECT_EQ(Names(), std::vector<std::string>{"obvod.png"});
}

TEST_F(WholeFile, TakesANameInAnyScript) {
    const fs::path target = folder_ / fs::path(L"Měření žáků.csv");
    Written(target, kBytes);
    EXPECT_EQ(Read(target), kBytes);
}

// A path through a regular file as if it were a folder: the folder is not there.
TEST_F(WholeFile, AFolderThatIsAFileIsNoFolder) {
    Put(folder_ / "notes.txt", "kept");
    const std::optional<TWriteFailure> failure = Write(folder_ / "notes.txt" / "obvod.png", kBytes);
    ASSERT_NE(failure, std::nullopt);
    EXPECT_EQ(failure->Step, TWriteStep::Create);
    EXPECT_EQ(FailureReason(*failure), Text(TTextId::SaveNoFolder));
    EXPECT_EQ(Read(folder_ / "notes.txt"), "kept");
    EXPECT_EQ(Names(), std::vector<std::string>{"notes.txt"});
}

// A file that another program holds open, as a spreadsheet holds the data it shows: the new
// file is written and then cannot take the old one's place, which stays as it was, and the
// written one goes again.
TEST_F(WholeFile, AFileHeldOpenKeepsItsContent) {
    const fs::path target = folder_ / "obvod.csv";
    Put(target, "older data");
    std::ifstream held(target, std::ios::binary);
    ASSERT_TRUE(held.is_open());
    const std::optional<TWriteFailure> failure = Write(target, kBytes);
    ASSERT_NE(failure, std::nullopt);
    EXPECT_EQ(failure->Step, TWriteStep::Replace);
    EXPECT_EQ(FailureReason(*failure), Text(TTextId::SaveFileInUse));
    held.close();
    EXPECT_EQ(Read(target), "older data");
    EXPECT_EQ(Names(), std::vector<std::string>{"obvod.csv"});
}

TEST(FailureReason, NamesTheCommonCausesInCzech) {
    struct TCase {
        TWriteFailure Failure;
        TTextId Reason;
    } const cases[] = {
        {{kPathNotFound, TWriteStep::Create}, TTextId::SaveNoFolder},
        {{kAccessDenied, TWriteStep::Create}, TTextId::SaveFolderReadOnly},
        {{kWriteProtect, TWriteStep::Create}, TTextId::SaveFolderReadOnly},
        // Denied only where the file takes the old one's place: that one is held or read-only.
        {{kAccessDenied, TWriteStep::Replace}, TTextId::SaveFileInUse},
        {{kSharingViolation, TWriteStep::Replace}, TTextId::SaveFileInUse},
        {{kDiskFull, TWriteStep::Write}, TTextId::SaveDiskFull},
        {{kHandleDiskFull, TWriteStep::Write}, TTextId::SaveDiskFull},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FailureReason(c.Failure), Text(c.Reason)) << "error " << c.Failure.Error;
}

// Any other cause in the system's words, without the line end and full stop that they end
// with; a code that the system has no words for, by its number.
TEST(FailureReason, OtherCausesInTheSystemsWords) {
    for (const std::uint32_t error : {kFileNotFound, kInvalidParameter}) {
        const std::string reason = FailureReason({error, TWriteStep::Write});
        ASSERT_FALSE(reason.empty()) << "error " << error;
        EXPECT_EQ(reason.find(Text(TTextId::SaveSystemError)), std::string::npos) << reason;
        EXPECT_NE(reason.back(), '.') << reason;
        EXPECT_EQ(reason.find_first_of("\r\n"), std::string::npos) << reason;
    }
    EXPECT_EQ(FailureReason({0x2FFFFFFFu, TWriteStep::Write}),
              std::string(Text(TTextId::SaveSystemError)) + "805306367");
}

} // namespace
} // namespace platform
