// The native Windows window: a top-level window whose client area shows the form's frame at the
// largest scale that fits it, centred, white around it. It is aware of each monitor's density:
// on a monitor of twice the design's density or more it opens at the whole factor (every design
// pixel a square block); moving it to a monitor of another density rescales it. The mouse is
// mapped back to design pixels at every scale. It passes left-button presses and releases
// (captured, so that a release outside the window ends a press without a click) and the keys of
// the focus to the form, answers the zoom keys itself with the state that the Linux window
// shares (platform/common/Zoom.h: Ctrl+Plus and Ctrl+Minus step through the zoom scales, Ctrl+0
// returns to the start size, F11 toggles a full screen at the largest scale that fits the
// monitor, on white), follows any size it is given (its edge, maximising, another program), and
// drives the form's timers from
// their deadlines with a window timer, which keeps firing while the user drags the window; with no
// timer enabled it waits in GetMessage, so an idle window costs no CPU.
#pragma once

#include "app/ShownFacts.h"
#include "platform/common/Scaling.h"
#include "platform/common/Zoom.h"
#include "ui/Form.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class TAccessibleWindow;

class TWin32Window final : public ui::IPresenter {
public:
    explicit TWin32Window(ui::TForm& form);
    ~TWin32Window() override;
    TWin32Window(const TWin32Window&) = delete;
    TWin32Window& operator=(const TWin32Window&) = delete;

    // Opens the window with its outer corner at the design position (left, top), scaled with
    // the window; on failure returns false with the reason in Error().
    bool Open(HINSTANCE instance, int left, int top);
    const std::string& Error() const { return error_; }
    // Gives the title bar the form's caption again, after a change of language.
    void ShowCaption();
    // What a screen reader is told (platform/win32/Accessible.h); set before Open.
    void SetShownFacts(const app::IShownFacts& facts) { facts_ = &facts; }
    // Runs until the window is closed; returns the program's exit status.
    int RunEventLoop();

    void Present(const ui::TBitmap& frame, std::span<const ui::TRect> changed) override;

    // The frame as the window shows it now, at its scale: what a saved picture holds.
    ui::TBitmap Picture() const;
    // Runs a modal dialog that the window owns (Save As) and returns what it returns. While it
    // is open the form's timers wait: the dialog's message loop would otherwise run them in
    // the middle of the event that opened it.
    bool RunDialog(const std::function<bool(HWND owner)>& dialog);

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void OnMouse(UINT message, LPARAM lParam);
    bool OnKey(WPARAM key, bool down, bool repeat);
    void OnContextMenu(LPARAM lParam);
    void Zoom(TZoomCommand command);
    // Gives the client area this size, the window moved back into the work area where needed.
    void SetClientSize(ui::TPoint size);
    void EnterFullScreen();
    void LeaveFullScreen();
    // Places the window over the whole of its monitor.
    void CoverMonitor();
    // The design centred in the client area at the largest scale it holds.
    void FollowClientSize();
    void OnDpiChanged(int dpi, const RECT& suggested);
    void RunDueTimers();
    void ArmTimer();
    int FactorFor(int dpi, const RECT& place) const;
    // The pixels of a client area of width × height: the frame placed by the scale, on white.
    void SetLayout(const TFrameScale& scale, int width, int height);
    // The outer rectangle of a window whose client area has the size, its outer corner at
    // (left, top).
    RECT OuterRect(int left, int top, int dpi, ui::TPoint client) const;
    // Copies the window pixels r of the scaled frame to the window.
    void Show(HDC dc, const ui::TRect& r) const;

    ui::TForm& form_;
    HWND hwnd_ = nullptr;
    TZoom zoom_;
    TScaler scaler_;
    // The client area's pixels, 32-bit top-down, as a device-independent bitmap: the frame at
    // the window's scale on white.
    std::vector<std::uint32_t> pixels_;
    BITMAPINFO info_{};
    bool pressed_ = false;
    // What a full screen replaced, to go back to: the window's place (and whether it was
    // maximised) and its style.
    WINDOWPLACEMENT windowedPlacement_{};
    LONG_PTR windowedStyle_ = 0;
    bool timerArmed_ = false;
    bool dialogOpen_ = false;
    std::string error_;
    const app::IShownFacts* facts_ = nullptr;
    std::unique_ptr<TAccessibleWindow> accessible_;
};

} // namespace platform
