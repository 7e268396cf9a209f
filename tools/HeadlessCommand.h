// The command language of the headless driver, one command a line:
//   click X Y | press X Y | release X Y   a left-button event at client pixel (X, Y)
//   move X Y                              the pointer moved to (X, Y) with the left button
//                                         held (a cursor being dragged follows it)
//   key NAME | keydown NAME | keyup NAME  a key pressed and released, pressed, or released
//                                         (Tab, Shift+Tab, space, Return, Up, Down, Prior,
//                                         Next, Home, End, Ctrl+plus, Ctrl+minus, Ctrl+0, F11)
//   rclick X Y                            a right-click at (X, Y): the context menu
//   pause | resume | step | back          what the keys P, Right and Left do: pause or resume
//                                         the run, one tick forward or back while paused
//   measure on|off | cursor 1|2 N         the measuring mode, and a cursor put on point N of
//                                         the traces (1 the oldest, 280 the newest)
//   advance MS                            move the virtual clock on by MS milliseconds
//   png FILE                              write the client area as a PNG
//   csv FILE                              write the traces' table as "Uložit data" does
//   saveto DIR                            from now on "Uložit obrázek" and "Uložit data"
//                                         (Ctrl+S, Ctrl+E, the menu) write into the folder
//                                         DIR, named by the virtual clock's date and time
//                                         from 1970-01-01; until then they save nothing
//   scale S                               from now on png writes the client area as a window
//                                         shows it at scale S (0.25 to 8, a decimal point:
//                                         1.75); click X Y stays in design pixels
//   state                                 print the state as one line of JSON
// Blank lines and lines starting with '#' are skipped.
#pragma once

#include "ui/Keys.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace tools {

enum class TCommandKind {
    Skip,
    Click,
    Press,
    Release,
    Key,
    KeyDown,
    KeyUp,
    Advance,
    Png,
    State,
    RightClick,
    Pause,
    Resume,
    Step,
    Back,
    Measure,
    Cursor,
    Scale,
    Move,
    Csv,
    SaveTo,
};

struct TCommand {
    TCommandKind Kind = TCommandKind::Skip;
    int X = 0;
    int Y = 0;
    ui::TKeyStroke Stroke;
    std::int64_t Milliseconds = 0;
    std::string Path;
    bool On = false; // measure on|off
    int Index = 0;   // cursor 1|2 N: the cursor, 1 or 2; the point N is in X
    double Scale = 1;
    bool operator==(const TCommand&) const = default;
};

struct TParseError {
    std::string Command; // the command word as written, or empty
    std::string Reason;
};

// The largest span one advance may cover: about eleven days of ticks.
constexpr std::int64_t MaxAdvance = 1'000'000'000;

// Parses one line; coordinates must lie inside a client area of width x height pixels.
std::variant<TCommand, TParseError> ParseCommand(std::string_view line, int width, int height);
// The line that ParseCommand reads back as command (empty for Skip).
std::string CommandLine(const TCommand& command);

} // namespace tools
