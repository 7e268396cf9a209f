// Astabilní obvod on Windows: builds the main window and runs it until it is closed. A window
// program has no console, so a failure at start-up is shown in a message box.
#include "app/astabilni_obvod.h"
#include "platform/win32/Win32Window.h"

#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // Where the design puts the window's outer corner on the screen.
    constexpr int designLeft = 60, designTop = 36;
    app::TForm1 form;
    platform::TWin32Window window(form);
    if (!window.Open(instance, designLeft, designTop)) {
        const std::string text = "Astabilní obvod se nepodařilo spustit: " + window.Error();
        std::wstring wide(static_cast<std::size_t>(text.size()), L'\0');
        wide.resize(static_cast<std::size_t>(
            MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                static_cast<int>(wide.size()))));
        MessageBoxW(nullptr, wide.c_str(), L"Astabilní obvod", MB_OK | MB_ICONERROR);
        return 1;
    }
    return window.RunEventLoop();
}
