// Astabilní obvod on the desktop: builds the main window and runs it until it is closed.
#include "app/CommandLine.h"
#include "app/LanguageChoice.h"
#include "app/astabilni_obvod.h"
#include "platform/sdl/Accessibility.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/UserFolders.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Prints the answer to --help, --version or a wrong command line; a text that did not reach
// its stream is a failure.
int Answer(const app::TCommandLineAnswer& answer) {
    std::FILE* stream = answer.Status == 0 ? stdout : stderr;
    if (std::fputs(answer.Text.c_str(), stream) < 0 || std::fflush(stream) != 0) {
        std::fprintf(stderr, "%s: cannot write the answer\n", app::kProgramName);
        return 1;
    }
    return answer.Status;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const app::TCommandLineAnswer answer = app::ReadCommandLine(arguments);
    if (!answer.RunWindow) return Answer(answer);
    // Where the design puts the window's outer corner on the screen.
    constexpr int designLeft = 60, designTop = 36;
    app::TForm1 form;
    // The language: --lang for this run, else the one last chosen in the menu, else Czech.
    const std::optional<std::filesystem::path> languageFile =
        app::LinuxLanguageFile(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    const app::TLanguage language = app::StartLanguage(
        answer.Language, languageFile ? app::ReadLanguageFile(*languageFile) : std::nullopt);
    if (language != app::TLanguage::Czech) form.SetLanguage(language);
    platform::TSdlWindow window(form);
    if (!window.Open(designLeft, designTop)) {
        std::fprintf(stderr, "%s: %s\n", app::kProgramName, window.Error().c_str());
        return 1;
    }
    // The menu's choice is remembered; one that cannot be is only said.
    form.SetLanguageKeeper([&languageFile, &window](app::TLanguage chosen) {
        window.ShowCaption();
        if (!languageFile) return;
        if (const std::string error = app::WriteLanguageFile(*languageFile, chosen); !error.empty())
            std::fprintf(stderr, "%s: %s\n", app::kProgramName, error.c_str());
    });
    // "Uložit obrázek" and "Uložit data" go into the user's pictures and documents folders.
    platform::TFolderSaver saver(
        platform::UserSaveFolders, [&window] { return window.PictureAsShown(); },
        platform::LocalStamp, [&form] { return form.Language(); });
    form.SetSaver(&saver);
    platform::TAccessibility accessibility(
        form, form.Facts(), window.Handle(),
        [&window](const ui::TRect& design) { return window.ToWindow(design); });
    window.SetCompanion(&accessibility);
    // Another program may destroy the window; the program then ends as if it had been closed.
    const platform::TSdlWindow::TEnd end = window.RunEventLoop();
    form.SetSaver(nullptr);
    if (end == platform::TSdlWindow::TEnd::Destroyed)
        std::fprintf(stderr, "%s: the window was closed by another program\n", app::kProgramName);
    return 0;
}
