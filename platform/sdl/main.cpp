// Astabilní obvod on the desktop: builds the main window and runs it until it is closed.
#include "app/astabilni_obvod.h"
#include "platform/sdl/SdlWindow.h"

#include <cstdio>

int main(int, char**) {
    // Where the design puts the window's outer corner on the screen.
    constexpr int designLeft = 60, designTop = 36;
    app::TForm1 form;
    platform::TSdlWindow window(form);
    if (!window.Open(designLeft, designTop)) {
        std::fprintf(stderr, "astabilni-obvod: %s\n", window.Error().c_str());
        return 1;
    }
    window.RunEventLoop();
    return 0;
}
