// Astabilní obvod on Windows: answers its command line as the Linux program does (--help and
// --version exit 0, anything else is named and exits 2), otherwise builds the main window and
// runs it until it is closed. A window program has no console of its own: an answer goes to
// the standard stream that the caller redirected, else to the console of the command prompt
// that started it, else into a message box; a failure at start-up is shown in a message box.
#include "app/CommandLine.h"
#include "app/LanguageChoice.h"
#include "app/astabilni_obvod.h"
#include "platform/win32/RememberedLanguage.h"
#include "platform/win32/Win32Saver.h"
#include "platform/win32/Win32Window.h"

#include <windows.h>

#include <sddl.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr wchar_t kCaption[] = L"Astabilní obvod";
// Held from the start to the end of the program, so that the installer and the uninstaller find
// a running copy in any user's session before they replace or remove its files. Its name is
// theirs too (packaging/windows/astabilni-obvod.nsi).
constexpr wchar_t kRunningMutex[] = L"Global\\AstabilniObvodSpusteny";

std::wstring Widen(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                            static_cast<int>(wide.size()))));
    return wide;
}

std::string Narrow(std::wstring_view text) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                          nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                        bytes, nullptr, nullptr);
    return narrow;
}

// The arguments after the program's own name, in UTF-8, split as the C runtime splits them.
std::vector<std::string> Arguments() {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    if (wide == nullptr) return arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(Narrow(wide[i]));
    LocalFree(wide);
    return arguments;
}

bool WriteFileAll(HANDLE stream, const std::string& text) {
    DWORD written = 0;
    return WriteFile(stream, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
           written == text.size();
}

bool WriteConsoleAll(HANDLE console, const std::string& text) {
    const std::wstring wide = Widen(text);
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written,
                         nullptr) &&
           written == wide.size();
}

// Shows the answer to --help, --version or a wrong command line and returns its status; a text
// that reached nobody is a failure (status 1).
int Answer(const app::TCommandLineAnswer& answer) {
    const DWORD which = answer.Status == 0 ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
    // A stream that the caller gave the program: a file or a pipe, or a console.
    HANDLE stream = GetStdHandle(which);
    bool shown = false, tried = false;
    if (stream != nullptr && stream != INVALID_HANDLE_VALUE) {
        const DWORD type = GetFileType(stream);
        if (type == FILE_TYPE_CHAR) {
            DWORD mode = 0;
            tried = true;
            shown = GetConsoleMode(stream, &mode) ? WriteConsoleAll(stream, answer.Text)
                                                  : WriteFileAll(stream, answer.Text);
        } else if (type != FILE_TYPE_UNKNOWN) {
            tried = true;
            shown = WriteFileAll(stream, answer.Text);
        }
    }
    // Started from a command prompt without redirection: its console.
    if (!tried && AttachConsole(ATTACH_PARENT_PROCESS)) {
        HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
        if (console != INVALID_HANDLE_VALUE) {
            tried = true;
            shown = WriteConsoleAll(console, answer.Text);
            CloseHandle(console);
        }
        FreeConsole();
    }
    // Started from Explorer or a shortcut: nobody reads a stream, so the text is shown.
    if (!tried)
        shown = MessageBoxW(nullptr, Widen(answer.Text).c_str(), kCaption,
                            MB_OK | (answer.Status == 0 ? MB_ICONINFORMATION : MB_ICONERROR)) != 0;
    return shown ? answer.Status : 1;
}

// Creates the mutex that marks the program as running. Everyone may open it to wait on it,
// which is all that looking for it needs, so a copy started by another user shares it. A
// program that cannot create it runs all the same: the installer then still finds its window.
HANDLE MarkRunning() {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(
            L"D:(A;;0x00100000;;;WD)", SDDL_REVISION_1, &descriptor, nullptr))
        return nullptr;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    HANDLE mutex = CreateMutexExW(&attributes, kRunningMutex, 0, SYNCHRONIZE);
    LocalFree(descriptor);
    return mutex;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const std::vector<std::string> owned = Arguments();
    const std::vector<std::string_view> arguments(owned.begin(), owned.end());
    const app::TCommandLineAnswer answer = app::ReadCommandLine(arguments);
    if (!answer.RunWindow) return Answer(answer);
    // Closed by Windows as the process ends, after the window and everything else.
    [[maybe_unused]] const HANDLE running = MarkRunning();
    // Where the design puts the window's outer corner on the screen.
    constexpr int designLeft = 60, designTop = 36;
    app::TForm1 form;
    // The language: --lang for this run, else the one last chosen in the menu (kept in the
    // user's registry), else Czech.
    const app::TLanguage language =
        app::StartLanguage(answer.Language, platform::ReadRememberedLanguage());
    if (language != app::TLanguage::Czech) form.SetLanguage(language);
    platform::TWin32Window window(form);
    // A choice that cannot be kept is only not remembered: the window shows it all the same.
    form.SetLanguageKeeper([&window](app::TLanguage chosen) {
        window.ShowCaption();
        platform::RememberLanguage(chosen);
    });
    window.SetShownFacts(form.Facts());
    platform::TWin32Saver saver(window, form.Facts());
    form.SetSaver(&saver);
    if (!window.Open(instance, designLeft, designTop)) {
        const std::string text = "Astabilní obvod se nepodařilo spustit: " + window.Error();
        MessageBoxW(nullptr, Widen(text).c_str(), kCaption, MB_OK | MB_ICONERROR);
        return 1;
    }
    const int status = window.RunEventLoop();
    form.SetSaver(nullptr);
    return status;
}
