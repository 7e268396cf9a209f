// One random session at the window: a seeded user's actions, each event checked against the
// invariants, the timer's tick count checked against its deadlines, and every run that START
// begins compared, event by event, with a fresh window started with the same parameters.
#pragma once

#include "FormInvariants.h"
#include "UserEvents.h"
#include "tools/ScreenCopy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace proptest {

class TRandomSession {
public:
    // A session that starts in slow motion when slow is set.
    TRandomSession(std::uint64_t seed, bool slow);
    TRandomSession(const TRandomSession&) = delete;
    TRandomSession& operator=(const TRandomSession&) = delete;

    // Runs the user's next actions; the first failure, or an empty string.
    std::string Run(int actions);
    // Every event so far, one headless driver line each.
    const std::vector<std::string>& Log() const { return log_; }
    int Ticks() const { return static_cast<int>(form_.Timer1->FireCount()); }
    int Starts() const { return starts_; }

private:
    std::string Step(const TCommand& event);
    std::string CheckTickCount(const TCommand& event, std::int64_t now, std::int64_t deadline,
                               int ticked) const;
    std::string FollowRun(const TCommand& event, bool started, bool resumed);
    void StartFreshRun();
    bool ArrowHeld() const;

    app::TForm1 form_;
    // What the window's screen shows: the form hands it only the rectangles that changed.
    tools::TScreenCopy screen_{form_.Frame()};
    TRandomUser user_;
    TRunHistory history_;
    std::unique_ptr<app::TForm1> fresh_; // the same run from a freshly built window
    std::vector<std::string> log_;
    std::string failure_; // of the set-up's events
    int starts_ = 0;
};

} // namespace proptest
