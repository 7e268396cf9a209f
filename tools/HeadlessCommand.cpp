/*
 * Translates between one line of a headless script and a TCommand. ParseCommand trims the line,
 * splits it into words and lets the first word choose the parser; it yields either a command or an
 * error that names the command and what it expects. CommandLine goes the other way and writes a
 * command in the syntax that the parser reads. The words are views into the caller's line, while
 * commands and errors hold their own copies of the text.
 */
#include "tools/HeadlessCommand.h"

#include "app/Abridged.h"
#include "platform/common/FrameScale.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace tools {
namespace {

// The views share the storage of line and are valid only as long as it is. Runs of blanks count as
// one separator, and a line of blanks gives no words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        // Blanks at the end of the line leave start at its end, which must not add an empty word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool ParseInt(std::string_view word, std::int64_t& value) {
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // Conversion stops at the first character that does not fit, so the end has to be compared as
    // well: "12x" would otherwise pass as 12. A number too large for 64 bits sets ec, and a
    // leading plus sign is refused.
    return ec == std::errc{} && ptr == end;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // The carriage return is stripped only at the end, where a line with Windows line ends leaves
    // it.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

using TResult = std::variant<TCommand, TParseError>;

// Expects w to hold at least the command's name. The number of words is checked before w[1] and
// w[2] are read.
TResult ParsePoint(TCommandKind kind, const std::vector<std::string_view>& w, int width,
                   int height) {
    const std::string name(w[0]);
    if (w.size() != 3) return TParseError{name, "expects two coordinates X Y"};
    std::int64_t x = 0, y = 0;
    if (!ParseInt(w[1], x) || !ParseInt(w[2], y)) {
        return TParseError{name, "coordinates must be whole numbers"};
    }
    // The range is tested on the 64-bit values, before the casts to int below could change them.
    // With a width of 560, the valid X run from 0 to 559.
    if (x < 0 || x >= width || y < 0 || y >= height) {
        return TParseError{name, "point (" + app::Abridged(w[1]) + ", " + app::Abridged(w[2]) +
                                     ") lies outside the " + std::to_string(width) + " x " +
                                     std::to_string(height) + " window"};
    }
    TCommand c;
    c.Kind = kind;
    c.X = static_cast<int>(x);
    c.Y = static_cast<int>(y);
    return c;
}

TResult ParseKey(TCommandKind kind, const std::vector<std::string_view>& w) {
    const std::string name(w[0]);
    if (w.size() != 2) return TParseError{name, "expects one key name"};
    const std::optional<ui::TKeyStroke> stroke = ui::ParseKeyName(w[1]);
    if (!stroke) return TParseError{name, "unknown key " + app::Abridged(w[1])};
    TCommand c;
    c.Kind = kind;
    c.Stroke = *stroke;
    return c;
}

TResult ParseAdvance(const std::vector<std::string_view>& w) {
    if (w.size() != 2) return TParseError{"advance", "expects one duration MS"};
    std::int64_t ms = 0;
    if (!ParseInt(w[1], ms)) return TParseError{"advance", "duration must be a whole number"};
    // Both ends are allowed; an advance of 0 is a valid command.
    if (ms < 0 || ms > MaxAdvance) {
        return TParseError{"advance",
                           "duration must lie between 0 and " + std::to_string(MaxAdvance)};
    }
    TCommand c;
    c.Kind = TCommandKind::Advance;
    c.Milliseconds = ms;
    return c;
}

TResult ParseScale(const std::vector<std::string_view>& w) {
    if (w.size() != 2) return TParseError{"scale", "expects one scale S"};
    // Digits with at most one decimal point, as a person writes a scale; strtod alone would
    // also take exponents, hexadecimal, "inf" and leading signs.
    const std::string_view word = w[1];
    const std::size_t point = word.find('.');
    // Without a point, find gives npos, and npos + 1 wraps to 0, so the second search covers the
    // whole word and again finds none. In "1.7.5" the first point is at 1 and the search from 2
    // meets another at 3. Forms such as ".5" and "5." are accepted.
    const bool digits = !word.empty() && word != "." &&
                        word.find('.', point + 1) == std::string_view::npos &&
                        word.find_first_not_of("0123456789.") == std::string_view::npos;
    // strtod needs a terminated string, which a view into the line does not provide, hence the
    // copy. The 0 for a malformed word is never used, as the next test returns.
    const double s = digits ? std::strtod(std::string(word).c_str(), nullptr) : 0;
    if (!digits) {
        return TParseError{"scale", "scale " + app::Abridged(w[1]) +
                                        " is not a number (a decimal point: 1.75)"};
    }
    // Both limits are themselves valid. A row of digits too long for a double comes back from
    // strtod as infinity and is refused here too.
    if (s < platform::MinScale || s > platform::MaxScale) {
        return TParseError{"scale",
                           "scale " + app::Abridged(w[1]) + " must lie between 0.25 and 8"};
    }
    TCommand c;
    c.Kind = TCommandKind::Scale;
    c.Scale = s;
    return c;
}

} // namespace

