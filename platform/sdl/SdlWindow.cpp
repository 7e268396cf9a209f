#include "platform/sdl/SdlWindow.h"

#include "platform/sdl/ScreenDensity.h"
#include "platform/sdl/WindowIdentity.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

SDL_Rect ToSdl(const ui::TRect& r) {
    return {r.Left, r.Top, r.Width(), r.Height()};
}

// Our blit writes 8-bit channels into 32-bit pixels; other surfaces get them through a copy.
bool TakesPixelsDirectly(const SDL_PixelFormat* f) {
    return f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0;
}

} // namespace

TSdlWindow::TSdlWindow(ui::TForm& form) : form_(form) {}

TSdlWindow::~TSdlWindow() {
    form_.SetPresenter(nullptr);
    if (staging_ != nullptr) SDL_FreeSurface(staging_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool TSdlWindow::Open(int left, int top) {
    // The frame is composed in memory and copied to the window as it is; presenting it through
    // OpenGL would only add a texture upload and, on software GL, a pool of worker threads.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
    if (!Create(left, top)) return false;
    // On a dense screen the whole window, its place included, is the design scaled up. The
    // density is known only once a window exists, so the first one is replaced by a larger one.
    if (const int factor = ChooseScaleFactor(); factor != 1) {
        SDL_DestroyWindow(window_);
        scale_ = TPixelScale(factor);
        if (!Create(left, top)) return false;
    }
    // The design places the window's outer corner; move the client area by the frame's size.
    const ui::TRect placed = scale_.ToWindow(ui::TRect::FromBounds(left, top, 0, 0));
    int frameTop = 0, frameLeft = 0;
    if (SDL_GetWindowBordersSize(window_, &frameTop, &frameLeft, nullptr, nullptr) == 0) {
        SDL_SetWindowPosition(window_, placed.Left + frameLeft, placed.Top + frameTop);
    }
    SDL_ShowWindow(window_);
    form_.SetPresenter(this);
    PresentAll();
    return true;
}

// A hidden window at the design's place and size, both at the current scale.
bool TSdlWindow::Create(int left, int top) {
    const ui::TRect r = scale_.ToWindow(
        ui::TRect::FromBounds(left, top, form_.ClientWidth(), form_.ClientHeight()));
    window_ = SDL_CreateWindow(form_.Caption().c_str(), r.Left, r.Top, r.Width(), r.Height(),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) {
        error_ = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    SetWindowIdentity(window_, form_.Caption());
    return true;
}

int TSdlWindow::ChooseScaleFactor() const {
    const int wanted = ScaleFactorForDpi(ScreenDensity(window_));
    SDL_Rect usable{};
    if (wanted == 1 || SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable) != 0)
        return 1;
    return FittingScaleFactor(wanted, form_.ClientWidth(), form_.ClientHeight(), usable.w,
                              usable.h);
}

SDL_Surface* TSdlWindow::DrawingSurface(SDL_Surface* windowSurface) {
    if (TakesPixelsDirectly(windowSurface->format)) return windowSurface;
    if (staging_ != nullptr &&
        (staging_->w != windowSurface->w || staging_->h != windowSurface->h)) {
        SDL_FreeSurface(staging_);
        staging_ = nullptr;
    }
    if (staging_ == nullptr)
        staging_ = SDL_CreateRGBSurfaceWithFormat(0, windowSurface->w, windowSurface->h, 32,
                                                  SDL_PIXELFORMAT_RGB888);
    return staging_;
}

ui::TRect TSdlWindow::Blit(const ui::TRect& design) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return {};
    SDL_Surface* target = DrawingSurface(surface);
    if (target == nullptr) return {};
    const SDL_PixelFormat* f = target->format;
    const TPixelFormat format{f->Rshift, f->Gshift, f->Bshift, f->Amask};
    SDL_LockSurface(target);
    const ui::TRect drawn = BlitScaled(form_.Frame(), design, scale_, format,
                                       {target->pixels, target->pitch, target->w, target->h});
    SDL_UnlockSurface(target);
    if (target != surface && !drawn.Empty()) {
        SDL_Rect r = ToSdl(drawn);
        SDL_BlitSurface(target, &r, surface, &r);
    }
    return drawn;
}

void TSdlWindow::Present(const ui::TBitmap&, const ui::TRect& changed) {
    const ui::TRect drawn = Blit(changed);
    if (drawn.Empty()) return;
    const SDL_Rect r = ToSdl(drawn);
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
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const ui::TPoint p = scale_.ToDesign(event.button.x, event.button.y);
                if (event.type == SDL_MOUSEBUTTONDOWN)
                    form_.PressAt(p.X, p.Y);
                else
                    form_.ReleaseAt(p.X, p.Y);
            }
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
