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

void TWebSession::KeyAt(ui::TKeyStroke stroke, bool down, double now) {
    RunTimers(now);
    if (down)
        form_.PressKey(stroke);
    else
        form_.ReleaseKey(stroke);
}

bool TWebSession::SetFocus(int index, bool byKeyboard, double now) {
    if (index < -1 || index >= FocusCount()) return false;
    RunTimers(now);
    form_.SetFocus(index < 0 ? nullptr : form_.FocusOrder()[static_cast<std::size_t>(index)],
                   byKeyboard);
    return true;
}

ui::TRect TWebSession::FocusBounds(int index) const {
    if (index < 0 || index >= FocusCount()) return {};
    return form_.FocusOrder()[static_cast<std::size_t>(index)]->ClientBounds();
}

std::string TWebSession::AccessibleState() const {
    // The half whose transistor conducts is the one in state 2; none while stopped.
    const bool running = form_.Timer1->Enabled();
    const int conducting = !running                 ? 0
                           : form_.Sim.StateT1 == 2 ? 1
                           : form_.Sim.StateT2 == 2 ? 2
                                                    : 0;
    const std::string lines[] = {running ? "1" : "0",
                                 form_.Panel3->Color() != ui::clBtnFace ? "1" : "0",
                                 form_.Panel2->Caption(),
                                 std::to_string(form_.R2()),
                                 std::to_string(form_.C2()),
                                 std::to_string(form_.R3()),
                                 std::to_string(form_.C1()),
                                 form_.Label("Label20").Caption(),
                                 form_.Label("Label31").Caption(),
                                 std::to_string(conducting)};
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace platform
