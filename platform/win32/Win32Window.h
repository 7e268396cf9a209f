// The native Windows window: a top-level window whose client area shows the form's frame from
// its top-left corner, white beyond it. It is aware of each monitor's density: on a monitor of
// twice the design's density or more the frame is shown at the whole factor (every design pixel
// a square block) and the mouse is mapped back to design pixels; moving it to a monitor of
// another density rescales it. It passes left-button presses and releases (captured, so that a
// release outside the window ends a press without a click) and the keys of the focus to the
// form, answers the zoom keys itself (F11 toggles a full screen that shows the design centred at
// the largest whole factor that fits the monitor, on white), and drives the form's timers from
// their deadlines with a window timer, which keeps firing while the user drags the window; with no
// timer enabled it waits in GetMessage, so an idle window costs no CPU.
#pragma once

#include "platform/common/Scaling.h"
#include "platform/common/Zoom.h"
#include "ui/Form.h"

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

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
    // Runs until the window is closed; returns the program's exit status.
    int RunEventLoop();

    void Present(const ui::TBitmap& frame, std::span<const ui::TRect> changed) override;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void OnMouse(UINT message, LPARAM lParam);
    bool OnKey(WPARAM key, bool down, bool repeat);
    void OnContextMenu(LPARAM lParam);
    // Ctrl+Plus and Ctrl+Minus step the whole factor within the work area; Ctrl+0 returns to
    // the monitor's own factor; F11 toggles the full screen.
    void Zoom(TZoomCommand command);
    void EnterFullScreen();
    void LeaveFullScreen();
    // Places the window over the whole of its monitor.
    void CoverMonitor();
    // On a full screen: the design centred in the client area at the largest factor it holds.
    void FollowClientSize();
    void OnDpiChanged(int dpi, const RECT& suggested);
    void RunDueTimers();
    void ArmTimer();
    int FactorFor(int dpi, const RECT& place) const;
    // The window shows the frame at the factor from its top-left corner.
    void SetScale(int factor);
    // The pixels of a client area of width × height: the frame placed by the scale, on white.
    void SetLayout(const TPixelScale& scale, int width, int height);
    // The outer rectangle of a window whose client area shows the frame at the current scale,
    // its outer corner at (left, top).
    RECT OuterRect(int left, int top, int dpi) const;
    // Copies the window pixels r of the scaled frame to the window.
    void Show(HDC dc, const ui::TRect& r) const;

    ui::TForm& form_;
    HWND hwnd_ = nullptr;
    TPixelScale scale_;
    // The frame at the window's scale, 32-bit pixels top-down, as a device-independent bitmap:
    // the design's own area in a window, the whole client area on a full screen.
    std::vector<std::uint32_t> pixels_;
    BITMAPINFO info_{};
    bool pressed_ = false;
    bool fullScreen_ = false;
    // What a full screen replaced, to go back to: the window's place (and whether it was
    // maximised), its style and its factor.
    WINDOWPLACEMENT windowedPlacement_{};
    LONG_PTR windowedStyle_ = 0;
    int windowedFactor_ = 1;
    bool timerArmed_ = false;
    std::string error_;
};

} // namespace platform
