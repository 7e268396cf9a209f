// The astabilni-headless program itself: every kind of malformed line ends it with one message
// that names the line and the command, and exit status 2; it never dies from a signal, and
// what the lines before the bad one printed is all it prints. Standard streams that cannot be
// used end it with one message and status 1; a PNG that cannot be written leaves the old file
// as it was.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct TRunResult {
    int WaitStatus = 0;
    std::string Out;
    std::string Err;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class HeadlessProgram : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "headless-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    TRunResult Run(const std::string& input) const {
        const std::string in = dir_ + "/in", out = dir_ + "/out", err = dir_ + "/err";
        std::ofstream(in, std::ios::binary) << input;
        const std::string command = std::string("'") + ASTABILNI_HEADLESS_PROGRAM + "' <'" + in +
                                    "' >'" + out + "' 2>'" + err + "'";
        TRunResult r;
        r.WaitStatus = std::system(command.c_str());
        r.Out = ReadAll(out);
        r.Err = ReadAll(err);
        return r;
    }

    // Runs a shell script in the work folder, with $HEADLESS naming the program; returns what
    // it printed on both streams.
    std::string Shell(const std::string& script, const std::string& shell = "sh") const {
        std::ofstream(dir_ + "/script.sh")
            << "cd '" << dir_ << "'\nHEADLESS='" << ASTABILNI_HEADLESS_PROGRAM << "'\n"
            << script;
        const std::string command = shell + " '" + dir_ + "/script.sh' >'" + dir_ + "/said' 2>&1";
        if (std::system(command.c_str()) == -1) ADD_FAILURE() << "cannot start " << shell;
        return ReadAll(dir_ + "/said");
    }

    std::string dir_;
};

TEST_F(HeadlessProgram, RejectsEveryKindOfBadLineWithStatus2) {
    struct TCase {
        std::string line;
        std::string message; // after "astabilni-headless: line 3: "
    };
    const TCase cases[] = {
        {"jump 1 2", "jump: unknown command"},
        {"click 5", "click: expects two coordinates X Y"},
        {"press 1 2 3", "press: expects two coordinates X Y"},
        {"release 4 five", "release: coordinates must be whole numbers"},
        {"click 617 10", "click: point (617, 10) lies outside the 617 x 633 window"},
        {"click 10 -1", "click: point (10, -1) lies outside the 617 x 633 window"},
        {"step 2", "step: takes no arguments"},
        {"rclick 5", "rclick: expects two coordinates X Y"},
        {"measure maybe", "measure: expects on or off"},
        {"cursor 3 10", "cursor: the cursor is 1 or 2"},
        {"cursor 1 281", "cursor: the point lies between 1 and 280"},
        {"click 99999999999999999999 1", "click: coordinates must be whole numbers"},
        {"advance", "advance: expects one duration MS"},
        {"advance 2.5", "advance: duration must be a whole number"},
        {"advance 1000000001", "advance: duration must lie between 0 and 1000000000"},
        {"state please", "state: takes no arguments"},
        {"png", "png: expects a file name"},
        {"csv  ", "csv: expects a file name"},
        {"saveto", "saveto: expects a folder name"},
        {"move 3", "move: expects two coordinates X Y"},
        {"key", "key: expects one key name"},
        {"keydown Tab Tab", "keydown: expects one key name"},
        {"keyup F12", "keyup: unknown key F12"},
        {"key Alt+Tab", "key: unknown key Alt+Tab"},
        {"png /nonexistent-folder/f.png",
         "png: cannot write /nonexistent-folder/f.png: No such file or directory"},
        {"png /", "png: cannot write /: Is a directory"},
        {"png /dev/full", "png: cannot write /dev/full: No space left on device"},
        // Outside text comes back short and harmless: a terminal's escape sequences, a byte
        // that is not UTF-8, ten million digits.
        {"\x1b]2;pwned\x07\x1b[2J 1", "\\x1b]2;pwned\\x07\\x1b[2J: unknown command"},
        {"st\xffte", "st\\xffte: unknown command"},
        {"click " + std::string(10'000'000, '0') + "1000 5",
         "click: point (" + std::string(40, '0') + "..., 5) lies outside the 617 x 633 window"},
        {std::string("click 1\0 2", 10), "line holds a NUL byte"},
        {"advance" + std::string(1 << 20, ' ') + "1 2", "advance: expects one duration MS"},
    };
    for (const TCase& c : cases) {
        const TRunResult r = Run("state\nadvance 200\n" + c.line + "\nstate\n");
        const std::string shown = c.line.substr(0, 40);
        ASSERT_TRUE(WIFEXITED(r.WaitStatus)) << shown << ": ended by a signal";
        EXPECT_EQ(WEXITSTATUS(r.WaitStatus), 2) << shown;
        EXPECT_EQ(r.Err, "astabilni-headless: line 3: " + c.message + "\n") << shown;
        EXPECT_EQ(std::count(r.Out.begin(), r.Out.end(), '\n'), 1) << shown;
        EXPECT_EQ(r.Out.rfind("{\"Focus\": null, \"FocusShown\": false, \"sim\": ", 0), 0u)
            << shown;
    }
}

