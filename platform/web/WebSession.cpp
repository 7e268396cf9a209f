#include "platform/web/WebSession.h"

#include <cmath>
#include <utility>

namespace platform {

TWebSession::TWebSession(double now) : presenter_(form_.ClientWidth(), form_.ClientHeight()) {
    SetNow(now);
    // Count Timer1's ticks around the form's own handler, so that a test can replay the same
    // number of ticks on the headless driver.
    ui::TNotifyEvent tick = std::move(form_.Timer1->OnTimer);
    form_.Timer1->OnTimer = [this, tick = std::move(tick)](ui::TObject* sender) {
        ++timer1Ticks_;
        if (tick) tick(sender);
    };
    form_.SetPresenter(&presenter_);
    presenter_.PresentAll(form_.Frame());
}

TWebSession::~TWebSession() {
    form_.SetPresenter(nullptr);
}

void TWebSession::SetNow(double now) {
    // performance.now() is a fraction of a millisecond and never goes back; the form's clock
    // counts whole milliseconds.
    if (std::isfinite(now) && now > 0) form_.Timers().SetNow(static_cast<std::int64_t>(now));
}

void TWebSession::PressAt(int x, int y, double now) {
    RunTimers(now);
    form_.PressAt(x, y);
}

void TWebSession::ReleaseAt(int x, int y, double now) {
    RunTimers(now);
    form_.ReleaseAt(x, y);
}

void TWebSession::CancelPress(double now) {
    RunTimers(now);
    form_.CancelPress();
}

void TWebSession::RunTimers(double now) {
    SetNow(now);
    const std::int64_t limit = form_.Timers().Now();
    while (form_.RunNextTimer(limit)) {
    }
}

} // namespace platform
