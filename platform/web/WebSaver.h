// Saving in a web page: a download. The picture is the canvas's (the frame at the page's scale,
// as the presenter holds it), the data the traces' table; each goes to the page's download
// function (Module.astabilniDownload, see astabilni-obvod-measure.js), which makes the browser
// download it under a name with the date and time, e.g. "astabilni-obvod-2026-12-19-10-15-00.png".
// The browser decides where the file goes (its downloads folder, or a dialog of its own), and
// says nothing of it to the page: the window tells the name.
#pragma once

#include "app/Saving.h"
#include "app/ShownFacts.h"
#include "platform/web/WebPresenter.h"

#include <array>
#include <string>
#include <string_view>

namespace platform {

// The name of a download made at the local time moment (year, month, day, hour, minute,
// second), with extension ("png", "csv").
std::string DownloadName(const std::array<int, 6>& moment, std::string_view extension);

class TWebSaver final : public app::ISaver {
public:
    // facts: the window's language, in which a failure's reason is given.
    TWebSaver(const TWebPresenter& presenter, const app::IShownFacts& facts)
        : presenter_(presenter), facts_(facts) {}

    app::TSaveOutcome SavePicture() override;
    app::TSaveOutcome SaveData(std::string_view csv) override;

private:
    const TWebPresenter& presenter_;
    const app::IShownFacts& facts_;
};

} // namespace platform
