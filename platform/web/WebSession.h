// The program inside a web page: the main window, its presenter and the page's clock. The
// page tells the time (performance.now() in milliseconds) with every call; the session sets
// the form's clock from it, runs the timers that are due and then dispatches the event, the
// same order as the desktop's event loop.
#pragma once

#include "app/astabilni_obvod.h"
#include "platform/web/WebPresenter.h"
#include "platform/web/WebSaver.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class TWebSession {
public:
    explicit TWebSession(double now);
    ~TWebSession();
    TWebSession(const TWebSession&) = delete;
    TWebSession& operator=(const TWebSession&) = delete;

    int Width() const { return form_.ClientWidth(); }
    int Height() const { return form_.ClientHeight(); }

    void PressAt(int x, int y, double now);
    void ReleaseAt(int x, int y, double now);
    // The pointer moved with the press held: a measuring cursor follows it.
    void MoveTo(int x, int y, double now);
    // The page lost the pointer (hidden, left for another tab or window): a press under way
    // ends without its action.
    void CancelPress(double now);
    // A right-click: the window's context menu.
    void ContextClickAt(int x, int y, double now);
    // 0 pause or resume, 1 a step forward, 2 a step back; whether it acted.
    bool PauseAction(int action, double now);
    bool MenuOpen() const { return form_.MenuOpen(); }
    // The window's texts in another language (0 Czech, 1 Slovak, 2 English), chosen on the
    // page; false for any other number. Once chosen, the window's menu offers the languages
    // too, and the page follows a choice made there (Language).
    bool SetLanguage(int language, double now);
    int Language() const { return static_cast<int>(form_.Language()); }
    // 1 running (paused or not), 2 paused, 4 a step back can be taken.
    int PauseState() const {
        return (form_.Facts().Running() ? 1 : 0) | (form_.Paused() ? 2 : 0) |
               (form_.Paused() && form_.StepsBack() > 0 ? 4 : 0);
    }
    // The measuring mode, from the page's button: on or off; whether it changed.
    bool SetMeasuring(bool on, double now);
    // What the page's measuring button and its announcements need: whether the mode is on, the
    // two cursors' points (1 to 280), the time between them in tenths of a second, and the
    // transistors' last complete conducting times in ticks (-1: none yet), T1's and T2's.
    std::array<std::int32_t, 6> MeasureState() const;
    // The page's buttons of saving: 0 the picture, 1 the traces' data, each as a download
    // (TWebSaver); whether it was handed to the browser. The window says so for a few seconds.
    bool Save(int what, double now);
    // A key pressed or released on the page's element for the focused control.
    void KeyAt(ui::TKeyStroke stroke, bool down, double now);
    // The focus follows the page's own elements: index into the focus order, or -1 for none.
    // False for an index outside the order.
    bool SetFocus(int index, bool byKeyboard, double now);
    int FocusCount() const { return static_cast<int>(form_.FocusOrder().size()); }
    // The client rectangle of the index-th control of the focus order (empty outside it).
    ui::TRect FocusBounds(int index) const;
    // What the page tells assistive technology, one value a line: running (0 or 1), slow motion
    // (0 or 1), START's caption, the four positions R2, C2, R3, C1, the readouts of T2's and
    // T1's halves, and the conducting transistor (1, 2, or 0 for none). Null while the values
    // are those of the text the last call returned, which is what most ticks find: the values
    // are then compared, and no text is written.
    const std::string* ChangedAccessibleState();
    // What a description of the running circuit needs besides that, asked for by a person (not
    // at every tick), one value a line: the ticks since the conducting transistor turned on,
    // the ticks of T1's and of T2's last whole conduction, and for T1's half and then T2's
    // whether its capacitor charges (0 or 1), its positive plate (collector or base), its
    // voltage in percent of the supply and its voltmeter's needle (rest, middle or full).
    const std::string& DescribedState();
    // Runs every timer due by now, each once (a late timer does not catch up).
    void RunTimers(double now);
    // The time of the next timer expiry; none while no timer is enabled.
    std::optional<std::int64_t> NextDeadline() const { return form_.Timers().NextDeadline(); }
    // How many times Timer1 has fired since the page was loaded.
    std::int64_t Timer1Ticks() const { return timer1Ticks_; }

    TWebPresenter& Presenter() { return presenter_; }
    const ui::TBitmap& Frame() const { return form_.Frame(); }

private:
    // The values behind the accessible state's text, in its order.
    struct TAccessibleValues {
        bool Running = false;
        bool Slow = false;
        std::string StartCaption;
        std::int16_t Positions[4] = {};
        std::string Readouts[2];
        int Conducting = 0;
        bool operator==(const TAccessibleValues&) const = default;
    };
    void SetNow(double now);
    // Into values whose strings keep their capacity, so that a tick allocates nothing here.
    void ReadAccessibleValues(TAccessibleValues& values) const;
    app::TForm1 form_;
    TWebPresenter presenter_;
    TWebSaver saver_{presenter_, form_.Facts()};
    std::int64_t timer1Ticks_ = 0;
    TAccessibleValues told_;
    TAccessibleValues read_;
    bool toldAny_ = false;
    std::string accessibleText_;
    std::string describedText_;
};

} // namespace platform
