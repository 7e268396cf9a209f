// The desktop window: an SDL window whose surface shows the form's frame 1:1 from its top-left
// corner, white beyond it. It dispatches left-button presses and releases to the form, drives
// the form's timers from their deadlines and sleeps in the event wait in between, so an idle
// window costs no CPU.
#pragma once

#include "ui/Form.h"

#include <string>

struct SDL_Window;

namespace platform {

class TSdlWindow final : public ui::IPresenter {
public:
    explicit TSdlWindow(ui::TForm& form);
    ~TSdlWindow() override;
    TSdlWindow(const TSdlWindow&) = delete;
    TSdlWindow& operator=(const TSdlWindow&) = delete;

    // Opens the window; on failure returns false with the reason in Error().
    bool Open(int left, int top);
    const std::string& Error() const { return error_; }
    // Runs until the window is closed.
    void RunEventLoop();

    void Present(const ui::TBitmap& frame, const ui::TRect& changed) override;

private:
    void PresentAll();
    void Blit(const ui::TRect& rect);
    ui::TForm& form_;
    SDL_Window* window_ = nullptr;
    std::string error_;
};

} // namespace platform