// A path is written as it is, with no quotes, because the parser takes the rest of the line.
// Blanks at either end of a path would be lost on reading it back.
std::string CommandLine(const TCommand& c) {
    const auto point = [&c](const char* name) {
        return std::string(name) + " " + std::to_string(c.X) + " " + std::to_string(c.Y);
    };
    switch (c.Kind) {
    case TCommandKind::Skip:
        return {};
    case TCommandKind::Click:
        return point("click");
    case TCommandKind::Press:
        return point("press");
    case TCommandKind::Release:
        return point("release");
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
    case TCommandKind::Csv:
        return "csv " + c.Path;
    case TCommandKind::SaveTo:
        return "saveto " + c.Path;
    case TCommandKind::Move:
        return point("move");
    case TCommandKind::State:
        return "state";
    case TCommandKind::RightClick:
        return point("rclick");
    case TCommandKind::Pause:
        return "pause";
    case TCommandKind::Resume:
        return "resume";
    case TCommandKind::Step:
        return "step";
    case TCommandKind::Back:
        return "back";
    case TCommandKind::Measure:
        return c.On ? "measure on" : "measure off";
    case TCommandKind::Cursor:
        return "cursor " + std::to_string(c.Index) + " " + std::to_string(c.X);
    case TCommandKind::Scale: {
        // The fewest digits that read back as the same number.
        char text[32];
        // For 1.75 the attempts are "2", "1.8" and "1.75", and the third reads back equal.
        // Seventeen significant digits are enough for any double, so the loop ends with an exact
        // text at the latest there. Scales within the parser's limits come out without an
        // exponent, which the parser would refuse.
        for (int digits = 1; digits <= 17; ++digits) {
            std::snprintf(text, sizeof text, "%.*g", digits, c.Scale);
            if (std::strtod(text, nullptr) == c.Scale) break;
        }
        return std::string("scale ") + text;
    }
    }
    return {};
}

// Names are matched exactly, in lower case. The width and height serve only the commands that take
// a point in the window.
std::variant<TCommand, TParseError> ParseCommand(std::string_view line, int width, int height) {
    const std::string_view text = Trim(line);
    // Empty lines and comments are answered before any other check, so a comment may hold
    // anything. Past this test the text starts with a character that is no blank, which guarantees
    // that w[0] exists.
    if (text.empty() || text.front() == '#') return TCommand{};
    // A NUL would cut a path short wherever it is later read as a C string.
    if (text.find('\0') != std::string_view::npos) return TParseError{"", "line holds a NUL byte"};
    const std::vector<std::string_view> w = Words(text);
    const std::string_view name = w[0];
    if (name == "click") return ParsePoint(TCommandKind::Click, w, width, height);
    if (name == "press") return ParsePoint(TCommandKind::Press, w, width, height);
    if (name == "release") return ParsePoint(TCommandKind::Release, w, width, height);
    if (name == "move") return ParsePoint(TCommandKind::Move, w, width, height);
    if (name == "key") return ParseKey(TCommandKind::Key, w);
    if (name == "keydown") return ParseKey(TCommandKind::KeyDown, w);
    if (name == "keyup") return ParseKey(TCommandKind::KeyUp, w);
    if (name == "advance") return ParseAdvance(w);
    if (name == "scale") return ParseScale(w);
    if (name == "rclick") return ParsePoint(TCommandKind::RightClick, w, width, height);
    if (name == "measure") {
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off"))
            return TParseError{"measure", "expects on or off"};
        TCommand c;
        c.Kind = TCommandKind::Measure;
        c.On = w[1] == "on";
        return c;
    }
    if (name == "cursor") {
        std::int64_t index = 0, point = 0;
        // The word count comes first, so that a short line never reaches w[1] or w[2].
        if (w.size() != 3 || !ParseInt(w[1], index) || !ParseInt(w[2], point))
            return TParseError{"cursor", "expects the cursor 1 or 2 and a point N"};
        if (index != 1 && index != 2) return TParseError{"cursor", "the cursor is 1 or 2"};
        if (point < 1 || point > 280)
            return TParseError{"cursor", "the point lies between 1 and 280"};
        TCommand c;
        c.Kind = TCommandKind::Cursor;
        // The index stays 1 or 2 as written, and CommandLine prints it unchanged; Apply takes off
        // the 1.
        c.Index = static_cast<int>(index);
        c.X = static_cast<int>(point);
        return c;
    }
    constexpr std::pair<std::string_view, TCommandKind> bare[] = {{"state", TCommandKind::State},
                                                                  {"pause", TCommandKind::Pause},
                                                                  {"resume", TCommandKind::Resume},
                                                                  {"step", TCommandKind::Step},
                                                                  {"back", TCommandKind::Back}};
    for (const auto& [word, kind] : bare) {
        if (name != word) continue;
        // The name has matched by now, so extra words are reported as such and not as an unknown
        // command.
        if (w.size() != 1) return TParseError{std::string(word), "takes no arguments"};
        TCommand c;
        c.Kind = kind;
        return c;
    }
    // A path is the rest of the line, spaces inside it and all.
    constexpr std::pair<std::string_view, TCommandKind> withPath[] = {
        {"png", TCommandKind::Png}, {"csv", TCommandKind::Csv}, {"saveto", TCommandKind::SaveTo}};
    for (const auto& [word, kind] : withPath) {
        if (name != word) continue;
        // Cut from the trimmed text, not joined from the words, so that blanks inside the path
        // survive: "png  my  file.png" gives "my  file.png". The name stands at the very start of
        // text, so its length is where the rest begins.
        const std::string_view path = Trim(text.substr(word.size()));
        if (path.empty())
            return TParseError{std::string(word), kind == TCommandKind::SaveTo
                                                      ? "expects a folder name"
                                                      : "expects a file name"};
        TCommand c;
        c.Kind = kind;
        c.Path = std::string(path);
        return c;
    }
    return TParseError{app::Abridged(name), "unknown command"};
}

} // namespace tools
