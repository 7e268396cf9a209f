#include "platform/web/WebSaver.h"

#include "app/Texts.h"

#include <emscripten/emscripten.h>

#include <array>

namespace {

// Hands bytes to the page's download function: the picture's RGBA bytes with its width and
// height, or the bytes of a file as they are (width 0). A copy is made at once, the memory stays
// the module's. 1 when the page took the download, 0 when it has no download function or that
// failed.
// clang-format off
EM_JS(int, astabilni_offer_download, (const char* name, const void* bytes, int size, int width,
                                      int height), {
    const offer = Module['astabilniDownload'];
    if (typeof offer !== 'function') return 0;
    try {
        return offer(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size), width, height) ? 1 : 0;
    } catch (e) {
        console.error(e);
        return 0;
    }
});
// clang-format on

app::TSaveOutcome Offer(const std::string& name, const void* bytes, int size, int width, int height,
                        app::TLanguage language) {
    app::TSaveOutcome outcome;
    if (astabilni_offer_download(name.c_str(), bytes, size, width, height) == 0) {
        outcome.State = app::TSaveOutcome::TState::Failed;
        outcome.Reason = std::string(app::Text(app::TTextId::DownloadFailed, language));
        return outcome;
    }
    outcome.State = app::TSaveOutcome::TState::Saved;
    outcome.Where = name;
    return outcome;
}

// The page's local time: year, month (1 to 12), day, hour, minute and second. The browser's
// own clock and time zone, rather than the C library's, which would bring its time zone tables
// into the page.
EM_JS(void, astabilni_local_time, (int* parts), {
    const d = new Date();
    HEAP32.set(
        [
            d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes(),
            d.getSeconds()
        ],
        parts >> 2);
});

std::string NameNow(std::string_view extension) {
    std::array<int, 6> parts{};
    astabilni_local_time(parts.data());
    return platform::DownloadName(parts, extension);
}

} // namespace

namespace platform {

std::string DownloadName(const std::array<int, 6>& moment, std::string_view extension) {
    // Without printf, which would bring its formatting into the page: each part as two digits,
    // the year as four.
    std::string name = "astabilni-obvod";
    for (std::size_t i = 0; i < moment.size(); ++i) {
        const int part = moment[i];
        name += '-';
        if (i == 0) {
            name += static_cast<char>('0' + part / 1000 % 10);
            name += static_cast<char>('0' + part / 100 % 10);
        }
        name += static_cast<char>('0' + part / 10 % 10);
        name += static_cast<char>('0' + part % 10);
    }
    name += '.';
    name += extension;
    return name;
}

app::TSaveOutcome TWebSaver::SavePicture() {
    const int width = presenter_.Width(), height = presenter_.Height();
    return Offer(NameNow("png"), presenter_.Rgba(), width * height * 4, width, height,
                 facts_.Language());
}

app::TSaveOutcome TWebSaver::SaveData(std::string_view csv) {
    return Offer(NameNow("csv"), csv.data(), static_cast<int>(csv.size()), 0, 0, facts_.Language());
}

} // namespace platform
