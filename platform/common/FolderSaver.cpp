/*
 * Turns a picture or a text of data into a new file, or into a sentence saying why there is none.
 * Both public saves reduce their content to bytes and meet in Save, which stamps a name from the
 * clock, joins it to the folder and tries further names while they are taken. The error of the
 * last try then goes through FailureReason. Folders, picture, clock and language come from
 * callbacks called during a save, so nothing of them is kept between saves.
 */
#include "platform/common/FolderSaver.h"

#include "ui/PngWriter.h"
#include "ui/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <utility>

namespace platform {

TStamp LocalStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
#ifdef _WIN32
    // The C runtime of Windows keeps localtime's result for each thread.
    t = *std::localtime(&now);
#else
    localtime_r(&now, &t);
#endif
    // tm counts years from 1900 and months from 0.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

// The proleptic Gregorian calendar's date of a day counted from 1970-01-01, in eras of 400
// years (146097 days) that begin on a 1 March, so that a leap day is an era year's last day.
TStamp StampAfter(long long seconds) {
    // The second remainder keeps this within 0 to 86399 before 1970 too: -1 gives 86399, and the
    // day below becomes -1, the last of 1969.
    const long long secondOfDay = ((seconds % 86400) + 86400) % 86400;
    // 719468 days lie between 0000-03-01 and 1970-01-01.
    const long long z = (seconds - secondOfDay) / 86400 + 719468;
    // Division truncates towards zero, so a negative z is shifted first to round down: -1 falls in
    // era -1.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    // Taking out the leap days leaves years of 365 days: day 1460, the first leap day, gives 1459
    // / 365 = 3, still the fourth year.
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months from March repeat in 153 days for five. For 1970-01-01 dayOfYear is 306, which gives
    // month 10 from March, January, and day 1.
    const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const long long month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    // January and February end an era year that began in the previous calendar year.
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year),
            static_cast<int>(month),
            static_cast<int>(day),
            static_cast<int>(secondOfDay / 3600),
            static_cast<int>(secondOfDay / 60 % 60),
            static_cast<int>(secondOfDay % 60)};
}

std::string SaveName(const TStamp& s, int attempt, std::string_view extension) {
    // Six ints of 11 characters each would still fit: 87 characters and the terminator.
    char name[96];
    std::snprintf(name, sizeof name, "astabilni-obvod-%04d-%02d-%02d-%02d-%02d-%02d", s.Year,
                  s.Month, s.Day, s.Hour, s.Minute, s.Second);
    char suffix[16] = "";
    if (attempt > 1) std::snprintf(suffix, sizeof suffix, "-%d", attempt);
    std::string full = name;
    full += suffix;
    full += '.';
    full += extension;
    return full;
}

std::string FailureReason(std::error_code error, app::TLanguage language) {
    const auto said = [language](app::TTextId id) { return std::string(app::Text(id, language)); };
    using app::TTextId;
    // The errno constants are compared only with codes of these two categories; another category
    // numbers its errors its own way.
    if (error.category() == std::generic_category() || error.category() == std::system_category()) {
        switch (error.value()) {
        case EACCES:
        case EPERM:
            return said(TTextId::SaveFolderReadOnly);
        case EROFS:
            return said(TTextId::SaveDiskReadOnly);
        case ENOSPC:
#ifdef EDQUOT
        // Guarded because not every platform defines it.
        case EDQUOT:
#endif
            return said(TTextId::SaveDiskFull);
        case ENOENT:
            return said(TTextId::SaveNoFolder);
        case ENOTDIR:
            return said(TTextId::SaveFileInPath);
        case EEXIST:
            return said(TTextId::SaveNamesTaken);
        case ENAMETOOLONG:
            return said(TTextId::SavePathTooLong);
        case EIO:
            return said(TTextId::SaveWriteError);
        default:
            break;
        }
    }
    return error.message();
}

ui::TBitmap PictureAsShown(const ui::TBitmap& frame, const TFrameScale& scale) {
    if (scale.WholeFactor() == 1) return frame;
    TFrameScale at = scale;
    // The bitmap is exactly the scaled size, so an origin kept from the window would shift the
    // drawing and cut it off.
    at.Origin = {};
    TScaler scaler;
    scaler.SetScale(at);
    ui::TBitmap picture(at.Width, at.Height);
    scaler.Draw(frame, frame.Rect(), {}, {picture.Row(0), at.Width * 4, at.Width, at.Height});
    return picture;
}

TFolderSaver::TFolderSaver(TFolders folders, TPicture picture, TClock clock, TLanguageOf language)
    : folders_(std::move(folders)), picture_(std::move(picture)), clock_(std::move(clock)),
      language_(std::move(language)) {}

app::TSaveOutcome TFolderSaver::SavePicture() {
    // Encoded before the folder is asked for; an empty result ends the save with no file begun.
    const std::vector<unsigned char> png = ui::EncodePng(picture_());
    if (png.empty())
        return {app::TSaveOutcome::TState::Failed,
                {},
                std::string(app::Text(app::TTextId::SavePictureNotEncoded, language_()))};
    return Save(folders_().Pictures, "png", png);
}

app::TSaveOutcome TFolderSaver::SaveData(std::string_view csv) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(csv.data());
    return Save(folders_().Documents, "csv", {bytes, csv.size()});
}

app::TSaveOutcome TFolderSaver::Save(const std::string& folder, std::string_view extension,
                                     std::span<const unsigned char> bytes) const {
    // Read once, so that all attempts share one time and differ only in the suffix.
    const TStamp stamp = clock_();
    std::error_code error;
    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        const std::string path =
            (std::filesystem::path(folder) / SaveName(stamp, attempt, extension)).string();
        error = ui::WriteNewFile(path, bytes);
        if (!error) return {app::TSaveOutcome::TState::Saved, path, {}};
        // Only a taken name is worth another attempt; a different error ends the loop and is the
        // one reported.
        if (error != std::errc::file_exists) break;
    }
    return {app::TSaveOutcome::TState::Failed, {}, FailureReason(error, language_())};
}

} // namespace platform
