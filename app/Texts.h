// Every text of the window in one table: the captions of its labels and buttons and the parts
// that its readouts are made of, in the design's Czech, which the window shows. The numbers of
// the values and readouts are made with these parts; the letters of the pictures are the
// pictures' own (assets/). The build takes from this table, through ShownTexts, the characters
// that each embedded face keeps.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace app {

enum class TTextId {
    WindowCaption,
    Start,
    Stop,
    SlowMotion,
    ResistorEquals,  // "R  = ": its two spaces leave room for the index label
    CapacitorEquals, // "C  = "
    Kilo,
    Ohm,   // in the symbol font: "W" is shown as capital omega
    Micro, // in the symbol font: "m" is shown as mu
    Farad,
    Tau, // in the symbol font: "t" is shown as tau
    Ln2Equals,
    Index1,
    Index2,
    Index3,
    DecimalComma,
    Seconds, // after a readout's number
    // Pausing and stepping, and the context menu.
    PausedNote,
    MenuPause,
    MenuResume,
    MenuStepForward,
    MenuStepBack,
    KeyPause,
    KeyStepForward,
    KeyStepBack,
    // The measuring mode.
    MenuMeasure,
    MenuMeasureEnd,
    KeyMeasure,
    MeasureDelta,
    MeasureScale,
    ConductedT1,
    ConductedT2,
    NotYet,
    ModelFormula,
    FormulaTail,
    MeasureDigits,
    // Saving a picture of the window and the traces' data, and the note that says how it went.
    MenuSavePicture,
    MenuSaveData,
    KeySavePicture,
    KeySaveData,
    SavedNote,  // followed by where it went
    SaveFailed, // followed by the reason
    // The header of the traces' data: the time column, and the two columns of each trace.
    CsvTime,
    CsvRow,
    CsvSupply,
    // The characters that the note of saving shows of a place or a reason, which the system
    // words (a folder's name can hold any character): the others are shown as '?'.
    SaveNoteCharacters,
    // The Save As dialog of Windows: the kinds of file it offers, and why a save failed.
    SaveFilterPicture,
    SaveFilterData,
    SaveNoFolder,
    SaveFolderReadOnly,
    SaveFileInUse,
    SaveDiskFull,
    SaveSystemError, // followed by the system's error code
    SaveDialogFailed,
};
constexpr std::size_t TextCount = static_cast<std::size_t>(TTextId::SaveDialogFailed) + 1;

namespace detail {
constexpr std::array<std::string_view, TextCount> kCzech{
    // The design's texts.
    "Astabilní obvod",
    "START",
    "STOP",
    "Zpomalení",
    "R  = ",
    "C  = ",
    "k",
    "W",
    "m",
    "F",
    "t",
    "ln2 =",
    "1",
    "2",
    "3",
    ",",
    " s",
    // Pausing and stepping: the note over the plots, the menu's entries and their keys.
    "Pozastaveno",
    "Pozastavit",
    "Pokračovat",
    "Krok vpřed",
    "Krok zpět",
    "P",
    "→",
    "←",
    // Measuring: the menu's entries and key, the readouts' words, and the characters of the
    // numbers they show.
    "Měření",
    "Konec měření",
    "M",
    "Δt = ",
    "malý dílek = 1 s, velký dílek = 5 s",
    "T1 vedl ",
    "T2 vedl ",
    "–",
    "model: t ≈ ",
    " · R · C",
    "0123456789,- s",
    // Saving.
    "Uložit obrázek",
    "Uložit data",
    "Ctrl+S",
    "Ctrl+E",
    "Uloženo: ",
    "Nelze uložit: ",
    // The data's header.
    "čas [s]",
    " (řádek)",
    " (U_cc)",
    // The note's characters: printable ASCII and the letters of Czech and Slovak.
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz"
    "{|}~áäčďéěíĺľňóôŕřšťúůýžÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽ",
    // The Save As dialog.
    "Obrázek PNG (*.png)",
    "Data CSV (*.csv)",
    "složka neexistuje",
    "do složky nelze zapisovat",
    "soubor je otevřený v jiném programu nebo jen pro čtení",
    "disk je plný",
    "chyba systému č. ",
    "okno Uložit jako se nepodařilo otevřít",
};

// Every text has its words: a row missing from the table would show nothing.
constexpr bool EveryTextGiven() {
    for (const std::string_view t : kCzech) {
        if (t.empty()) return false;
    }
    return true;
}
static_assert(EveryTextGiven(), "a text of the window is missing from the table");
} // namespace detail

constexpr std::string_view Text(TTextId id) {
    return detail::kCzech[static_cast<std::size_t>(id)];
}

// Tenths of a second as the window writes them, with a decimal comma: "10,4 s", "-1,4 s".
std::string SecondsText(std::int64_t tenths);

// The readout R*C*ln 2 in seconds with one decimal and a decimal comma, e.g. "10,4 s".
std::string TauLn2Text(std::int16_t R, std::int16_t C);

} // namespace app
