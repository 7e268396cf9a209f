// Drives the main window without a screen, on a virtual clock, from command lines.
#pragma once

#include "app/astabilni_obvod.h"
#include "platform/common/FolderSaver.h"
#include "platform/common/FrameScale.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

// Lines are counted in 64 bits: a session fed from a generator can run past 2^31 lines.
using TLineNumber = std::uint64_t;

// The process exit statuses of Run.
constexpr int ExitAtEnd = 0;        // the input ended and every line ran
constexpr int ExitStreamFailed = 1; // the input could not be read or the output not written
constexpr int ExitBadLine = 2;      // a line was malformed or its command failed

class THeadlessDriver {
public:
    THeadlessDriver(app::TForm1& form, std::ostream& out) : form_(form), out_(out) {}
    ~THeadlessDriver();
    THeadlessDriver(const THeadlessDriver&) = delete;
    THeadlessDriver& operator=(const THeadlessDriver&) = delete;

    // From now on the window offers saving (the menu's entries, Ctrl+S and Ctrl+E), as the
    // desktop windows do, through the driver: nothing is saved until saveto names a folder, as
    // when a Save As dialog is cancelled. saveto offers it too.
    void OfferSaving() { form_.SetSaver(&saver_); }

    // Runs one line; on failure returns the message (naming the line and the command) and
    // leaves the form as it was before the line.
    std::optional<std::string> RunLine(std::string_view line, TLineNumber lineNumber);
    // Whether the last line's failure lets the session go on: a step back without an earlier
    // tick is said at once, and the session ends with ExitBadLine after its last line.
    bool FailureGoesOn() const { return goesOn_; }
    // Runs every line of in, numbering them from firstLine; returns the process exit status.
    // The message of a failure, one line, goes to err.
    int Run(std::istream& in, std::ostream& err, TLineNumber firstLine = 1);

private:
    // Saves nothing until saveto names a folder; then saves there as the desktop window does
    // into the user's folders.
    class TSaver final : public app::ISaver {
    public:
        explicit TSaver(THeadlessDriver& driver) : driver_(driver) {}
        app::TSaveOutcome SavePicture() override;
        app::TSaveOutcome SaveData(std::string_view csv) override;
        void SaveTo(const std::string& folder);

    private:
        THeadlessDriver& driver_;
        std::optional<platform::TFolderSaver> folder_;
    };
    ui::TBitmap Picture() const;
    std::optional<std::string> WritePicture(const std::string& path);
    app::TForm1& form_;
    // The scale that png writes at (scale S), the frame's own until one is set.
    platform::TScaler scaler_;
    bool scaled_ = false;
    std::ostream& out_;
    bool goesOn_ = false;
    TSaver saver_{*this};
};

} // namespace tools
