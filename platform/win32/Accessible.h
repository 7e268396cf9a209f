// The window for a screen reader, through Microsoft Active Accessibility: the answer to
// WM_GETOBJECT is an IAccessible for the client area, whose simple children are the six controls
// of the focus order (the START/STOP and Zpomalení push buttons, the four spin buttons of R2, C2,
// R3 and C1), the two τ·ln 2 readouts as static text, and a status alert that says what the
// circuit does. Names, values and states come from what the window shows (app::IShownFacts) and
// the form's focus, in words that a Czech voice reads right ("Odpor R2", "300 kiloohmů"). After
// each message the window handles, Follow tells NotifyWinEvent what changed: the focus, a value,
// the button's caption, slow motion, and the status at START, STOP, each switching of the
// transistors and each change of a readout, as an alert. A screen reader presses a button by its
// default action (a click in its middle) and moves the focus to a control with accSelect.
//
// MSAA rather than UI Automation: every Windows screen reader (Narrator through its MSAA proxy,
// NVDA and JAWS directly) reads it, it needs nothing beyond oleacc, and wine carries it, so the
// test client runs in `make test`.
#pragma once

#include "app/ShownFacts.h"
#include "platform/common/AccessibleText.h"
#include "ui/Form.h"

#include <windows.h>

#include <functional>

namespace platform {

class TAccessibleClient;

class TAccessibleWindow {
public:
    // The window pixels that show a design rectangle of the client area.
    using TToWindow = std::function<ui::TRect(const ui::TRect&)>;

    TAccessibleWindow(HWND hwnd, ui::TForm& form, const app::IShownFacts& facts,
                      TToWindow toWindow);
    ~TAccessibleWindow();
    TAccessibleWindow(const TAccessibleWindow&) = delete;
    TAccessibleWindow& operator=(const TAccessibleWindow&) = delete;

    // WM_GETOBJECT: true with the result for the client area's object; false for any other
    // object, which the window's default procedure answers.
    bool Answer(WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Tells the screen reader what changed since the last call. Allocates nothing.
    void Follow();

private:
    friend class TAccessibleClient;
    // The child that has the form's focus (1 to 6), or 0 for none.
    int FocusedChild() const;

    HWND hwnd_;
    ui::TForm& form_;
    const app::IShownFacts& facts_;
    TToWindow toWindow_;
    TAccessibleClient* client_ = nullptr;
    bool comStarted_ = false;
    TAccessibleFollower follower_;
    bool windowFocused_ = false;
};

} // namespace platform
