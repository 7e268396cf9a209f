/*
 * Holds the main window's layout as constant tables, handed out as read-only spans, together with
 * small functions that build the fonts of its notes, menu and readouts. The order of the rows
 * carries meaning: it gives the z-order of pictures, labels and spin controls, and the Tab order
 * of the focus list. Rows are tied together by their names and positions alone, so a control that
 * is renamed or moved may need the same change in another table.
 */
#include "app/FormDesign.h"

#include "app/Texts.h"

#include <array>

namespace app {
namespace {

using assets::TPictureId;
using ui::TRect;

// Takes a width and a height, while the rectangle itself is kept as edges: B(381, 104, 25, 24)
// ends at right 406 and bottom 128.
constexpr TRect B(int left, int top, int width, int height) {
    return TRect::FromBounds(left, top, width, height);
}

// Several stretches of wire have both a red and an azure strip in the same rectangle, such as
// Image1 and Image17 at 192, 25. If both were visible, the later row would cover the earlier one.
constexpr auto HRed = TPictureId::DashHorizontalRed;
constexpr auto HAzure = TPictureId::DashHorizontalAzure;
constexpr auto VRed = TPictureId::DashVerticalRed;
constexpr auto VAzure = TPictureId::DashVerticalAzure;
// Names for the last two fields of a picture row, Visible and then Transparent. Both are plain
// bools, so swapped values would still compile. Each meter has five needle pictures in one
// rectangle, at left 136 or 540, and only NeedleRest starts visible; showing another needle means
// hiding the one before it, or the two overlap.
constexpr bool Shown = true, Hidden = false, Opaque = false, Clear = true;

// Bottom to top. Strips are hidden until START; the charge bars start empty; each meter shows
// its needle at rest.
constexpr std::array<TPictureDesign, 63> kPanel4Graphics{{
    {"Image47", B(381, 104, 25, 24), TPictureId::Patch47, Shown, Opaque},
    {"Image4", B(120, 8, 497, 257), TPictureId::Schematic, Shown, Opaque},
    {"Image26", B(193, 104, 2, 30), VAzure, Hidden, Opaque},
    {"Image17", B(192, 25, 125, 2), HAzure, Hidden, Opaque},
    {"Image22", B(193, 25, 2, 30), VAzure, Hidden, Opaque},
    {"Image15", B(510, 24, 2, 30), VAzure, Hidden, Opaque},
    {"Image1", B(192, 25, 125, 2), HRed, Hidden, Opaque},
    {"Image10", B(321, 24, 2, 31), VAzure, Hidden, Opaque},
    {"Image11", B(383, 24, 2, 31), VAzure, Hidden, Opaque},
    {"Image12", B(193, 25, 2, 30), VRed, Hidden, Opaque},
    {"Image13", B(510, 24, 2, 30), VRed, Hidden, Opaque},
    {"Image14", B(322, 25, 186, 2), HAzure, Hidden, Opaque},
    {"Image16", B(510, 104, 2, 23), VAzure, Hidden, Opaque},
    {"Image18", B(193, 136, 2, 25), VRed, Hidden, Opaque},
    {"Image19", B(193, 104, 2, 30), VRed, Hidden, Opaque},
    {"Image2", B(464, 128, 45, 2), HAzure, Hidden, Opaque},
    {"Image20", B(266, 128, 53, 2), HAzure, Hidden, Opaque},
    {"Image21", B(510, 104, 2, 23), VRed, Hidden, Opaque},
    {"Image23", B(510, 122, 2, 40), VRed, Hidden, Opaque},
    {"Image24", B(194, 202, 2, 28), VRed, Hidden, Clear},
    {"Image25", B(509, 200, 2, 30), VRed, Hidden, Opaque},
    {"Image27", B(180, 161, 41, 49), TPictureId::HighlightT1, Hidden, Clear},
    {"Image28", B(480, 161, 41, 49), TPictureId::HighlightT2, Hidden, Clear},
    {"Image29", B(510, 232, 80, 4), HRed, Hidden, Opaque},
    {"Image3", B(381, 24, 2, 25), TPictureId::Patch3, Shown, Opaque},
    {"Image30", B(8, 272, 609, 353), TPictureId::Backdrop, Shown, Opaque},
    {"Image31", B(321, 102, 2, 25), VAzure, Hidden, Opaque},
    {"Image32", B(383, 102, 2, 25), VAzure, Hidden, Opaque},
    {"Image35", B(233, 183, 97, 2), HAzure, Hidden, Opaque},
    {"Image37", B(376, 183, 105, 2), HAzure, Hidden, Opaque},
    {"Image39", B(198, 128, 53, 2), HAzure, Hidden, Opaque},
    {"Image43", B(394, 128, 45, 2), HAzure, Hidden, Opaque},
    {"Image5", B(322, 25, 186, 2), HRed, Hidden, Opaque},
    {"Image51", B(293, 104, 28, 24), TPictureId::Patch51, Shown, Opaque},
    {"Image52", B(376, 181, 33, 2), TPictureId::Patch52, Shown, Opaque},
    {"Image57", B(374, 181, 25, 2), TPictureId::Patch57, Shown, Opaque},
    {"Image58", B(253, 141, 7, 0), TPictureId::ChargeBar, Shown, Opaque},
    {"Image59", B(444, 141, 7, 0), TPictureId::ChargeBar, Shown, Opaque},
    {"Image6", B(201, 232, 306, 2), HRed, Hidden, Opaque},
    {"Image60", B(238, 104, 10, 10), TPictureId::PlusMark, Hidden, Opaque},
    {"Image61", B(264, 104, 10, 10), TPictureId::PlusMark, Hidden, Opaque},
    {"Image62", B(430, 104, 10, 10), TPictureId::PlusMark, Hidden, Opaque},
    {"Image63", B(456, 104, 10, 10), TPictureId::PlusMark, Hidden, Opaque},
    {"Image64", B(136, 168, 25, 33), TPictureId::NeedleRest, Shown, Opaque},
    {"Image65", B(136, 168, 25, 33), TPictureId::NeedleLow, Hidden, Opaque},
    {"Image66", B(136, 168, 25, 33), TPictureId::NeedleMiddle, Hidden, Opaque},
    {"Image67", B(136, 168, 25, 33), TPictureId::NeedleHigh, Hidden, Opaque},
    {"Image68", B(136, 168, 25, 33), TPictureId::NeedleFull, Hidden, Opaque},
    {"Image69", B(540, 168, 25, 33), TPictureId::NeedleFull, Hidden, Opaque},
    {"Image7", B(522, 25, 70, 4), HRed, Hidden, Opaque},
    {"Image70", B(540, 168, 25, 33), TPictureId::NeedleHigh, Hidden, Opaque},
    {"Image71", B(540, 168, 25, 33), TPictureId::NeedleMiddle, Hidden, Opaque},
    {"Image72", B(540, 168, 25, 33), TPictureId::NeedleLow, Hidden, Opaque},
    {"Image73", B(540, 168, 25, 33), TPictureId::NeedleRest, Shown, Opaque},
    {"Image8", B(321, 128, 64, 65), TPictureId::DiagonalDownRight, Hidden, Clear},
    {"PaintBox1", B(20, 274, 562, 48), std::nullopt, Shown, Clear},
    {"PaintBox2", B(20, 466, 562, 48), std::nullopt, Shown, Clear},
    {"PaintBox3", B(20, 336, 562, 48), std::nullopt, Shown, Clear},
    {"PaintBox4", B(20, 528, 562, 48), std::nullopt, Shown, Clear},
    {"PaintBox5", B(20, 380, 562, 48), std::nullopt, Shown, Clear},
    {"PaintBox6", B(20, 572, 562, 48), std::nullopt, Shown, Clear},
    {"Image9", B(321, 128, 81, 73), TPictureId::DiagonalDownLeft, Hidden, Clear},
    {"Image76", B(312, 185, 85, 25), TPictureId::Patch76, Shown, Opaque},
}};

using ui::TCharset;
using T = TTextId;
using ui::TFontName;

// These fonts name no colour, so they keep the default of TFont.
constexpr ui::TFont Serif{TFontName::TimesNewRoman, 16, true, false, TCharset::EastEurope};
constexpr ui::TFont SerifItalic{TFontName::TimesNewRoman, 16, true, true, TCharset::EastEurope};
// The Symbol typeface has its own layout of character codes, so it goes with the Symbol charset
// and serves only the rows for ohm, micro and tau. Ordinary text in this font would come out as
// Greek letters.
constexpr ui::TFont Greek{TFontName::Symbol, 16, true, false, TCharset::Symbol};
constexpr ui::TFont GreekItalic{TFontName::Symbol, 16, true, true, TCharset::Symbol};
// Each subscript sits 8 pixels below the top of its letter's label, 11 pixels to the right of the
// left edge for R and C and 9 for tau. Its row comes after the letter's, which keeps it on top.
// Moving a letter therefore means moving its subscript too.
constexpr ui::TFont Subscript{TFontName::MSSansSerif, 11, true, false, TCharset::Default};

// Bottom to top; each subscript lies over the two spaces that its letter leaves after R or C.
constexpr std::array<TLabelDesign, 28> kPanel1Labels{{
    {"Label21", 3, 48, Text(T::ResistorEquals), SerifItalic},
    {"Label22", 38, 48, "300", Serif},
    {"Label24", 74, 48, Text(T::Ohm), Greek},
    {"Label11", 38, 112, "200", Serif},
    {"Label1", 3, 112, Text(T::ResistorEquals), SerifItalic},
    {"Label23", 64, 48, Text(T::Kilo), Serif},
    {"Label28", 80, 72, Text(T::Farad), Serif},
    {"Label27", 67, 72, Text(T::Micro), Greek},
    {"Label26", 43, 136, "50", Serif},
    {"Label25", 3, 72, Text(T::CapacitorEquals), SerifItalic},
    {"Label29", 22, 200, Text(T::Ln2Equals), Serif},
    {"Label31", 59, 200, "6,9 s", Serif},
    {"Label14", 3, 136, Text(T::CapacitorEquals), SerifItalic},
    {"Label13", 74, 112, Text(T::Ohm), Greek},
    {"Label12", 64, 112, Text(T::Kilo), Serif},
    {"Label15", 43, 72, "50", Serif},
    {"Label16", 67, 136, Text(T::Micro), Greek},
    {"Label17", 80, 136, Text(T::Farad), Serif},
    {"Label20", 59, 176, "10,4 s", Serif},
    {"Label30", 3, 200, Text(T::Tau), GreekItalic},
    {"Label18", 22, 176, Text(T::Ln2Equals), Serif},
    {"Label19", 3, 176, Text(T::Tau), GreekItalic},
    {"Label2", 14, 120, Text(T::Index3), Subscript},
    {"Label3", 14, 56, Text(T::Index2), Subscript},
    {"Label4", 14, 80, Text(T::Index2), Subscript},
    {"Label5", 14, 144, Text(T::Index1), Subscript},
    {"Label6", 12, 184, Text(T::Index1), Subscript},
    {"Label7", 12, 208, Text(T::Index2), Subscript},
}};

// The tables are compile-time constants, so their captions are those of one fixed language.
// TForm1::SetLanguage puts others in their place at run time, and Panel2 then reads STOP during a
// run.
constexpr std::array<TButtonDesign, 2> kPanel1Buttons{{
    {"Panel2", B(28, 8, 57, 25), Text(T::Start)},
    {"Panel3", B(24, 232, 65, 25), Text(T::SlowMotion)},
}};

// Created in this order, which is their z-order.
constexpr std::array<TSpinDesign, 4> kSpinControls{{
    {"UpDown2", B(93, 42, 17, 25), 100, 500, 100, 300},
    {"UpDown5", B(93, 136, 17, 25), 20, 100, 10, 50},
    {"UpDown4", B(93, 106, 17, 25), 100, 500, 100, 200},
    {"UpDown3", B(93, 72, 17, 25), 20, 100, 10, 50},
}};

// Follows the tops of the controls, 8, 42, 72, 106, 136 and 232, and not the creation order, in
// which UpDown5 comes before UpDown4 and UpDown3. The names must match rows of the button and spin
// tables; the compiler does not check them.
constexpr std::array<std::string_view, 6> kFocusOrder{"Panel2",  "UpDown2", "UpDown3",
                                                      "UpDown4", "UpDown5", "Panel3"};

} // namespace

// The span refers to an array that lives as long as the program, so it may be kept. The paint
// boxes come after Image30, the backdrop that encloses them. PaintBox3 and PaintBox5 share the
// rows 380 to 383, where the later one lies on top, as do PaintBox4 and PaintBox6 from 572 to 575.
std::span<const TPictureDesign> Panel4Graphics() {
    return kPanel4Graphics;
}
// The two times must agree with the values above them: 300 kΩ times 50 µF times ln 2 is 10,4 s,
// and 200 kΩ times 50 µF times ln 2 is 6,9 s.
std::span<const TLabelDesign> Panel1Labels() {
    return kPanel1Labels;
}
std::span<const TButtonDesign> Panel1Buttons() {
    return kPanel1Buttons;
}
// Each starting Position repeats the number in the label beside it, for example 300 in UpDown2 and
// in Label22. A new default has to be entered in both tables, and in the time computed from it.
std::span<const TSpinDesign> SpinControls() {
    return kSpinControls;
}
std::span<const std::string_view> FocusOrder() {
    return kFocusOrder;
}

// The values of Serif with red added as the last field.
ui::TFont PausedNoteFont() {
    return {TFontName::TimesNewRoman, 16, true, false, TCharset::EastEurope, ui::clRed};
}

ui::TFont MeasureFont() {
    return {TFontName::MSSansSerif, 13, false, false, TCharset::EastEurope};
}

// The cursor is used as an index without a check and must be 0 or 1, since CursorColors has two
// entries.
ui::TFont CursorValueFont(int cursor) {
    return {TFontName::MSSansSerif, 11, true, false, TCharset::EastEurope, CursorColors[cursor]};
}

// Only the colour depends on the outcome, so the note takes the same room either way.
ui::TFont SaveNoteFont(bool failed) {
    return {TFontName::MSSansSerif,          13, false, false, TCharset::EastEurope,
            failed ? ui::clRed : ui::clBlack};
}

// Equal to MeasureFont in every value, but separate: a change to one does not reach the other.
ui::TFont MenuFont() {
    return {TFontName::MSSansSerif, 13, false, false, TCharset::EastEurope};
}

// Size 11, against 16 for the labels in the same typeface; the buttons are 57 and 65 pixels wide.
ui::TFont ButtonFont() {
    return {TFontName::TimesNewRoman, 11, true, false, TCharset::EastEurope};
}

} // namespace app
