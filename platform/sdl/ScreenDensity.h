// The pixel density, in pixels per inch, that the window system reports for the screen a
// window opens on; 0 when it reports none. Only X11 is asked: the other window systems scale
// a window that does not ask for dense pixels by themselves.
#pragma once

struct SDL_Window;

namespace platform {

double ScreenDensity(SDL_Window* window);

} // namespace platform
