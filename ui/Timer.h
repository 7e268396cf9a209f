// Timers on one clock. The clock is a number of milliseconds that the backend sets (the real
// time on the desktop and in the browser, a virtual time in the headless driver and the tests);
// timers fire from deadlines: the first one interval after enabling, the next one interval
// after the previous firing. A late timer fires once and its next deadline follows from then,
// so ticks never pile up.
#pragma once

#include "ui/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class TTimer;

class TTimerService {
public:
    std::int64_t Now() const { return now_; }
    // Moves the clock forward (never back) without firing anything.
    void SetNow(std::int64_t now);
    // The earliest deadline of an enabled timer.
    std::optional<std::int64_t> NextDeadline() const;
    // Fires the enabled timer with the earliest deadline not after limit, if any (the clock
    // moves to that deadline when it lies ahead). Returns whether one fired.
    bool FireNextDue(std::int64_t limit);

private:
    friend class TTimer;
    void Register(TTimer* timer) { timers_.push_back(timer); }
    void Unregister(TTimer* timer);
    std::int64_t now_ = 0;
    std::vector<TTimer*> timers_;
};

class TTimer : public TObject {
public:
    explicit TTimer(TTimerService& service, std::string name = {});
    ~TTimer() override;
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    const std::string& Name() const { return name_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    int Interval() const { return interval_; }
    // While enabled, a new interval restarts the period from now.
    void SetInterval(int ms);
    std::int64_t Deadline() const { return deadline_; }
    // How many times the timer has fired since it was made; tests and tools count ticks by it.
    std::uint64_t FireCount() const { return fireCount_; }

    TNotifyEvent OnTimer;

private:
    friend class TTimerService;
    TTimerService& service_;
    std::string name_;
    bool enabled_ = false;
    int interval_ = 1000;
    std::int64_t deadline_ = 0;
    std::uint64_t fireCount_ = 0;
};

} // namespace ui
