#include "app/astabilni_obvod.h"

#include "sim/StartCondition.h"

namespace app {
namespace {

// A push-button panel pressed in (running, slow motion) or standing out (stopped, normal).
void ShowPressed(ui::TPanel& button, bool pressed) {
    button.SetColor(pressed ? ui::clSilver : ui::clBtnFace);
    button.SetBevelOuter(pressed ? ui::TBevelCut::bvLowered : ui::TBevelCut::bvRaised);
}

} // namespace

void TForm1::ShowStoppedLook() {
    Panel2->SetCaption(std::string(Text(TTextId::Start)));
    ShowPressed(*Panel2, false);
}

// The run state is the timer itself; the button only follows it.
void TForm1::Panel2Click(ui::TObject*) {
    // STOP during a pause ends the pause and stops: the timer is off already.
    if (paused_) {
        EndPause();
        StopRun();
        return;
    }
    Timer1->SetEnabled(!Timer1->Enabled());
    if (Timer1->Enabled()) {
        StartRun();
    } else {
        StopRun();
    }
}

// Every run starts from the same initial condition: both capacitors discharged towards their
// bases, both halves conducting at full current, and the half with the larger base resistor
// (T1's on a tie) in the start-up state, so that it is the first to turn off.
void TForm1::StartRun() {
    Panel2->SetCaption(std::string(Text(TTextId::Stop)));
    ShowPressed(*Panel2, true);
    sim::WriteStartCondition(Sim, Traces, R2(), R3());
    display_->ShowStart(Sim);
    history_.Restart();
    conduction_ = {};
}

// The plots and the model keep their last state; only the schematic's overlays go.
void TForm1::StopRun() {
    ShowStoppedLook();
    display_->ShowStopped();
}

// Slow motion shows the same ticks three times more slowly; the model never reads the period.
void TForm1::Panel3Click(ui::TObject*) {
    const bool slow = Panel3->Color() == ui::clBtnFace;
    ShowPressed(*Panel3, slow);
    Timer1->SetInterval(slow ? SlowTickInterval : TickInterval);
}

} // namespace app
