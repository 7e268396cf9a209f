/*
 * Turns the page's numbers and times into calls on the form, and the form's state into numbers and
 * lines of text for the page. An event first goes through RunTimers, which moves the form's clock
 * and runs what is due, so that it meets the form as it stands at the event's own time. The texts
 * are built in members that later calls write over, so a caller has to read one before it asks for
 * the next.
 */
#include "platform/web/WebSession.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

TWebSession::TWebSession(double now) : presenter_(form_.ClientWidth(), form_.ClientHeight()) {
    SetNow(now);
    // Count Timer1's ticks around the form's own handler, so that a test can replay the same
    // number of ticks on the headless driver.
    ui::TNotifyEvent tick = std::move(form_.Timer1->OnTimer);
    // The lambda keeps this, so the session must stay at one address; its copying is deleted. The
    // form's handler moves inside and may be empty, hence the test before the call.
    form_.Timer1->OnTimer = [this, tick = std::move(tick)](ui::TObject* sender) {
        ++timer1Ticks_;
        if (tick) tick(sender);
    };
    form_.SetPresenter(&presenter_);
    form_.SetSaver(&saver_);
    presenter_.PresentAll(form_.Frame());
}

TWebSession::~TWebSession() {
    // presenter_ and saver_ are declared after form_ and so destroyed before it; without these two
    // calls the form would hold pointers to dead objects while it is itself destroyed.
    form_.SetSaver(nullptr);
    form_.SetPresenter(nullptr);
}

// A time that is NaN, infinite, zero or negative is ignored and the clock keeps its last value.
// Fractions are cut off: 16.7 sets 16.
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

void TWebSession::MoveTo(int x, int y, double now) {
    RunTimers(now);
    form_.MoveTo(x, y);
}

void TWebSession::CancelPress(double now) {
    RunTimers(now);
    form_.CancelPress();
}

void TWebSession::ContextClickAt(int x, int y, double now) {
    RunTimers(now);
    form_.ContextClickAt(x, y);
}

bool TWebSession::SetLanguage(int language, double now) {
    // Tested before the timers run, so a wrong number changes nothing at all, and before it
    // indexes the table of languages.
    if (language < 0 || language >= static_cast<int>(app::LanguageCount)) return false;
    RunTimers(now);
    form_.SetLanguage(app::Languages[static_cast<std::size_t>(language)]);
    return true;
}

bool TWebSession::PauseAction(int action, double now) {
    // The timers come first because a tick that is due can change what the action finds. They run
    // even for an unknown action, which then returns false.
    RunTimers(now);
    switch (action) {
    case 0:
        return form_.TogglePause();
    case 1:
        return form_.StepForward();
    case 2:
        return form_.StepBack();
    default:
        return false;
    }
}

bool TWebSession::SetMeasuring(bool on, double now) {
    RunTimers(now);
    // Asking for the mode that is already set is no change, and the form is not called.
    if (form_.Measuring() == on) return false;
    form_.SetMeasuring(on);
    return true;
}

std::array<std::int32_t, 6> TWebSession::MeasureState() const {
    const sim::TConduction& conduction = form_.Conduction();
    return {form_.Measuring() ? 1 : 0, form_.Cursor(0),    form_.Cursor(1),
            form_.DeltaTenths(),       conduction.Last[0], conduction.Last[1]};
}

bool TWebSession::Save(int what, double now) {
    RunTimers(now);
    if (what == 0) return form_.SavePicture();
    if (what == 1) return form_.SaveData();
    return false;
}

void TWebSession::RunTimers(double now) {
    SetNow(now);
    // Read back from the clock rather than taken from now: 250.9 gives a limit of 250, and a time
    // that SetNow ignored gives the earlier one. The limit stays fixed while the loop runs timers
    // until none is left within it.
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
    // -1 passes, as it means no control; with 5 controls the accepted range is -1 to 4.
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

void TWebSession::ReadAccessibleValues(TAccessibleValues& values) const {
    const app::IShownFacts& facts = form_.Facts();
    values.Running = facts.Running();
    values.Conducting = facts.Conducting();
    values.Slow = facts.SlowMotion();
    values.StartCaption = facts.StartCaption();
    // The slots follow the order of the text's lines, which ChangedAccessibleState writes by
    // looping over them; another order here would give the page values under the wrong names.
    values.Positions[0] = facts.Value(app::TCircuitValue::R2);
    values.Positions[1] = facts.Value(app::TCircuitValue::C2);
    values.Positions[2] = facts.Value(app::TCircuitValue::R3);
    values.Positions[3] = facts.Value(app::TCircuitValue::C1);
    values.Readouts[0] = facts.TauReadout(app::THalfCircuit::T2);
    values.Readouts[1] = facts.TauReadout(app::THalfCircuit::T1);
}

const std::string* TWebSession::ChangedAccessibleState() {
    ReadAccessibleValues(read_);
    // toldAny_ makes the first call return a text even where the values equal those told_ starts
    // with.
    if (toldAny_ && read_ == told_) return nullptr;
    told_ = read_;
    toldAny_ = true;
    accessibleText_.clear();
    const auto line = [this](std::string_view value) {
        accessibleText_ += value;
        accessibleText_ += '\n';
    };
    line(told_.Running ? "1" : "0");
    line(told_.Slow ? "1" : "0");
    line(told_.StartCaption);
    for (const std::int16_t position : told_.Positions)
        line(std::to_string(position));
    line(told_.Readouts[0]);
    line(told_.Readouts[1]);
    line(std::to_string(told_.Conducting));
    return &accessibleText_;
}

const std::string& TWebSession::DescribedState() {
    const app::IShownFacts& facts = form_.Facts();
    describedText_.clear();
    const auto line = [this](std::string_view value) {
        describedText_ += value;
        describedText_ += '\n';
    };
    // Eleven lines in all: three counts of ticks, then four lines for each half. T1 comes before
    // T2 here, while the readouts of the accessible state put T2 first.
    line(std::to_string(facts.ConductingTicks()));
    line(std::to_string(facts.LastConductingTicks(app::THalfCircuit::T1)));
    line(std::to_string(facts.LastConductingTicks(app::THalfCircuit::T2)));
    for (const app::THalfCircuit half : {app::THalfCircuit::T1, app::THalfCircuit::T2}) {
        const app::THalfShown shown = facts.Shown(half);
        line(shown.Charging ? "1" : "0");
        line(shown.PositivePlate == app::TPlate::Base ? "base" : "collector");
        line(std::to_string(shown.VoltagePercent));
        line(shown.Meter == app::TNeedle::Rest   ? "rest"
             : shown.Meter == app::TNeedle::Full ? "full"
                                                 : "middle");
    }
    return describedText_;
}

} // namespace platform