// A step back that finds no earlier tick is said at once; the session goes on and ends with
// status 2.
TEST_F(HeadlessProgram, AStepBackWithoutAnEarlierTickGoesOnAndEndsWithStatus2) {
    const TRunResult r = Run("back\nclick 56 20\nadvance 600\npause\nback\nback\nback\n"
                             "step\nstate\n");
    ASSERT_TRUE(WIFEXITED(r.WaitStatus));
    EXPECT_EQ(WEXITSTATUS(r.WaitStatus), 2);
    EXPECT_EQ(r.Err, "astabilni-headless: line 1: back: the run is not paused\n"
                     "astabilni-headless: line 7: back: no earlier tick to step back to (the "
                     "history reaches 280 ticks back, and no further than the run's first tick)\n");
    EXPECT_EQ(r.Out.rfind("{\"Focus\": null, \"FocusShown\": false, \"Paused\": true, "
                          "\"Back\": 1, \"sim\": ",
                          0),
              0u)
        << r.Out.substr(0, 120);
}

TEST_F(HeadlessProgram, GoodInputEndsWithStatus0) {
    const TRunResult r = Run("# a run\nclick 56 20\nadvance 1000\n\npng " + dir_ + "/f.png\nstate");
    ASSERT_TRUE(WIFEXITED(r.WaitStatus));
    EXPECT_EQ(WEXITSTATUS(r.WaitStatus), 0);
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(std::count(r.Out.begin(), r.Out.end(), '\n'), 1);
    EXPECT_EQ(ReadAll(dir_ + "/f.png").rfind("\x89PNG\r\n\x1a\n", 0), 0u);
}

// After the failed write the old file is still there as it was, and nothing else is: no
// temporary file, no space taken. A file-size limit stands for a full disk wherever a small
// disk cannot be mounted.
TEST_F(HeadlessProgram, FailedPngLeavesTheOldFileAsItWas) {
    struct TCase {
        const char* what;
        const char* setUp; // makes the writes fail
        const char* reason;
    };
    const TCase cases[] = {
        {"a file-size limit", "trap '' XFSZ; ulimit -f 4", "File too large"},
        {"a file-size limit whose signal is not ignored", "ulimit -f 4", "File too large"},
        {"a full 16 KiB disk",
         "mount -t tmpfs -o size=16k none pictures || exit 0; echo mounted; echo OLD "
         ">pictures/keep.png",
         "No space left on device"},
    };
    for (const TCase& c : cases) {
        const bool mounts = std::string(c.setUp).starts_with("mount");
        const std::string said =
            Shell(std::string("rm -rf pictures; mkdir pictures; echo OLD >pictures/keep.png\n(") +
                      c.setUp +
                      "\n echo 'png pictures/keep.png' | \"$HEADLESS\" 2>err; echo \"status $?\"\n"
                      " echo \"left: $(ls -A pictures)\"\n"
                      " echo \"kept: $(wc -c <pictures/keep.png) bytes, $(head -c 3 "
                      "pictures/keep.png)\")\n"
                      "cat err\n",
                  mounts ? "unshare --map-root-user --mount sh" : "sh");
        const std::string failure =
            "astabilni-headless: line 1: png: cannot write pictures/keep.png: ";
        if (mounts && said.rfind("mounted\n", 0) != 0) {
            std::cout << "skipped " << c.what << ": no tmpfs can be mounted here\n";
            continue;
        }
        EXPECT_EQ(said, std::string(mounts ? "mounted\n" : "") +
                            "status 2\nleft: keep.png\nkept: 4 bytes, OLD\n" + failure + c.reason +
                            "\n")
            << c.what;
    }
}

TEST_F(HeadlessProgram, UnusableStandardStreamsEndItWithStatus1) {
    struct TCase {
        const char* what;
        const char* streams;
        const char* message;
    };
    const TCase cases[] = {
        {"standard output on a full disk", "<in >/dev/full",
         "cannot write standard output: No space left on device"},
        {"standard output closed", "<in >&-", "cannot write standard output: Bad file descriptor"},
        {"standard input a folder", "</ >out", "cannot read standard input: Is a directory"},
    };
    for (const TCase& c : cases) {
        const std::string said =
            Shell(std::string("printf 'state\\nadvance 200\\nstate\\n' >in\n") + "\"$HEADLESS\" " +
                  c.streams + "; echo \"status $?\"\n");
        EXPECT_EQ(said, std::string("astabilni-headless: ") + c.message + "\nstatus 1\n") << c.what;
    }
}

} // namespace

