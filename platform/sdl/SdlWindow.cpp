#include "platform/sdl/SdlWindow.h"

#include "platform/common/FolderSaver.h"
#include "platform/sdl/DisplayWatch.h"
#include "platform/sdl/ScreenDensity.h"
#include "platform/sdl/WindowIdentity.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace platform {
namespace {

SDL_Rect ToSdl(const ui::TRect& r) {
    return {r.Left, r.Top, r.Width(), r.Height()};
}

// Our blit writes 8-bit channels into 32-bit pixels; other surfaces get them through a copy.
bool TakesPixelsDirectly(const SDL_PixelFormat* f) {
    return f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0;
}

// SDL names keys after the keyboard layout's symbols; a layout without a symbol for the zoom
// keys' digits and signs still has the keys in their usual places.
std::optional<ui::TKeyStroke> KeyStrokeOf(int sym, int scancode, int modifiers) {
    static constexpr std::pair<SDL_Keycode, ui::TKey> bySymbol[] = {
        {SDLK_TAB, ui::TKey::Tab},
        {SDLK_SPACE, ui::TKey::Space},
        {SDLK_RETURN, ui::TKey::Return},
        {SDLK_KP_ENTER, ui::TKey::Return},
        {SDLK_UP, ui::TKey::Up},
        {SDLK_DOWN, ui::TKey::Down},
        {SDLK_PAGEUP, ui::TKey::Prior},
        {SDLK_PAGEDOWN, ui::TKey::Next},
        {SDLK_HOME, ui::TKey::Home},
        {SDLK_END, ui::TKey::End},
        {SDLK_PLUS, ui::TKey::Plus},
        {SDLK_EQUALS, ui::TKey::Plus},
        {SDLK_KP_PLUS, ui::TKey::Plus},
        {SDLK_MINUS, ui::TKey::Minus},
        {SDLK_KP_MINUS, ui::TKey::Minus},
        {SDLK_0, ui::TKey::Zero},
        {SDLK_KP_0, ui::TKey::Zero},
        {SDLK_F11, ui::TKey::F11},
        {SDLK_p, ui::TKey::P},
        {SDLK_m, ui::TKey::M},
        {SDLK_s, ui::TKey::S},
        {SDLK_e, ui::TKey::E},
        {SDLK_PAUSE, ui::TKey::Pause},
        {SDLK_LEFT, ui::TKey::Left},
        {SDLK_RIGHT, ui::TKey::Right},
        {SDLK_PERIOD, ui::TKey::Period},
        {SDLK_KP_PERIOD, ui::TKey::Period},
        {SDLK_COMMA, ui::TKey::Comma},
        {SDLK_ESCAPE, ui::TKey::Escape},
        {SDLK_F10, ui::TKey::F10},
        {SDLK_MENU, ui::TKey::Menu},
        {SDLK_APPLICATION, ui::TKey::Menu},
    };
    static constexpr std::pair<SDL_Scancode, ui::TKey> byPlace[] = {
        {SDL_SCANCODE_EQUALS, ui::TKey::Plus},
        {SDL_SCANCODE_MINUS, ui::TKey::Minus},
        {SDL_SCANCODE_0, ui::TKey::Zero},
    };
    const bool shift = (modifiers & KMOD_SHIFT) != 0;
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    for (const auto& [symbol, key] : bySymbol) {
        if (symbol == sym) return ui::TKeyStroke{key, shift, ctrl};
    }
    for (const auto& [place, key] : byPlace) {
        if (ctrl && place == scancode) return ui::TKeyStroke{key, shift, ctrl};
    }
    return std::nullopt;
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

bool IsAbsolutePath(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value == '/';
}

// Which window systems SDL is to try. Left to itself it tries the X server, then a Wayland
// compositor; the Wayland library then looks for the display that WAYLAND_DISPLAY names, or for
// its default one, in XDG_RUNTIME_DIR, and where that is not set (or not an absolute path) it
// prints a line of its own before ours. Where the library can find no display anyway, SDL
// tries the X server alone, and with no X display named either there is nothing to try. An
// SDL_VIDEODRIVER of the user's decides alone.
struct TVideoChoice {
    std::string Error; // why no display can be had, or empty
    bool OnlyX = false;
};

TVideoChoice ChooseVideoDriver() {
    if (IsSet("SDL_VIDEODRIVER")) return {};
    if (IsSet("WAYLAND_SOCKET") || IsAbsolutePath("WAYLAND_DISPLAY") ||
        IsAbsolutePath("XDG_RUNTIME_DIR"))
        return {};
    if (!IsSet("DISPLAY")) {
        return {IsSet("WAYLAND_DISPLAY")
                    ? "cannot open the window: no display is available (DISPLAY is not set, "
                      "and the Wayland display cannot be found without XDG_RUNTIME_DIR)"
                    : "cannot open the window: no display is available (DISPLAY is not set)"};
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    return {"", true};
}

} // namespace

TSdlWindow::TSdlWindow(ui::TForm& form)
    : form_(form), zoom_(form.ClientWidth(), form.ClientHeight()) {
    rects_.reserve(ui::TChangeList::Capacity);
    scaler_.SetScale(zoom_.Scale());
}

TSdlWindow::~TSdlWindow() {
    form_.SetPresenter(nullptr);
    form_.ComposeInOwnMemory();
    if (staging_ != nullptr) SDL_FreeSurface(staging_);
    if (window_ != nullptr) {
        ForgetDestroyedWindow();
        SDL_DestroyWindow(window_);
    }
    SDL_Quit();
}

bool TSdlWindow::Open(int left, int top) {
    // The frame is composed in memory and copied to the window as it is; presenting it through
    // OpenGL would only add a texture upload and, on software GL, a pool of worker threads.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const TVideoChoice video = ChooseVideoDriver();
    if (!video.Error.empty()) {
        error_ = video.Error;
        return false;
    }
    WatchDisplay();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        // With the X server the only choice, SDL fails to start when it cannot connect.
        error_ =
            video.OnlyX
                ? std::string("cannot open the window: no display is available (the display ") +
                      std::getenv("DISPLAY") + " cannot be reached)"
                : std::string("cannot start the window system: ") + SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to drivers that draw nowhere; a window nobody can see
    // is a failure, not a start.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy" || driver.empty()) {
        error_ = "cannot open the window: no display is available";
        return false;
    }
    if (!Create(left, top, 1)) return false;
    // On a dense screen the whole window, its place included, is the design scaled up. The
    // density is known only once a window exists, so the first one is replaced by a larger one.
    const int factor = ChooseScaleFactor();
    if (factor != 1) {
        SDL_DestroyWindow(window_);
        if (!Create(left, top, factor)) return false;
    }
    zoom_.SetStartFactor(factor);
    FollowWindowSize();
    // The design places the window's outer corner; move the client area by the frame's size.
    const ui::TRect placed = TPixelScale(factor).ToWindow(ui::TRect::FromBounds(left, top, 0, 0));
    int frameTop = 0, frameLeft = 0;
    if (SDL_GetWindowBordersSize(window_, &frameTop, &frameLeft, nullptr, nullptr) == 0) {
        SDL_SetWindowPosition(window_, placed.Left + frameLeft, placed.Top + frameTop);
    }
    WatchWindow(window_);
    SDL_ShowWindow(window_);
    form_.SetPresenter(this);
    PresentAll();
    SetWindowIcon(window_);
    return true;
}

// A hidden window at the design's place and size, both at the factor.
bool TSdlWindow::Create(int left, int top, int factor) {
    const ui::TRect r = TPixelScale(factor).ToWindow(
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
    const ui::TRect drawn = scaler_.Draw(form_.Frame(), design, format,
                                         {target->pixels, target->pitch, target->w, target->h});
    SDL_UnlockSurface(target);
    if (target != surface && !drawn.Empty()) {
        SDL_Rect r = ToSdl(drawn);
        SDL_BlitSurface(target, &r, surface, &r);
    }
    return drawn;
}

// The design shown 1:1 from the window's corner.
ui::TBitmap TSdlWindow::PictureAsShown() const {
    return platform::PictureAsShown(form_.Frame(), scaler_.Scale());
}

bool TSdlWindow::ShowsFrameAsItIs() const {
    return scaler_.Scale().WholeFactor() == 1 && scaler_.Scale().Origin == ui::TPoint{0, 0};
}

// At 1:1, in a window of the design's size whose surface has the frame's layout, the frame is
// composed in the surface itself: nothing is copied on the way to the screen. SDL unmaps a
// window's surface only when it makes a new one, after the window changed its size, so the
// frame moves back into the form's memory before every new surface is asked for.
SDL_Surface* TSdlWindow::TakeWindowSurface() {
    if (composesInSurface_) form_.ComposeInOwnMemory();
    composesInSurface_ = false;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return nullptr;
    const SDL_PixelFormat* f = surface->format;
    if (ShowsFrameAsItIs() && surface->w == form_.ClientWidth() &&
        surface->h == form_.ClientHeight() &&
        surface->pitch == surface->w * static_cast<int>(sizeof(ui::TColor)) &&
        f->BytesPerPixel == sizeof(ui::TColor) && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 &&
        f->Bmask == 0xFF && !SDL_MUSTLOCK(surface)) {
        form_.ComposeIn(static_cast<ui::TColor*>(surface->pixels));
        composesInSurface_ = true;
    }
    return surface;
}

// Each rectangle composed is handed to the screen, rather than their bounding box: the ticks
// change small pieces far apart (the strips at the top, the plots). Where the frame is not
// composed in the surface, each is drawn into it first.
void TSdlWindow::Present(const ui::TBitmap&, std::span<const ui::TRect> changed) {
    if (composesInSurface_ && !ShowsFrameAsItIs()) {
        PresentAll();
        return;
    }
    // One call for all, since SDL waits for the X server's answer after each.
    rects_.clear();
    for (const ui::TRect& r : changed) {
        const ui::TRect drawn =
            composesInSurface_ ? ui::Intersect(r, form_.Frame().Rect()) : Blit(r);
        if (!drawn.Empty() && rects_.size() < rects_.capacity()) rects_.push_back(ToSdl(drawn));
    }
    // A surface gone stale with a change of size is made anew and shown whole.
    if (!rects_.empty() &&
        SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size())) != 0)
        PresentAll();
}

