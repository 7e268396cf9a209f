// Every text of the window in one table: the captions of its labels and buttons and the parts
// that its readouts are made of, in the design's Czech, which the window shows unless the user
// chose Slovak or English. The numbers of
// the values and readouts are made with these parts; the letters of the pictures are the
// pictures' own (assets/). The build takes from this table, through ShownTexts, the characters
// that each embedded face keeps.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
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
    CsvSeparator,
    // The context menu's entries that choose the language.
    LanguageCzech,
    LanguageSlovak,
    LanguageEnglish,
    // The characters that the note of saving shows of a place or a reason, which the system
    // words (a folder's name can hold any character): the others are shown as '?'.
    SaveNoteCharacters,
    // Why a save in a web page failed: the page could not hand the file to the browser.
    DownloadFailed,
    // The Save As dialog of Windows: the kinds of file it offers; and why a save failed, on
    // Windows and into a folder alike.
    SaveFilterPicture,
    SaveFilterData,
    SaveNoFolder,
    SaveFolderReadOnly,
    SaveFileInUse,
    SaveDiskFull,
    SaveSystemError, // followed by the system's error code
    SaveDialogFailed,
    // Why a save into a folder failed, where the causes are not those above (Linux).
    SaveDiskReadOnly,
    SaveFileInPath,
    SaveNamesTaken,
    SavePathTooLong,
    SaveWriteError,
    SavePictureNotEncoded,
};
constexpr std::size_t TextCount = static_cast<std::size_t>(TTextId::SavePictureNotEncoded) + 1;

// The languages of the window; Czech, the design's, unless the user chose another.
enum class TLanguage { Czech, Slovak, English };
constexpr std::size_t LanguageCount = 3;
constexpr std::array<TLanguage, LanguageCount> Languages{TLanguage::Czech, TLanguage::Slovak,
                                                         TLanguage::English};

