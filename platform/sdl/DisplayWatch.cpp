#include "platform/sdl/DisplayWatch.h"

#include "app/CommandLine.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#endif

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// Xlib's handlers are plain functions, so what they need lives here; there is one window.
::Window watched = 0;
Display* watchedDisplay = nullptr;
bool destroyed = false;
XErrorHandler previousErrorHandler = nullptr;

// Once the window is gone, SDL's requests on it fail until it has closed the window in turn.
// The first failure may come before the event that tells of the destruction. SDL also goes on
// from what it knew and from the answers that failed: leaving a full screen, it asks for the
// dead window's parent and then uses the parent it did not get, a window that does not exist,
// whatever its number; a surface made for the window after it died has a drawing context (GC)
// that the server never made, which fails when SDL frees it. Only the end of the program
// follows, so once the window is gone none of these is a fault.
int OnError(Display* display, XErrorEvent* error) {
    const bool missingWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (watched != 0 && error->resourceid == watched && (destroyed || missingWindow)) {
        destroyed = true;
        return 0;
    }
    if (destroyed && (missingWindow || error->error_code == BadGC)) return 0;
    return previousErrorHandler != nullptr ? previousErrorHandler(display, error) : 0;
}

// Xlib ends the program when this returns, so it does not return; nothing more can be sent
// to the display, nor any of SDL's own clean-up at exit.
[[noreturn]] int OnConnectionLost(Display* display) {
    std::fprintf(stderr, "%s: the connection to the display %s was lost\n", app::kProgramName,
                 DisplayString(display));
    std::fflush(stderr);
    ::_exit(kDisplayLostStatus);
}

bool IsDestructionOfWatched(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    return x.type == DestroyNotify && x.xdestroywindow.window == watched && watched != 0;
}

// With the X events on, SDL passes on every one, its own wake-up message too, which it sends
// itself whenever an event is queued while it waits: on a busy display each wake-up queues
// the next, and a stopped window would never sleep. Of the X events only the destruction is
// kept.
int KeepOnlyDestruction(void*, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT) return 1;
    return destroyed || IsDestructionOfWatched(*event) ? 1 : 0;
}

} // namespace
#endif

// Set before SDL opens the display: SDL puts back the handler it found when it closes the
// display again, and the failures of closing a window that is already gone arrive only then.
void WatchDisplay() {
#if defined(SDL_VIDEO_DRIVER_X11)
    // A request written to a display server that has gone would end the program by SIGPIPE
    // (status 141, without a word) before Xlib learns that the connection is lost; ignored,
    // the write fails and Xlib calls OnConnectionLost, which says so.
    std::signal(SIGPIPE, SIG_IGN);
    previousErrorHandler = XSetErrorHandler(OnError);
    XSetIOErrorHandler(OnConnectionLost);
#endif
}

void WatchWindow([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    watched = info.info.x11.window;
    watchedDisplay = info.info.x11.display;
    destroyed = false;
    // The window's destruction comes only as an X event of its own.
    SDL_SetEventFilter(KeepOnlyDestruction, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#endif
}

bool WindowDestroyed([[maybe_unused]] const SDL_Event& event) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (IsDestructionOfWatched(event)) destroyed = true;
    return destroyed;
#else
    return false;
#endif
}

// SDL learns that its window is hidden from the UnmapNotify that the server sends when a shown
// window is destroyed. But the server then deletes the dead window's properties and reports
// each deletion; on that of _NET_WM_STATE, which only a window manager sets, SDL asks for the
// window's new state, the question fails on the dead window, and SDL takes the failed answer
// for a window shown again. SDL_DestroyWindow unmaps a window it takes for shown and waits for
// the server's UnmapNotify, which never comes: under a window manager the program hung there. A
// window destroyed with its parent (a window manager's frame) gets no UnmapNotify at all, to
// the same end. So once the server has sent all it will about the window (XSync) and SDL has
// taken that in, SDL is handed the UnmapNotify it is owed: the window is not shown.
void ForgetDestroyedWindow() {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!destroyed || watchedDisplay == nullptr) return;
    XSync(watchedDisplay, False);
    SDL_PumpEvents();
    XEvent unmapped{};
    unmapped.xunmap.type = UnmapNotify;
    unmapped.xunmap.display = watchedDisplay;
    unmapped.xunmap.event = watched;
    unmapped.xunmap.window = watched;
    unmapped.xunmap.from_configure = False;
    XPutBackEvent(watchedDisplay, &unmapped);
    SDL_PumpEvents();
#endif
}

} // namespace platform
