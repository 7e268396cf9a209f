#include "platform/sdl/WindowIdentity.h"

#include "app/ApplicationIcon.h"
#include "app/CommandLine.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

namespace platform {

void SetWindowIdentity([[maybe_unused]] SDL_Window* window,
                       [[maybe_unused]] const std::string& caption) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const ::Window x11Window = info.info.x11.window;
    // The standard style picks STRING when every character is Latin-1, COMPOUND_TEXT otherwise;
    // the input is UTF-8 whatever the locale.
    std::string text = caption;
    char* list[] = {text.data()};
    XTextProperty title{};
    if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &title) == Success) {
        XSetWMName(display, x11Window, &title);
        XSetWMIconName(display, x11Window, &title);
        XFree(title.value);
    }
    std::string name(app::kProgramName);
    XClassHint hint{name.data(), name.data()};
    XSetClassHint(display, x11Window, &hint);
    XFlush(display);
#endif
}

void SetWindowIcon(SDL_Window* window) {
    // Large enough for a task bar on a dense screen; the desktop scales it for smaller places.
    constexpr int size = 64;
    const ui::TAlphaBitmap icon = app::ApplicationIcon(size);
    // The pixels are 0xAARRGGBB words, which is SDL's ARGB8888; SDL copies them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<ui::TAlphaColor*>(icon.Pixels().data()), size, size, 32,
        size * static_cast<int>(sizeof(ui::TAlphaColor)), SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace platform
