// libFuzzer target for the headless driver's command parser. The input is split into lines as
// the driver splits standard input; its first two bytes also pick the window size, so that the
// range checks meet windows of every shape. Every line must parse into a command whose values
// lie in range or into an error that names the command as written, the same way twice, and a
// parsed command written back in the command language must parse into itself.
#include "tools/HeadlessCommand.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

using tools::TCommand;
using tools::TCommandKind;
using tools::TParseError;

[[noreturn]] void Fail(const char* what, std::string_view line) {
    std::fprintf(stderr, "headless command fuzz: %s for line \"%.*s\"\n", what,
                 static_cast<int>(line.size()), line.data());
    std::abort();
}

bool SameCommand(const TCommand& a, const TCommand& b) {
    return a.Kind == b.Kind && a.X == b.X && a.Y == b.Y && a.Milliseconds == b.Milliseconds &&
           a.Path == b.Path && a.Stroke == b.Stroke;
}

// The command in the driver's own language, or empty for a skipped line.
std::string Written(const TCommand& c) {
    const std::string point = std::to_string(c.X) + " " + std::to_string(c.Y);
    switch (c.Kind) {
    case TCommandKind::Skip:
        return {};
    case TCommandKind::Click:
        return "click " + point;
    case TCommandKind::Press:
        return "press " + point;
    case TCommandKind::Release:
        return "release " + point;
    case TCommandKind::Key:
        return "key " + ui::KeyName(c.Stroke);
    case TCommandKind::KeyDown:
        return "keydown " + ui::KeyName(c.Stroke);
    case TCommandKind::KeyUp:
        return "keyup " + ui::KeyName(c.Stroke);
    case TCommandKind::Advance:
        return "advance " + std::to_string(c.Milliseconds);
    case TCommandKind::Png:
        return "png " + c.Path;
    case TCommandKind::State:
        return "state";
    }
    return {};
}

void CheckCommand(const TCommand& c, std::string_view line, int width, int height) {
    switch (c.Kind) {
    case TCommandKind::Click:
    case TCommandKind::Press:
    case TCommandKind::Release:
        if (c.X < 0 || c.X >= width || c.Y < 0 || c.Y >= height) Fail("point outside", line);
        break;
    case TCommandKind::Advance:
        if (c.Milliseconds < 0 || c.Milliseconds > tools::MaxAdvance) Fail("bad span", line);
        break;
    case TCommandKind::Png:
        if (c.Path.empty() || c.Path.front() == ' ' || c.Path.back() == ' ') {
            Fail("untrimmed path", line);
        }
        break;
    case TCommandKind::Skip:
    case TCommandKind::Key:
    case TCommandKind::KeyDown:
    case TCommandKind::KeyUp:
    case TCommandKind::State:
        break;
    }
    const std::string again = Written(c);
    const auto reparsed = tools::ParseCommand(again, width, height);
    const auto* same = std::get_if<TCommand>(&reparsed);
    if (same == nullptr || !SameCommand(*same, c)) Fail("round trip changed the command", line);
}

void CheckLine(std::string_view line, int width, int height) {
    const auto first = tools::ParseCommand(line, width, height);
    const auto second = tools::ParseCommand(line, width, height);
    if (first.index() != second.index()) Fail("two parses disagree", line);
    if (const auto* c = std::get_if<TCommand>(&first)) {
        if (!SameCommand(*c, std::get<TCommand>(second))) Fail("two parses disagree", line);
        CheckCommand(*c, line, width, height);
        return;
    }
    const TParseError& e = std::get<TParseError>(first);
    if (e.Reason.empty()) Fail("error without a reason", line);
    // A long word comes back shortened, as its first characters and "...".
    std::string_view named = e.Command;
    if (named.size() > 40) {
        if (named.size() != 43 || !named.ends_with("...")) Fail("error names a runaway word", line);
        named.remove_suffix(3);
    }
    if (!named.empty() && line.find(named) == std::string_view::npos) {
        Fail("error names a command that the line does not hold", line);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int width = 1 + data[0] % 700;
    const int height = 1 + data[1] % 700;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        CheckLine(text.substr(start, end - start), width, height);
        start = end + 1;
    }
    return 0;
}
