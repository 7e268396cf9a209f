// What the X server can do to a running window from outside: another program destroys the
// window (xdotool windowclose, a desktop that kills it), or the server itself goes away (it
// was stopped, a remote session dropped). Xlib's own handlers answer both with a dump of the
// failed request and exit status 1; these end the program with one line of ours instead.
#pragma once

union SDL_Event;
struct SDL_Window;

namespace platform {

// The exit status when the connection to the display was lost.
constexpr int kDisplayLostStatus = 3;

// Installs the handlers for the X connection, before SDL opens it (nothing on another window
// system). A lost connection prints one line and ends the program at once with
// kDisplayLostStatus.
void WatchDisplay();
// From now on, requests that fail because another program destroyed window are expected and
// ignored.
void WatchWindow(SDL_Window* window);

// Whether another program destroyed the watched window: event tells so, or a request that
// needed the window failed before it. The events after that are of a window that is gone, and
// acting on them (drawing it anew after a change of size, say) would only make more requests
// fail.
bool WindowDestroyed(const SDL_Event& event);

// Once another program has destroyed the watched window, tells SDL that the window is no longer
// shown, which SDL_DestroyWindow needs before it is called: it unmaps a window it takes for
// shown and waits for the server to report that, which the server never does for a window that
// is gone. Nothing when the window was not destroyed from outside.
void ForgetDestroyedWindow();

} // namespace platform
