/*
 * Runs timers from a clock that only moves forward. The service holds plain pointers; each TTimer
 * registers itself when made and unregisters when destroyed, so the service must outlive its
 * timers. An interval of 0 keeps even an enabled timer from firing.
 */
#include "ui/Timer.h"

#include <algorithm>
#include <cassert>

namespace ui {

void TTimerService::SetNow(std::int64_t now) {
    now_ = std::max(now_, now);
}

void TTimerService::Unregister(TTimer* timer) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

std::optional<std::int64_t> TTimerService::NextDeadline() const {
    std::optional<std::int64_t> next;
    for (const TTimer* t : timers_) {
        if (t->enabled_ && t->interval_ > 0 && (!next || t->deadline_ < *next)) {
            next = t->deadline_;
        }
    }
    return next;
}

bool TTimerService::FireNextDue(std::int64_t limit) {
    TTimer* due = nullptr;
    for (TTimer* t : timers_) {
        if (t->enabled_ && t->interval_ > 0 && t->deadline_ <= limit &&
            (due == nullptr || t->deadline_ < due->deadline_)) {
            due = t;
        }
    }
    if (due == nullptr) return false;
    now_ = std::max(now_, due->deadline_);
    // Set before the handler runs, so that a change the handler makes to the timer stands. With a
    // deadline of 1000, an interval of 100 and the clock at 1250, the next deadline is 1350.
    due->deadline_ = now_ + due->interval_;
    ++due->fireCount_;
    if (due->OnTimer) due->OnTimer(due);
    return true;
}

TTimer::TTimer(TTimerService& service, std::string name)
    : service_(service), name_(std::move(name)) {
    service_.Register(this);
}

TTimer::~TTimer() {
    service_.Unregister(this);
}

void TTimer::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    if (enabled_) deadline_ = service_.Now() + interval_;
}

void TTimer::SetInterval(int ms) {
    assert(ms >= 0 && "negative timer interval");
    if (ms == interval_) return;
    interval_ = ms;
    if (enabled_) deadline_ = service_.Now() + interval_;
}

} // namespace ui
