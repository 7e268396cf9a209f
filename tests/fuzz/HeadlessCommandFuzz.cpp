// libFuzzer target for the headless driver's command parser. The input is split into lines as
// the driver splits standard input; its first two bytes also pick the window size, so that the
// range checks meet windows of every shape. Every line must parse into a command whose values
// lie in range or into an error that names the command as written (shortened and escaped as
// every echo is), the same way twice; an error's text must be short, valid UTF-8 without a
// control character; and a parsed command written back in the command language must parse
// into itself.
#include "app/Abridged.h"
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
           a.Path == b.Path && a.Stroke == b.Stroke && a.On == b.On && a.Index == b.Index &&
           a.Scale == b.Scale && a.Language == b.Language;
}

// The first word of the line, after the trimming that the parser does.
std::string_view FirstWord(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.remove_suffix(1);
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    line.remove_prefix(start);
    return line.substr(0, line.find_first_of(" \t"));
}

// Text that goes to a terminal must be short and valid UTF-8 without a control character,
// whatever the line held.
void CheckHarmless(std::string_view text, std::string_view line) {
    if (text.size() > 400) Fail("runaway message", line);
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        if (b < 0x20 || b == 0x7F || (b >= 0x80 && b < 0xC2) || b > 0xF4 ||
            i + length > text.size())
            Fail("control or stray byte in a message", line);
        std::uint32_t code = length == 1 ? b : b & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) Fail("broken UTF-8 in a message", line);
            code = code << 6 | (next & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000) ||
            (code >= 0x80 && code < 0xA0)) {
            Fail("invalid character in a message", line);
        }
        i += length;
    }
}

void CheckCommand(const TCommand& c, std::string_view line, int width, int height) {
    switch (c.Kind) {
    case TCommandKind::Click:
    case TCommandKind::Press:
    case TCommandKind::Release:
    case TCommandKind::RightClick:
    case TCommandKind::Move:
        if (c.X < 0 || c.X >= width || c.Y < 0 || c.Y >= height) Fail("point outside", line);
        break;
    case TCommandKind::Advance:
        if (c.Milliseconds < 0 || c.Milliseconds > tools::MaxAdvance) Fail("bad span", line);
        break;
    case TCommandKind::Png:
    case TCommandKind::Csv:
    case TCommandKind::SaveTo:
        if (c.Path.empty() || c.Path.front() == ' ' || c.Path.back() == ' ') {
            Fail("untrimmed path", line);
        }
        break;
    case TCommandKind::Scale:
        if (!(c.Scale >= 0.25 && c.Scale <= 8)) Fail("scale out of range", line);
        break;
    case TCommandKind::Skip:
    case TCommandKind::Key:
    case TCommandKind::KeyDown:
    case TCommandKind::KeyUp:
    case TCommandKind::State:
    case TCommandKind::Pause:
    case TCommandKind::Resume:
    case TCommandKind::Step:
    case TCommandKind::Back:
    case TCommandKind::Measure:
    case TCommandKind::Lang:
        break;
    case TCommandKind::Cursor:
        if (c.Index < 1 || c.Index > 2 || c.X < 1 || c.X > 280) Fail("cursor outside", line);
        break;
    }
    const std::string again = tools::CommandLine(c);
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
    // The error names the line's first word, shortened and escaped as every echo is.
    if (!e.Command.empty() && e.Command != app::Abridged(FirstWord(line))) {
        Fail("error names a command that the line does not hold", line);
    }
    CheckHarmless(e.Command, line);
    CheckHarmless(e.Reason, line);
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
