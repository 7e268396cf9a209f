#include "platform/sdl/WindowIdentity.h"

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

} // namespace platform