// The whole client area: the frame, and the window's white wherever the window is larger.
void TSdlWindow::PresentAll() {
    if (composesInSurface_ && ShowsFrameAsItIs() && SDL_UpdateWindowSurface(window_) == 0) return;
    SDL_Surface* surface = TakeWindowSurface();
    if (surface == nullptr) return;
    if (!composesInSurface_) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
        Blit(form_.Frame().Rect());
    }
    SDL_UpdateWindowSurface(window_);
}

TSdlWindow::TEnd TSdlWindow::RunEventLoop() {
    ui::TTimerService& timers = form_.Timers();
    for (;;) {
        const auto now = static_cast<std::int64_t>(SDL_GetTicks64());
        timers.SetNow(now);
        while (form_.RunNextTimer(now)) {
        }
        if (companion_ != nullptr) companion_->EventsDone();
        SDL_Event event;
        const auto deadline = timers.NextDeadline();
        const bool got =
            deadline ? SDL_WaitEventTimeout(&event, static_cast<int>(std::clamp<std::int64_t>(
                                                        *deadline - now, 0, 1 << 30))) != 0
                     : SDL_WaitEvent(&event) != 0;
        if (!got) continue;
        timers.SetNow(static_cast<std::int64_t>(SDL_GetTicks64()));
        if (WindowDestroyed(event)) return TEnd::Destroyed;
        if (companion_ != nullptr && companion_->TakeEvent(event)) continue;
        switch (event.type) {
        case SDL_QUIT:
            return TEnd::Closed;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const ui::TPoint p = scaler_.Scale().ToDesign(event.button.x, event.button.y);
                if (event.type == SDL_MOUSEBUTTONDOWN)
                    form_.PressAt(p.X, p.Y);
                else
                    form_.ReleaseAt(p.X, p.Y);
            } else if (event.button.button == SDL_BUTTON_RIGHT && event.type == SDL_MOUSEBUTTONUP) {
                // The context menu opens where the right button comes up, as the desktop's do.
                const ui::TPoint p = scaler_.Scale().ToDesign(event.button.x, event.button.y);
                form_.ContextClickAt(p.X, p.Y);
            }
            break;
        case SDL_MOUSEMOTION:
            // A press that the window took itself (a measuring cursor) follows the pointer.
            if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
                const ui::TPoint p = scaler_.Scale().ToDesign(event.motion.x, event.motion.y);
                form_.MoveTo(p.X, p.Y);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            OnKey(event.type == SDL_KEYDOWN, event.key.keysym.sym, event.key.keysym.scancode,
                  event.key.keysym.mod, event.key.repeat != 0);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowWindowSize();
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_RESTORED) {
                PresentAll();
            }
            // Once the window is hidden or another one has the focus, the release of a button
            // or key held down here goes elsewhere: the press ends now, or an arrow held down
            // would keep stepping on its own.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_HIDDEN ||
                event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                form_.CancelPress();
            }
            break;
        default:
            break;
        }
    }
}

