#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace platform {

TSdlWindow::TSdlWindow(ui::TForm& form) : form_(form) {}

TSdlWindow::~TSdlWindow() {
    form_.SetPresenter(nullptr);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool TSdlWindow::Open(int left, int top) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        error_ = std::string("cannot start the window system: ") + SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to drivers that draw nowhere; a window nobody can see
    // is a failure, not a start.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy" || driver.empty()) {
        error_ = "cannot open the window: no display is available";
        return false;
    }
    window_ = SDL_CreateWindow(form_.Caption().c_str(), left, top, form_.ClientWidth(),
                               form_.ClientHeight(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) {
        error_ = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    // The design places the window's outer corner; move the client area by the frame's size.
    int frameTop = 0, frameLeft = 0;
    if (SDL_GetWindowBordersSize(window_, &frameTop, &frameLeft, nullptr, nullptr) == 0) {
        SDL_SetWindowPosition(window_, left + frameLeft, top + frameTop);
    }
    SDL_ShowWindow(window_);
    form_.SetPresenter(this);
    PresentAll();
    return true;
}

void TSdlWindow::Blit(const ui::TRect& rect) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    const ui::TBitmap& frame = form_.Frame();
    const ui::TRect area =
        ui::Intersect(ui::Intersect(rect, frame.Rect()), {0, 0, surface->w, surface->h});
    if (area.Empty()) return;
    SDL_LockSurface(surface);
    for (int y = area.Top; y < area.Bottom; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        auto* dst = reinterpret_cast<std::uint32_t*>(row);
        const ui::TColor* src = frame.Row(y);
        for (int x = area.Left; x < area.Right; ++x) {
            const ui::TColor c = src[x];
            dst[x] = SDL_MapRGB(surface->format, static_cast<std::uint8_t>(ui::RedOf(c)),
                                static_cast<std::uint8_t>(ui::GreenOf(c)),
                                static_cast<std::uint8_t>(ui::BlueOf(c)));
        }
    }
    SDL_UnlockSurface(surface);
}

void TSdlWindow::Present(const ui::TBitmap&, const ui::TRect& changed) {
    Blit(changed);
    const SDL_Rect r{changed.Left, changed.Top, changed.Width(), changed.Height()};
    SDL_UpdateWindowSurfaceRects(window_, &r, 1);
}

// The whole client area: the frame, and the window's white wherever the window is larger.
void TSdlWindow::PresentAll() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
    Blit(form_.Frame().Rect());
    SDL_UpdateWindowSurface(window_);
}

void TSdlWindow::RunEventLoop() {
    ui::TTimerService& timers = form_.Timers();
    for (;;) {
        const auto now = static_cast<std::int64_t>(SDL_GetTicks64());
        timers.SetNow(now);
        while (form_.RunNextTimer(now)) {
        }
        SDL_Event event;
        const auto deadline = timers.NextDeadline();
        const bool got =
            deadline ? SDL_WaitEventTimeout(&event, static_cast<int>(std::clamp<std::int64_t>(
                                                        *deadline - now, 0, 1 << 30))) != 0
                     : SDL_WaitEvent(&event) != 0;
        if (!got) continue;
        timers.SetNow(static_cast<std::int64_t>(SDL_GetTicks64()));
        switch (event.type) {
        case SDL_QUIT:
            return;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                form_.PressAt(event.button.x, event.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                form_.ReleaseAt(event.button.x, event.button.y);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_RESTORED) {
                PresentAll();
            }
            break;
        default:
            break;
        }
    }
}

} // namespace platform
