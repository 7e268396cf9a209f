// Pausing, stepping and stepping back, and the context menu that offers them. A pause stops
// Timer1 and keeps everything shown; the run's moments since START are in the history, so a
// step back shows an earlier tick exactly and a step forward shows the next one, recorded or
// new. Nothing here runs until a person pauses or opens the menu.
#include "app/astabilni_obvod.h"

namespace app {

int TForm1::StepsBack() const {
    return Timer1->Enabled() || paused_ ? history_.Back() : 0;
}

bool TForm1::Pause() {
    if (paused_ || !Timer1->Enabled()) return false;
    paused_ = true;
    pauseUsed_ = true;
    Timer1->SetEnabled(false);
    pausedNote_.SetVisible(true);
    EndEvent();
    return true;
}

void TForm1::EndPause() {
    paused_ = false;
    pausedNote_.SetVisible(false);
}

// The run goes on from the moment shown; the first tick comes one period later, as after
// START.
bool TForm1::Resume() {
    if (!paused_) return false;
    EndPause();
    history_.ForgetAhead();
    Timer1->SetEnabled(true);
    EndEvent();
    return true;
}

bool TForm1::TogglePause() {
    return paused_ ? Resume() : Pause();
}

bool TForm1::StepForward() {
    if (!paused_) return false;
    if (history_.Ahead() > 0) {
        ShowMoment(history_.StepForward());
    } else {
        Tick();
        EndEvent();
    }
    return true;
}

bool TForm1::StepBack() {
    if (!paused_ || history_.Back() <= 0) return false;
    ShowMoment(history_.StepBack());
    return true;
}

bool TForm1::FormKeyDown(const ui::TKeyStroke& stroke) {
    if (MeasureKey(stroke) || SaveKey(stroke)) return true;
    if (stroke.Ctrl) return false;
    switch (stroke.Key) {
    case ui::TKey::P:
    case ui::TKey::Pause:
        return TogglePause();
    case ui::TKey::Right:
    case ui::TKey::Period:
        return StepForward();
    case ui::TKey::Left:
    case ui::TKey::Comma:
        return StepBack();
    case ui::TKey::Menu:
        OpenMenu(MenuKeyLeft, MenuKeyTop);
        return true;
    case ui::TKey::F10:
        if (!stroke.Shift) return false;
        OpenMenu(MenuKeyLeft, MenuKeyTop);
        return true;
    default:
        return false;
    }
}

void TForm1::ContextMenuAt(int x, int y) {
    OpenMenu(x, y);
}

void TForm1::OpenMenu(int x, int y) {
    const bool live = Timer1->Enabled() || paused_;
    std::vector<ui::TContextMenu::TEntry> entries;
    entries.push_back({std::string(Text(paused_ ? TTextId::MenuResume : TTextId::MenuPause)),
                       std::string(Text(TTextId::KeyPause)), live, [this] { TogglePause(); }});
    entries.push_back({std::string(Text(TTextId::MenuStepForward)),
                       std::string(Text(TTextId::KeyStepForward)), paused_,
                       [this] { StepForward(); }});
    entries.push_back({std::string(Text(TTextId::MenuStepBack)),
                       std::string(Text(TTextId::KeyStepBack)), paused_ && history_.Back() > 0,
                       [this] { StepBack(); }});
    entries.push_back(
        {std::string(Text(measuring_ ? TTextId::MenuMeasureEnd : TTextId::MenuMeasure)),
         std::string(Text(TTextId::KeyMeasure)), true, [this] { SetMeasuring(!measuring_); }});
    AddSaveEntries(entries);
    menu_.Open(std::move(entries), x, y, ClientWidth(), ClientHeight());
}

} // namespace app
