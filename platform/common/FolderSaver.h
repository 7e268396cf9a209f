// Saving into the user's folders: the picture into one, the data into another, each under a
// name with the date and time ("astabilni-obvod-2026-12-19-10-15-00.png", then "-2", "-3", ...
// where that name is taken), written whole or not at all and never over another file. The
// outcome names the file, or says in the window's language why it could not be written. The
// desktop window saves so into the pictures and documents folders; the headless driver into
// the folder its tests give it, with its virtual clock.
#pragma once

#include "app/Saving.h"
#include "app/Texts.h"
#include "platform/common/FrameScale.h"
#include "ui/Bitmap.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

struct TSaveFolders {
    std::string Pictures;
    std::string Documents;
};

// A moment as a calendar and a clock show it.
struct TStamp {
    int Year = 1970, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};
// The moment now in the local time zone.
TStamp LocalStamp();
// The moment a number of seconds after 1970-01-01 00:00:00 (the headless driver's clock).
TStamp StampAfter(long long seconds);

// "astabilni-obvod-2026-12-19-10-15-00.png"; from the second attempt on "…-00-2.png".
std::string SaveName(const TStamp& stamp, int attempt, std::string_view extension);

// Why a file could not be written, in the language for the usual errors ("disk je plný"), in
// the system's words otherwise.
std::string FailureReason(std::error_code error, app::TLanguage language);

// The frame as a window shows it at scale (its own size at 1:1, the scaler's picture
// otherwise), with nothing around it.
ui::TBitmap PictureAsShown(const ui::TBitmap& frame, const TFrameScale& scale);

class TFolderSaver final : public app::ISaver {
public:
    // The folders are asked for at each save: the user may name others meanwhile.
    using TFolders = std::function<TSaveFolders()>;
    using TPicture = std::function<ui::TBitmap()>;
    using TClock = std::function<TStamp()>;
    // The language the window speaks at the moment of a save.
    using TLanguageOf = std::function<app::TLanguage()>;
    // The names give up after this many taken ones.
    static constexpr int MaxAttempts = 100;

    TFolderSaver(TFolders folders, TPicture picture, TClock clock, TLanguageOf language);

    app::TSaveOutcome SavePicture() override;
    app::TSaveOutcome SaveData(std::string_view csv) override;

private:
    app::TSaveOutcome Save(const std::string& folder, std::string_view extension,
                           std::span<const unsigned char> bytes) const;
    TFolders folders_;
    TPicture picture_;
    TClock clock_;
    TLanguageOf language_;
};

} // namespace platform