// The platform's key repeat arrives as further key-downs, which the form takes as further
// presses; a held F11 toggles only once.
void TSdlWindow::OnKey(bool down, int sym, int scancode, int modifiers, bool repeat) {
    // When another window takes the keyboard, SDL lets go of every key still held before it
    // reports the loss of focus; those releases are not the user's, and acting on them would
    // click a button whose key was held.
    if (!down && SDL_GetKeyboardFocus() != window_) return;
    const std::optional<ui::TKeyStroke> stroke = KeyStrokeOf(sym, scancode, modifiers);
    if (!stroke) return;
    if (const std::optional<TZoomCommand> zoom = ZoomCommandOf(*stroke)) {
        if (down && !(repeat && *zoom == TZoomCommand::FullScreen)) Zoom(*zoom);
        return;
    }
    if (down && repeat && !ui::RepeatActs(stroke->Key)) return;
    if (down)
        form_.PressKey(*stroke);
    else
        form_.ReleaseKey(*stroke);
}

void TSdlWindow::Zoom(TZoomCommand command) {
    const ui::TPoint work = WorkArea();
    const TZoom::TRequest request = zoom_.OnCommand(command, work.X, work.Y);
    // The window system answers a change of full screen with a change of size, which lays
    // the design out anew.
    if (request.ToggleFullScreen)
        SDL_SetWindowFullscreen(window_, zoom_.FullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (request.ClientSize) SetClientSize(*request.ClientSize);
}

ui::TPoint TSdlWindow::WorkArea() const {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable) != 0)
        return {zoom_.Scale().Width, zoom_.Scale().Height};
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
    return {usable.w - left - right, usable.h - top - bottom};
}

// The window grows or shrinks from its top-left corner and is moved back into the work area
// when it would reach beyond it. A maximised window is restored first, or it would keep the
// size of the screen.
void TSdlWindow::SetClientSize(ui::TPoint size) {
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0) SDL_RestoreWindow(window_);
    SDL_SetWindowSize(window_, size.X, size.Y);
    SDL_Rect usable{};
    int x = 0, y = 0, top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable) == 0) {
        const int maxX = usable.x + usable.w - right - size.X;
        const int maxY = usable.y + usable.h - bottom - size.Y;
        SDL_SetWindowPosition(window_, std::max(usable.x + left, std::min(x, maxX)),
                              std::max(usable.y + top, std::min(y, maxY)));
    }
    // The size asked for, not the one SDL reports yet: the window manager may grant it later
    // (the change of size then lays it out again), and the next zoom key steps on from it.
    scaler_.SetScale(zoom_.Follow(size.X, size.Y));
    PresentAll();
}

void TSdlWindow::FollowWindowSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    scaler_.SetScale(zoom_.Follow(w, h));
}

} // namespace platform