namespace detail {
// One row per text, in the order of TTextId; one column per language, in the order of
// TLanguage. The lettering of the design's panel (R, C, k, the indices, ...) is the same in
// every language. The slow-motion button is 65 pixels wide: "Spomalenie" takes 54 of them and
// "Slow motion" 58, as against the design's 51.
using TRow = std::array<std::string_view, LanguageCount>;
constexpr std::array<TRow, TextCount> kTexts{{
    // The design's texts.
    {"Astabilní obvod", "Astabilný obvod", "Astable multivibrator"},
    {"START", "ŠTART", "START"},
    {"STOP", "STOP", "STOP"},
    {"Zpomalení", "Spomalenie", "Slow motion"},
    {"R  = ", "R  = ", "R  = "},
    {"C  = ", "C  = ", "C  = "},
    {"k", "k", "k"},
    {"W", "W", "W"},
    {"m", "m", "m"},
    {"F", "F", "F"},
    {"t", "t", "t"},
    {"ln2 =", "ln2 =", "ln2 ="},
    {"1", "1", "1"},
    {"2", "2", "2"},
    {"3", "3", "3"},
    // A teacher in Leeds writes a decimal point.
    {",", ",", "."},
    {" s", " s", " s"},
    // Pausing and stepping: the note over the plots, the menu's entries and their keys.
    {"Pozastaveno", "Pozastavené", "Paused"},
    {"Pozastavit", "Pozastaviť", "Pause"},
    {"Pokračovat", "Pokračovať", "Resume"},
    {"Krok vpřed", "Krok vpred", "Step forward"},
    {"Krok zpět", "Krok späť", "Step back"},
    {"P", "P", "P"},
    {"→", "→", "→"},
    {"←", "←", "←"},
    // Measuring: the menu's entries and key, the readouts' words, and the characters of the
    // numbers they show.
    {"Měření", "Meranie", "Measure"},
    {"Konec měření", "Koniec merania", "Stop measuring"},
    {"M", "M", "M"},
    {"Δt = ", "Δt = ", "Δt = "},
    {"malý dílek = 1 s, velký dílek = 5 s", "malý dielik = 1 s, veľký dielik = 5 s",
     "small division = 1 s, large division = 5 s"},
    {"T1 vedl ", "T1 viedol ", "T1 conducted "},
    {"T2 vedl ", "T2 viedol ", "T2 conducted "},
    {"–", "–", "–"},
    {"model: t ≈ ", "model: t ≈ ", "model: t ≈ "},
    {" · R · C", " · R · C", " · R · C"},
    {"0123456789,- s", "0123456789,- s", "0123456789.- s"},
    // Saving.
    {"Uložit obrázek", "Uložiť obrázok", "Save picture"},
    {"Uložit data", "Uložiť údaje", "Save data"},
    {"Ctrl+S", "Ctrl+S", "Ctrl+S"},
    {"Ctrl+E", "Ctrl+E", "Ctrl+E"},
    {"Uloženo: ", "Uložené: ", "Saved: "},
    {"Nelze uložit: ", "Nedá sa uložiť: ", "Could not save: "},
    // The data's header, and what stands between its fields: a spreadsheet set to Czech or
    // Slovak reads semicolons with decimal commas, one set to English commas with points.
    {"čas [s]", "čas [s]", "time [s]"},
    {" (řádek)", " (riadok)", " (row)"},
    {" (U_cc)", " (U_cc)", " (U_cc)"},
    {";", ";", ","},
    // The context menu's choice of language: each language by its own name.
    {"Čeština", "Čeština", "Čeština"},
    {"Slovenčina", "Slovenčina", "Slovenčina"},
    {"English", "English", "English"},
    // The note's characters: printable ASCII and the letters of Czech and Slovak.
    {" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz"
     "{|}~áäčďéěíĺľňóôŕřšťúůýžÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽ",
     " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz"
     "{|}~áäčďéěíĺľňóôŕřšťúůýžÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽ",
     " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz"
     "{|}~áäčďéěíĺľňóôŕřšťúůýžÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽ"},
    {"stahování se nepodařilo spustit", "sťahovanie sa nepodarilo spustiť",
     "the download could not be started"},
    // The Save As dialog.
    {"Obrázek PNG (*.png)", "Obrázok PNG (*.png)", "PNG picture (*.png)"},
    {"Data CSV (*.csv)", "Údaje CSV (*.csv)", "CSV data (*.csv)"},
    {"složka neexistuje", "priečinok neexistuje", "the folder does not exist"},
    {"do složky nelze zapisovat", "do priečinka sa nedá zapisovať",
     "the folder cannot be written to"},
    {"soubor je otevřený v jiném programu nebo jen pro čtení",
     "súbor je otvorený v inom programe alebo len na čítanie",
     "the file is open in another program or read-only"},
    {"disk je plný", "disk je plný", "the disk is full"},
    {"chyba systému č. ", "chyba systému č. ", "system error no. "},
    {"okno Uložit jako se nepodařilo otevřít", "okno Uložiť ako sa nepodarilo otvoriť",
     "the Save As window could not be opened"},
    // A save into a folder.
    {"disk je jen pro čtení", "disk je len na čítanie", "the disk is read-only"},
    {"v cestě ke složce je soubor", "v ceste k priečinku je súbor",
     "there is a file in the folder's path"},
    {"soubory toho jména už existují", "súbory s týmto menom už existujú",
     "files of that name already exist"},
    {"cesta ke složce je příliš dlouhá", "cesta k priečinku je príliš dlhá",
     "the folder's path is too long"},
    {"chyba při zápisu na disk", "chyba pri zápise na disk", "error writing to the disk"},
    {"obrázek nelze zakódovat", "obrázok sa nedá zakódovať", "the picture cannot be encoded"},
}};

// Every text has its words in every language: a row or an entry missing from the table would
// show nothing.
constexpr bool EveryTextGiven() {
    for (const TRow& row : kTexts) {
        for (const std::string_view t : row) {
            if (t.empty()) return false;
        }
    }
    return true;
}
static_assert(EveryTextGiven(), "a text of the window is missing from the table");
} // namespace detail

// A text in a language. The window keeps its language itself (TForm1::Text); this is a look-up
// in the table, cheap enough for every tick.
constexpr std::string_view Text(TTextId id, TLanguage language) {
    return detail::kTexts[static_cast<std::size_t>(id)][static_cast<std::size_t>(language)];
}

// The language's code on the command line, in the headless driver, on the web page and in the
// remembered choice: "cs", "sk", "en".
constexpr std::string_view LanguageCode(TLanguage language) {
    constexpr std::array<std::string_view, LanguageCount> codes{"cs", "sk", "en"};
    return codes[static_cast<std::size_t>(language)];
}
// The language of a code; none for anything else (upper case too: the codes are as written).
std::optional<TLanguage> LanguageOfCode(std::string_view code);

// Tenths of a second as the window writes them, with the language's decimal separator:
// "10,4 s", "-1,4 s", in English "10.4 s".
std::string SecondsText(std::int64_t tenths, TLanguage language = TLanguage::Czech);

// The readout R*C*ln 2 in seconds with one decimal, e.g. "10,4 s".
std::string TauLn2Text(std::int16_t R, std::int16_t C, TLanguage language = TLanguage::Czech);

} // namespace app
