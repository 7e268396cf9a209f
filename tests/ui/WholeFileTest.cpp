// Writing a file whole or not at all: the new content replaces the old only once it is safely
// written, keeps the old file's permissions, and a failure leaves the folder as it was.
#include "ui/WholeFile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test gets its own fresh folder with a target path inside, calls WriteWholeFile and then
// inspects the disk: the bytes, the permission bits and the names in the folder. The list of names
// is what would expose a leftover temporary file. A result of nullopt means success; otherwise the
// result is the system's error text.
class WholeFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "whole-file-XXXXXX";
        // mkdtemp fills in the X's in place, so pattern holds the real folder name only after this
        // call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ + "/frame.png";
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Content() const {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> Folder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // Returns 0 when stat fails, so a missing file cannot match an expected mode. The mask drops
    // the file-type bits.
    unsigned Mode() const {
        struct stat st {};
        return stat(path_.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

    std::string dir_, path_;
};

std::vector<unsigned char> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST_F(WholeFile, NewFileGetsThePermissionsOfAnyNewFile) {
    // The umask can be read only by setting it, hence the second call to put it back. With a mask
    // of 022 the expected mode is 0644.
    const mode_t mask = umask(0);
    umask(mask);
    ASSERT_EQ(ui::WriteWholeFile(path_, Bytes("NEW")), std::nullopt);
    EXPECT_EQ(Content(), "NEW");
    EXPECT_EQ(Mode(), 0666u & ~mask);
    EXPECT_EQ(Folder(), std::vector<std::string>{"frame.png"});
}

TEST_F(WholeFile, ReplacedFileKeepsItsPermissions) {
    std::ofstream(path_) << "OLD";
    ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
    ASSERT_EQ(ui::WriteWholeFile(path_, Bytes("NEW")), std::nullopt);
    EXPECT_EQ(Content(), "NEW");
    EXPECT_EQ(Mode(), 0640u);
    EXPECT_EQ(Folder(), std::vector<std::string>{"frame.png"});
}

// A file-size limit fails the write halfway, as a full disk does.
TEST_F(WholeFile, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    std::ofstream(path_) << "OLD";
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    // Only the soft limit drops, so it can be raised again without privileges.
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const auto failure = ui::WriteWholeFile(path_, std::vector<unsigned char>(10000, 'x'));
    // Limit and handler are process-wide, so both are restored before any check runs.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(failure, "File too large");
    EXPECT_EQ(Content(), "OLD");
    EXPECT_EQ(Folder(), std::vector<std::string>{"frame.png"});
}

TEST_F(WholeFile, FailuresNameTheReason) {
    EXPECT_EQ(ui::WriteWholeFile(dir_ + "/missing/frame.png", Bytes("x")),
              "No such file or directory");
    EXPECT_EQ(ui::WriteWholeFile(dir_, Bytes("x")), "Is a directory");
    EXPECT_EQ(ui::WriteWholeFile("/dev/full", Bytes("x")), "No space left on device");
    EXPECT_TRUE(Folder().empty());
}

} // namespace
