// The native Windows window: a top-level window whose client area shows the form's frame from
// its top-left corner, white beyond it. It is aware of each monitor's density: on a monitor of
// twice the design's density or more the frame is shown at the whole factor (every design pixel
// a square block) and the mouse is mapped back to design pixels; moving it to a monitor of
// another density rescales it. It passes left-button presses and releases (captured, so that a
// release outside the window ends a press without a click) and the keys of the focus to the
// form, answers the zoom keys itself, and drives the form's timers from their deadlines with a
// window timer, which keeps firing while the user drags the window; with no timer enabled it waits
// in GetMessage, so an idle window costs no CPU.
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
    bool OnKey(WPARAM key, bool down);
    // Ctrl+Plus and Ctrl+Minus step the whole factor within the work area; Ctrl+0 returns to
    // the monitor's own factor.
    void Zoom(TZoomCommand command);
    void OnDpiChanged(int dpi, const RECT& suggested);
    void RunDueTimers();
    void ArmTimer();
    int FactorFor(int dpi, const RECT& place) const;
    void SetScale(int factor);
    // The outer rectangle of a window whose client area shows the frame at the current scale,
    // its outer corner at (left, top).
    RECT OuterRect(int left, int top, int dpi) const;
    // Copies the window pixels r of the scaled frame to the window.
    void Show(HDC dc, const ui::TRect& r) const;

    ui::TForm& form_;
    HWND hwnd_ = nullptr;
    TPixelScale scale_;
    // The frame at the window's scale, 32-bit pixels top-down, as a device-independent bitmap.
    std::vector<std::uint32_t> pixels_;
    BITMAPINFO info_{};
    bool pressed_ = false;
    bool timerArmed_ = false;
    std::string error_;
};

} // namespace platform
