// The state of the window as it starts, whole: every member in its order and every value,
// against a checked-in copy. Tests, tools and the browser test read this shape, so a change
// to it must be a deliberate change to StartupState.json.
#include "app/astabilni_obvod.h"
#include "tools/StateJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The copy holds the one line of JSON broken before each block, trace and control, indented;
// a line that ends in a comma stood before a space.
std::string JoinedLines(std::istream& in) {
    std::string joined, line;
    while (std::getline(in, line)) {
        const std::size_t start = std::min(line.find_first_not_of(' '), line.size());
        if (!joined.empty() && joined.back() == ',') joined += ' ';
        joined += line.substr(start);
    }
    return joined;
}

TEST(StartupState, MatchesTheCheckedInCopy) {
    std::ifstream file(ASTABILNI_STARTUP_STATE);
    ASSERT_TRUE(file) << "cannot read " << ASTABILNI_STARTUP_STATE;
    const std::string expected = JoinedLines(file);
    app::TForm1 form;
    const std::string actual = tools::StateJson(form);
    if (actual == expected) return;
    const auto diff = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const auto at = static_cast<std::size_t>(diff.first - actual.begin());
    const std::size_t from = at < 80 ? 0 : at - 80;
    FAIL() << "the start-up state differs at character " << at << ":\n  actual:   ..."
           << actual.substr(from, 160) << "\n  expected: ..." << expected.substr(from, 160);
}

} // namespace
