// Long random sessions at the window, at both speeds: after every press, release and clock
// advance the window must keep its invariants, its frame must equal a fresh composition, the
// timer must tick exactly at its deadlines, and a run that START begins must equal a fresh
// window's run from the same parameters. A failure names its seed and writes the session's
// events to a file that astabilni-headless replays.
#include "RandomSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr int SeedsPerGroup = 2;
constexpr int Actions = 250;

int FromEnvironment(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::atoi(v) : fallback;
}

void RunSeed(std::uint64_t seed, int actions) {
    const bool slow = seed % 2 == 1;
    proptest::TRandomSession session(seed, slow);
    const std::string failure = session.Run(actions);
    if (failure.empty()) {
        EXPECT_GT(session.Starts(), 0) << "seed " << seed << " never started a run";
        return;
    }
    const std::string path =
        ::testing::TempDir() + "astabilni-property-seed-" + std::to_string(seed) + ".txt";
    std::ofstream out(path);
    for (const std::string& line : session.Log())
        out << line << '\n';
    std::string tail;
    const auto& log = session.Log();
    for (std::size_t i = log.size() > 12 ? log.size() - 12 : 0; i < log.size(); ++i)
        tail += "  " + log[i] + "\n";
    ADD_FAILURE() << "seed " << seed << (slow ? " (slow motion)" : "") << ", event " << log.size()
                  << ": " << failure << "\nrerun with ASTABILNI_PROPERTY_SEED=" << seed
                  << "; all events, for astabilni-headless: " << path << "\nthe last events:\n"
                  << tail;
}

class FormProperty : public ::testing::TestWithParam<int> {};

TEST_P(FormProperty, InvariantsHoldThroughRandomSessions) {
    const int actions = FromEnvironment("ASTABILNI_PROPERTY_ACTIONS", Actions);
    for (int i = 0; i < SeedsPerGroup; ++i)
        RunSeed(static_cast<std::uint64_t>(GetParam() * SeedsPerGroup + i + 1), actions);
}

INSTANTIATE_TEST_SUITE_P(SeedGroups, FormProperty, ::testing::Range(0, 8));

// One chosen seed, for reproducing a failure: ASTABILNI_PROPERTY_SEED=S.
TEST(FormProperty, ChosenSeed) {
    const int seed = FromEnvironment("ASTABILNI_PROPERTY_SEED", 0);
    if (seed <= 0) GTEST_SKIP() << "set ASTABILNI_PROPERTY_SEED to run one seed";
    RunSeed(static_cast<std::uint64_t>(seed),
            FromEnvironment("ASTABILNI_PROPERTY_ACTIONS", Actions));
}

} // namespace
