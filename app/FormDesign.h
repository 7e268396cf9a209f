// The design tables of the main window: every control's name, kind, rectangle, visibility,
// picture, font and caption, in creation order. TForm1 builds its control tree from them.
#pragma once

#include "assets/Pictures.h"
#include "sim/Oscillator.h"
#include "ui/Font.h"
#include "ui/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace app {

// The client area of the window, in pixels at 96 dpi.
constexpr int DesignClientWidth = 617;
constexpr int DesignClientHeight = 633;

// Timer1's period in milliseconds: at normal speed the model runs in real time; slow motion
// ("Zpomalení") shows the same ticks three times more slowly.
constexpr int TickInterval = sim::TickMilliseconds;
constexpr int SlowTickInterval = 3 * TickInterval;

struct TPictureDesign {
    std::string_view Name;
    ui::TRect Bounds; // Left, Top, Right, Bottom in client pixels
    std::optional<assets::TPictureId> Picture;
    bool Visible;
    bool Transparent;
};

// Graphic children of Panel4 from bottom to top; paint boxes have no picture and are named
// PaintBox1 to PaintBox6.
std::span<const TPictureDesign> Panel4Graphics();

struct TLabelDesign {
    std::string_view Name;
    int Left;
    int Top;
    std::string_view Caption;
    ui::TFont Font;
};

// Labels of Panel1 from bottom to top.
std::span<const TLabelDesign> Panel1Labels();

struct TButtonDesign {
    std::string_view Name;
    ui::TRect Bounds;
    std::string_view Caption;
};

std::span<const TButtonDesign> Panel1Buttons();
ui::TFont ButtonFont();

struct TSpinDesign {
    std::string_view Name;
    ui::TRect Bounds;
    std::int16_t Min;
    std::int16_t Max;
    std::int16_t Increment;
    std::int16_t Position;
};

// The spin controls in creation order.
std::span<const TSpinDesign> SpinControls();

// Where the note "Pozastaveno" stands while the run is paused: in the gap between T1's plots
// and T2's, towards the right; and the context menu's font.
constexpr int PausedNoteLeft = 480;
constexpr int PausedNoteTop = 438;
// Where the menu opens when a key asks for it: at the top-left of the plots.
constexpr int MenuKeyLeft = 20;
constexpr int MenuKeyTop = 274;
ui::TFont MenuFont();
ui::TFont PausedNoteFont();

// The measuring mode: the plots' area that its cursors cross (PaintBox1's top to
// PaintBox6's bottom), where its two lines of readouts stand (in the gap between T1's plots
// and T2's, left of the pause note), the cursors' colours and the readouts' fonts.
constexpr int PlotsLeft = 20;
constexpr int PlotsTop = 274;
constexpr int PlotsBottom = 620;
constexpr int MeasureLine1Top = 431;
constexpr int MeasureLine2Top = 448;
constexpr int MeasureScaleLeft = 130;
constexpr ui::TColor CursorColors[2] = {ui::Rgb(200, 0, 160), ui::Rgb(0, 140, 0)};
ui::TFont MeasureFont();
ui::TFont CursorValueFont(int cursor);

// The note that says for a few seconds where a picture or the data went, or why it could not
// be saved: in the white gap between the schematic and the plots, right of Panel1, as wide as
// that gap reaches; black for a save, red for a failure.
constexpr int SaveNoteLeft = 120;
constexpr int SaveNoteTop = 250;
constexpr int SaveNoteRight = 612;
constexpr int SaveNoteMilliseconds = 5000;
ui::TFont SaveNoteFont(bool failed);

// The controls that Tab visits, in order: top to bottom down the parameter panel.
std::span<const std::string_view> FocusOrder();

} // namespace app
