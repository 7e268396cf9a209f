#include "platform/sdl/ScreenDensity.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstdlib>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xresource.h>
#endif

namespace platform {
namespace {

// The smaller of the horizontal and the vertical density, so that the scaled window fits
// both ways; 0 unless both are known.
double Smaller(double horizontal, double vertical) {
    return (horizontal > 0 && vertical > 0) ? std::min(horizontal, vertical) : 0;
}

// The density of the monitor under the window, from its physical size (EDID through XRandR).
double MonitorDensity(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    float horizontal = 0, vertical = 0;
    if (display < 0 || SDL_GetDisplayDPI(display, nullptr, &horizontal, &vertical) != 0) return 0;
    return Smaller(horizontal, vertical);
}

#if defined(SDL_VIDEO_DRIVER_X11)
// The desktop's chosen density ("Xft.dpi", 192 at a scale of 200 %), which also covers screens
// that report no size and the user's choice on those that do.
double DesktopDensity(Display* display) {
    const char* resources = XResourceManagerString(display);
    if (resources == nullptr) return 0;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (database == nullptr) return 0;
    char* type = nullptr;
    XrmValue value{};
    double dpi = 0;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr != nullptr)
        dpi = std::strtod(value.addr, nullptr);
    XrmDestroyDatabase(database);
    return dpi;
}

// The X screen's own density, from the size the server was given for it (Xvfb's "-dpi").
double CoreScreenDensity(Display* display) {
    const int screen = XDefaultScreen(display);
    const int widthMm = XDisplayWidthMM(display, screen);
    const int heightMm = XDisplayHeightMM(display, screen);
    if (widthMm <= 0 || heightMm <= 0) return 0;
    return Smaller(XDisplayWidth(display, screen) * 25.4 / widthMm,
                   XDisplayHeight(display, screen) * 25.4 / heightMm);
}
#endif

} // namespace

double ScreenDensity(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return 0;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) {
        Display* display = info.info.x11.display;
        if (const double desktop = DesktopDensity(display); desktop > 0) return desktop;
        if (const double monitor = MonitorDensity(window); monitor > 0) return monitor;
        return CoreScreenDensity(display);
    }
#endif
    return 0;
}

} // namespace platform
