/*
 * Carries out a session of command lines against one form. Run reads the lines and hands each to
 * RunLine, which parses it, deals itself with the commands that need the output stream, a file or
 * the driver's own settings, and passes the rest to Apply. A failure travels back as text, and
 * goesOn_ tells Run whether to stop there or read on. The scale set by one line stays in force for
 * later pictures, both those of png and those the form saves through saver_.
 */
#include "tools/HeadlessDriver.h"

#include "app/Abridged.h"
#include "app/TracesCsv.h"
#include "tools/FormDriving.h"
#include "tools/HeadlessCommand.h"
#include "tools/StateJson.h"
#include "ui/PngWriter.h"
#include "ui/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

namespace tools {
namespace {

std::string Message(TLineNumber lineNumber, const std::string& command, const std::string& reason) {
    std::string m = "line " + std::to_string(lineNumber) + ": ";
    if (!command.empty()) m += command + ": ";
    return m + reason;
}

// A stream failure, with the system's reason where the failing call left one in errno.
int StreamFailure(std::ostream& err, const char* what, int error) {
    err << "astabilni-headless: " << what;
    if (error != 0) err << ": " << std::strerror(error);
    err << '\n';
    return ExitStreamFailed;
}

} // namespace

THeadlessDriver::~THeadlessDriver() {
    // The form outlives the driver and would keep a pointer to the destroyed saver_; a different
    // saver installed since then is left in place.
    if (form_.Saver() == &saver_) form_.SetSaver(nullptr);
}

app::TSaveOutcome THeadlessDriver::TSaver::SavePicture() {
    return folder_ ? folder_->SavePicture() : app::TSaveOutcome{};
}

app::TSaveOutcome THeadlessDriver::TSaver::SaveData(std::string_view csv) {
    return folder_ ? folder_->SaveData(csv) : app::TSaveOutcome{};
}

// The names come from the virtual clock, so a session names its files the same every time.
void THeadlessDriver::TSaver::SaveTo(const std::string& folder) {
    // Replaces the folder of an earlier saveto. The folder name is captured by value because the
    // lambda runs after this call has returned, while this stays valid because the driver that
    // holds the saver cannot be copied or moved.
    folder_.emplace(
        [folder] {
            return platform::TSaveFolders{folder, folder};
        },
        [this] { return driver_.Picture(); },
        [this] { return platform::StampAfter(driver_.form_.Timers().Now() / 1000); },
        [this] { return driver_.form_.Language(); });
}

std::optional<std::string> THeadlessDriver::RunLine(std::string_view line, TLineNumber lineNumber) {
    // Cleared first, so that a malformed line after a refused step back counts as final.
    goesOn_ = false;
    const auto parsed = ParseCommand(line, form_.ClientWidth(), form_.ClientHeight());
    if (const auto* error = std::get_if<TParseError>(&parsed)) {
        return Message(lineNumber, error->Command, error->Reason);
    }
    const TCommand& c = std::get<TCommand>(parsed);
    if (c.Kind == TCommandKind::Scale) {
        // scaled_ is never cleared again: after "scale 1" pictures still go through
        // PictureAsShown.
        scaler_.SetScale(
            platform::TFrameScale::Of(c.Scale, form_.ClientWidth(), form_.ClientHeight()));
        scaled_ = true;
    } else if (c.Kind == TCommandKind::Png) {
        if (const auto reason = WritePicture(c.Path)) {
            return Message(lineNumber, "png",
                           "cannot write " + app::Abridged(c.Path) + ": " + *reason);
        }
    } else if (c.Kind == TCommandKind::Csv) {
        const std::string csv = app::TracesCsv(form_.Traces, form_.Language());
        const auto* bytes = reinterpret_cast<const unsigned char*>(csv.data());
        if (const auto reason = ui::WriteWholeFile(c.Path, {bytes, csv.size()})) {
            return Message(lineNumber, "csv",
                           "cannot write " + app::Abridged(c.Path) + ": " + *reason);
        }
    } else if (c.Kind == TCommandKind::SaveTo) {
        saver_.SaveTo(c.Path);
        OfferSaving();
    } else if (c.Kind == TCommandKind::State) {
        out_ << StateJson(form_) << '\n';
    } else if (!Apply(form_, c)) {
        // The one failure that lets the session continue; Paused() picks which of the two reasons
        // is given.
        goesOn_ = true;
        return Message(lineNumber, "back",
                       form_.Paused() ? "no earlier tick to step back to (the history reaches " +
                                            std::to_string(app::TRunHistory::Depth) +
                                            " ticks back, and no further than the run's first tick)"
                                      : "the run is not paused");
    }
    return std::nullopt;
}

// The frame as it is, or as a window shows it at the scale set.
ui::TBitmap THeadlessDriver::Picture() const {
    return scaled_ ? platform::PictureAsShown(form_.Frame(), scaler_.Scale()) : form_.Frame();
}

std::optional<std::string> THeadlessDriver::WritePicture(const std::string& path) {
    return ui::WritePng(Picture(), path);
}

int THeadlessDriver::Run(std::istream& in, std::ostream& err, TLineNumber firstLine) {
    // errno is cleared before each step, so that a failure reports its own reason and not one
    // left over from an earlier call that went well.
    std::string line;
    bool failed = false;
    for (TLineNumber number = firstLine;; ++number) {
        errno = 0;
        if (!std::getline(in, line)) break;
        if (auto error = RunLine(line, number)) {
            // Flushed first, so that the output of earlier lines comes before the message when
            // both streams go to the same place.
            out_.flush();
            err << "astabilni-headless: " << *error << '\n';
            if (!goesOn_) return ExitBadLine;
            // Remembered for the exit status: the later lines still run, but the session ends with
            // 2 even if they all succeed.
            failed = true;
        }
        if (!out_) return StreamFailure(err, "cannot write standard output", errno);
    }
    // getline stops the loop both at the end of the input and at a read error; only bad() tells
    // them apart.
    if (in.bad()) return StreamFailure(err, "cannot read standard input", errno);
    errno = 0;
    // Buffered output may fail only now, and such a failure outranks a remembered bad line.
    out_.flush();
    if (!out_) return StreamFailure(err, "cannot write standard output", errno);
    return failed ? ExitBadLine : ExitAtEnd;
}

} // namespace tools
