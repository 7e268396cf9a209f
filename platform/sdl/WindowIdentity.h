// What the desktop knows the window by: its title in both of X11's title properties, the class
// that the menu entry's StartupWMClass repeats, so that docks and task bars group the window
// under its entry whatever the program file is called, and the program's icon.
#pragma once

#include <string>

struct SDL_Window;

namespace platform {

// Names the window before it is first shown. SDL writes the legacy title WM_NAME as the
// caption's UTF-8 bytes but marks them as Latin-1, so "í" reads as "Ã­" there; this writes it
// again in an encoding its property type names (Latin-1 STRING where the caption fits, else
// COMPOUND_TEXT), and the window's class, the program's name.
void SetWindowIdentity(SDL_Window* window, const std::string& caption);
// Gives the window the program's icon (X11's _NET_WM_ICON), which task bars and window
// switchers show. Drawing it takes a few milliseconds, so it is done once the first frame shows.
void SetWindowIcon(SDL_Window* window);

} // namespace platform