namespace {

// The numbers of one trace in the state's JSON: "TraceUC1": [40, 40, ...].
std::vector<int> TraceOfState(const std::string& state, const std::string& name) {
    std::vector<int> points;
    const std::size_t at = state.find("\"" + name + "\": [");
    if (at == std::string::npos) return points;
    std::istringstream in(state.substr(state.find('[', at) + 1));
    for (int v; in >> v;) {
        points.push_back(v);
        if (in.peek() == ']') break;
        in.ignore(1);
    }
    return points;
}

} // namespace

// csv writes the traces' table: read back, its row columns are the state's traces; the table
// is the one that "Uložit data" saves.
TEST_F(HeadlessProgram, CsvReadBackIsTheStatesTraces) {
    const TRunResult r = Run("click 56 20\nadvance 45000\ncsv " + dir_ + "/traces.csv\nstate\n");
    ASSERT_EQ(r.WaitStatus, 0) << r.Err;
    const std::string csv = ReadAll(dir_ + "/traces.csv");
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv.substr(3));
    for (std::string line; std::getline(lines, line);) {
        ASSERT_TRUE(line.ends_with("\r"));
        line.pop_back();
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string f; std::getline(in, f, ';');)
            fields.push_back(f);
        rows.push_back(fields);
    }
    ASSERT_EQ(rows.size(), 281u);
    const char* names[] = {"TraceUC1",  "TraceUC2",  "TraceUBE1",
                           "TraceUBE2", "TraceUCE1", "TraceUCE2"};
    bool moved = false;
    for (std::size_t t = 0; t < 6; ++t) {
        const std::vector<int> trace = TraceOfState(r.Out, names[t]);
        ASSERT_EQ(trace.size(), 280u) << names[t];
        for (std::size_t i = 0; i < 280; ++i) {
            ASSERT_EQ(rows[i + 1].size(), 13u);
            EXPECT_EQ(rows[i + 1][1 + 2 * t], std::to_string(trace[i])) << names[t] << " " << i;
            moved = moved || trace[i] != trace[0];
        }
    }
    EXPECT_TRUE(moved) << "the traces hold a run, not their flat start";
}

// A csv that cannot be written says why, ends the session with status 2 and leaves an older
// file as it was. Neither a folder under a regular file nor a missing one can be written,
// even by root (who writes into a folder without write bits).
TEST_F(HeadlessProgram, FailedCsvLeavesTheOldFileAsItWas) {
    struct TCase {
        const char* what;
        const char* path;
        const char* reason;
    };
    const TCase cases[] = {
        {"a folder under a file", "file/traces.csv", "Not a directory"},
        {"a missing folder", "missing/traces.csv", "No such file or directory"},
        {"a file-size limit", "keep.csv", "File too large"},
    };
    for (const TCase& c : cases) {
        const std::string said =
            Shell(std::string("echo OLD >keep.csv; echo OLD >file\n(") +
                  (std::string(c.what).find("limit") != std::string::npos ? "ulimit -f 1; " : "") +
                  "printf 'click 56 20\\nadvance 2000\\ncsv " + c.path +
                  "\\nstate\\n' | \"$HEADLESS\" >out 2>err; echo \"status $?\")\n"
                  "echo \"kept: $(cat keep.csv) $(cat file), $(ls -A | grep -c astabilni)"
                  " temporary, $(wc -c <out) bytes out\"\ncat err\n");
        EXPECT_EQ(said, std::string("status 2\nkept: OLD OLD, 0 temporary, 0 bytes out\n") +
                            "astabilni-headless: line 3: csv: cannot write " + c.path + ": " +
                            c.reason + "\n")
            << c.what;
    }
}

// saveto names the folder of "Uložit obrázek" and "Uložit data"; the names come from the
// virtual clock, and what they hold is what png and csv write at that moment.
TEST_F(HeadlessProgram, SaveToSavesAsTheWindowDoes) {
    const std::string said =
        Shell("mkdir saved\nprintf 'click 56 20\\nadvance 7000\\nscale 1.25\\nsaveto saved\\n"
              "png before.png\\nkey Ctrl+s\\nrclick 300 440\\nkey Up\\nkey Return\\n"
              "csv now.csv\\nkey Ctrl+s\\n' | \"$HEADLESS\"; echo \"status $?\"\nls saved\n"
              "cd saved; n=astabilni-obvod-1970-01-01-00-00-07\n"
              "cmp $n.png ../before.png && cmp $n-2.png ../before.png && echo same pictures\n"
              "cmp $n.csv ../now.csv && echo same data\n");
    EXPECT_EQ(said, "status 0\nastabilni-obvod-1970-01-01-00-00-07-2.png\n"
                    "astabilni-obvod-1970-01-01-00-00-07.csv\n"
                    "astabilni-obvod-1970-01-01-00-00-07.png\nsame pictures\nsame data\n");
}
