/*
 * Plays generated commands on one window and judges the window after each of them. An event goes
 * through Step, which notes the state, applies the command, works out from the differences what
 * happened (ticks, steps, a start, a resume, a stop) and updates the history before the general
 * checks read it. A second window, built when a run starts or resumes, then receives the same
 * clock advances and must stay equal. Results travel as strings: empty means no fault, and the
 * first non-empty one ends the session.
 */
#include "RandomSession.h"

#include <array>

namespace proptest {
namespace {

std::array<std::int16_t, 4> Positions(const app::TForm1& f) {
    return {f.R2(), f.C2(), f.R3(), f.C1()};
}

} // namespace

// The switch to slow motion goes through Step like a user's click, so it is logged and checked
// too. A constructor has no result to return, so a failure waits in failure_ until Run hands it
// out.
TRandomSession::TRandomSession(std::uint64_t seed, bool slow) : user_(seed) {
    form_.SetPresenter(&screen_);
    if (slow) {
        for (const TCommand& e : tools::Click(tools::CentreOf(*form_.Panel3))) {
            if (failure_.empty()) failure_ = Step(e);
        }
    }
}

std::string TRandomSession::Run(int actions) {
    if (!failure_.empty()) return failure_;
    for (int a = 0; a < actions; ++a) {
        // The action is chosen from the window as it stands now, and all its events are drawn
        // before the first is applied.
        for (const TCommand& e : user_.NextAction(form_)) {
            if (std::string failure = Step(e); !failure.empty()) return failure;
        }
    }
    return {};
}

bool TRandomSession::ArrowHeld() const {
    for (const ui::TUpDown* s : {form_.UpDown2, form_.UpDown3, form_.UpDown4, form_.UpDown5}) {
        if (s->UpPressed() || s->DownPressed()) return true;
    }
    return false;
}

std::string TRandomSession::Step(const TCommand& event) {
    // Logged before it is applied, so a failing event is the last line of the log.
    log_.push_back(tools::CommandLine(event));
    const bool wasRunning = form_.Timer1->Enabled();
    const bool wasPaused = form_.Paused();
    const std::int64_t tickBefore = form_.TickShown();
    const bool held = ArrowHeld();
    const auto positions = Positions(form_);
    const std::int64_t now = form_.Timers().Now(), deadline = form_.Timer1->Deadline();
    const int interval = form_.Timer1->Interval();
    const std::uint64_t ticksBefore = form_.Timer1->FireCount();
    tools::Apply(form_, event);
    const int ticked = static_cast<int>(form_.Timer1->FireCount() - ticksBefore);

    if (!wasRunning && ticked > 0) return "a tick ran while Timer1 was disabled";
    // A spin step stops a run, so with an arrow held the deadlines alone do not settle the count.
    if (wasRunning && !held) {
        if (std::string e = CheckTickCount(event, now, deadline, ticked); !e.empty()) return e;
    }
    if (!form_.Paused() && form_.PausedNote().Visible()) return "the note says paused";
    if (form_.Paused() && !form_.PausedNote().Visible()) return "a pause without its note";
    if (form_.Paused() && form_.Timer1->Enabled()) return "Timer1 runs during a pause";
    // A step while paused is a tick of the run, a step back one tick less.
    const int stepped = static_cast<int>(form_.TickShown() - tickBefore) - ticked;
    // Timer ticks move FireCount and TickShown together, leaving stepped at 0. A step while paused
    // moves only TickShown: forward gives 1, back gives -1.
    if (ticked > 0 || stepped > 0) {
        history_.TicksSinceStart += ticked + stepped;
        history_.PlotsStale = false;
        history_.MarksCleared = false;
    } else if (stepped < 0) {
        history_.TicksSinceStart += stepped;
    }
    const bool resumed = wasPaused && form_.Timer1->Enabled();
    const bool started = !wasRunning && !wasPaused && form_.Timer1->Enabled();
    // Starting, and a new period while running, put the next tick one full period ahead.
    const bool newPeriod = form_.Timer1->Interval() != interval;
    // An advance is left out because the clock may end anywhere between two ticks.
    if (event.Kind != tools::TCommandKind::Advance && form_.Timer1->Enabled() &&
        (started || newPeriod) &&
        form_.Timer1->Deadline() != form_.Timers().Now() + form_.Timer1->Interval()) {
        return "the next tick is not one period after START or a change of speed";
    }
    // Comes after the tick count above, so the zero overrides whatever a change of TickShown
    // added.
    if (started) {
        ++starts_;
        history_.EverStarted = true;
        history_.TicksSinceStart = 0;
        history_.PlotsStale = true;
    }
    const bool stopped = (wasRunning || wasPaused) && !form_.Timer1->Enabled() && !form_.Paused();
    // A run can also end because a spin changed a value; unchanged positions tell the two apart.
    if (stopped && Positions(form_) == positions) history_.MarksCleared = true; // STOP, not a value
    if (std::string e = BrokenInvariant(form_, history_); !e.empty()) return e;
    if (std::string e = FrameDifference(form_, history_); !e.empty()) return e;
    if (screen_.Shown() != form_.Frame()) return "a changed pixel was not handed to the screen";
    return FollowRun(event, started, resumed);
}

// On the virtual clock every deadline inside the span fires exactly once, in order.
std::string TRandomSession::CheckTickCount(const TCommand& event, std::int64_t now,
                                           std::int64_t deadline, int ticked) const {
    if (event.Kind != tools::TCommandKind::Advance) {
        return ticked == 0 ? std::string{} : "a click ran a tick";
    }
    const std::int64_t end = now + event.Milliseconds;
    const std::int64_t interval = form_.Timer1->Interval();
    // With now 1000, deadline 1200, a span of 1300 and interval 600, end is 2300 and 1 + 1100 /
    // 600 gives 2 ticks, at 1200 and 1800. A deadline exactly at end counts. A later one needs the
    // separate 0, since the division truncates towards zero and would still give 1.
    const std::int64_t expected = deadline <= end ? 1 + (end - deadline) / interval : 0;
    if (ticked != expected) {
        return "advance " + std::to_string(event.Milliseconds) + " ran " + std::to_string(ticked) +
               " ticks, its deadlines give " + std::to_string(expected);
    }
    return {};
}

std::string TRandomSession::FollowRun(const TCommand& event, bool started, bool resumed) {
    if (form_.Measuring()) {
        fresh_.reset(); // the cursors and readouts are not the run's
        return {};
    }
    if (started) {
        StartFreshRun();
    } else if (resumed) {
        // A resumed run goes on as a fresh window's run from the moment it was paused at (a
        // run paused before its first tick as one just started).
        StartFreshRun();
        if (history_.TicksSinceStart > 0) fresh_->ShowMoment(form_.Moment());
    } else if (fresh_ && event.Kind == tools::TCommandKind::Advance) {
        tools::Apply(*fresh_, event);
    } else {
        fresh_.reset(); // any other input ends the comparison
        return {};
    }
    // Before the first tick the old marks and traces may still show, which a fresh window lacks,
    // so marks and frame are compared only afterwards.
    const bool ticked = history_.TicksSinceStart > 0;
    if (std::string d = WindowDifference(form_, *fresh_, ticked); !d.empty()) {
        return "the run differs from a fresh window's run with the same parameters: " + d;
    }
    if (ticked && form_.Frame() != fresh_->Frame()) {
        return "the run's frame differs from a fresh window's run with the same parameters";
    }
    return {};
}

// START is clicked last: a spin step would stop the run, and the first deadline is counted from
// the clock set just before.
void TRandomSession::StartFreshRun() {
    fresh_ = std::make_unique<app::TForm1>();
    app::TForm1& f = *fresh_;
    tools::StepTo(f, *f.UpDown2, form_.R2());
    tools::StepTo(f, *f.UpDown3, form_.C2());
    tools::StepTo(f, *f.UpDown4, form_.R3());
    tools::StepTo(f, *f.UpDown5, form_.C1());
    if (f.Panel3->Color() != form_.Panel3->Color()) tools::ClickOn(f, *f.Panel3);
    // On the same clock, so that a run followed from a resumed one ticks when it does.
    f.Timers().SetNow(form_.Timers().Now());
    tools::ClickOn(f, *f.Panel2);
}

} // namespace proptest
