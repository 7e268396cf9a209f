#include "tools/HeadlessDriver.h"

#include "tools/HeadlessCommand.h"
#include "tools/StateJson.h"
#include "ui/PngWriter.h"

#include <istream>
#include <ostream>

namespace tools {
namespace {

std::string Message(int lineNumber, const std::string& command, const std::string& reason) {
    std::string m = "line " + std::to_string(lineNumber) + ": ";
    if (!command.empty()) m += command + ": ";
    return m + reason;
}

} // namespace

std::optional<std::string> THeadlessDriver::RunLine(std::string_view line, int lineNumber) {
    const auto parsed = ParseCommand(line, form_.ClientWidth(), form_.ClientHeight());
    if (const auto* error = std::get_if<TParseError>(&parsed)) {
        return Message(lineNumber, error->Command, error->Reason);
    }
    const TCommand& c = std::get<TCommand>(parsed);
    switch (c.Kind) {
    case TCommandKind::Skip:
        break;
    case TCommandKind::Click:
        form_.PressAt(c.X, c.Y);
        form_.ReleaseAt(c.X, c.Y);
        break;
    case TCommandKind::Press:
        form_.PressAt(c.X, c.Y);
        break;
    case TCommandKind::Release:
        form_.ReleaseAt(c.X, c.Y);
        break;
    case TCommandKind::Key:
        form_.PressKey(c.Stroke);
        form_.ReleaseKey(c.Stroke);
        break;
    case TCommandKind::KeyDown:
        form_.PressKey(c.Stroke);
        break;
    case TCommandKind::KeyUp:
        form_.ReleaseKey(c.Stroke);
        break;
    case TCommandKind::Advance:
        form_.AdvanceClock(c.Milliseconds);
        break;
    case TCommandKind::Png:
        if (!ui::WritePng(form_.Frame(), c.Path)) {
            return Message(lineNumber, "png", "cannot write " + Abridged(c.Path));
        }
        break;
    case TCommandKind::State:
        out_ << StateJson(form_) << '\n';
        break;
    }
    return std::nullopt;
}

int THeadlessDriver::Run(std::istream& in, std::ostream& err) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (auto error = RunLine(line, number)) {
            out_.flush();
            err << "astabilni-headless: " << *error << '\n';
            return 2;
        }
    }
    out_.flush();
    return 0;
}

} // namespace tools
