// What a screen reader says of the window, in Czech, Slovak or English as its voice reads
// right: the controls' names with their kind ("Odpor R2"), the values in words ("300
// kiloohmů", "300 kiloohmov", "300 kilohms"), the readouts with their formula spoken ("R2 krát
// C2 krát logaritmus dvou je 10,4 sekundy") and the notices of START, STOP and each switching
// of the transistors. The Linux objects (AT-SPI) say these; the Windows ones (Active
// Accessibility, platform/common/AccessibleText) take the words they share from here too.
#pragma once

#include "app/ShownFacts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The circuit value that a spin control sets; none for the buttons.
std::optional<TCircuitValue> CircuitValueOf(TShownControl control);
// "Odpor R2", "Kondenzátor C1", "Zpomalení"; START/STOP is named by its caption.
std::string ControlName(TShownControl control, TLanguage language = TLanguage::Czech);
// What the control does, e.g. for R2 "Polovina s tranzistorem T2, 100 až 500 kiloohmů po 100".
std::string ControlDescription(TShownControl control, const TValueRange& range,
                               TLanguage language = TLanguage::Czech);
// "300 kiloohmů", "50 mikrofaradů".
std::string ValueText(TCircuitValue value, std::int16_t position,
                      TLanguage language = TLanguage::Czech);
// The readout as shown ("10,4 s") spoken with its formula.
std::string ReadoutName(THalfCircuit half, std::string_view readout,
                        TLanguage language = TLanguage::Czech);
// "Obvod běží." or "Obvod je zastavený."
std::string RunNotice(bool running, TLanguage language = TLanguage::Czech);
// The transistor that now conducts (1 or 2); the first one after START is not a switching.
std::string SwitchNotice(int conducting, bool switched, TLanguage language = TLanguage::Czech);
// Appends a sentence to a notice, with a space between.
void Join(std::string& notice, std::string_view sentence);

// The one action of the buttons.
struct TActionTexts {
    std::string Name;          // "click", the name screen readers know
    std::string LocalizedName; // "stisknout"
    std::string Description;
    std::string KeyBinding;
};
TActionTexts ButtonAction(TLanguage language = TLanguage::Czech);

// The nouns that follow a number when it is said.
enum class TSpokenUnit { Kilohm, Microfarad, Second };
// The noun's form after the number as written ("300", "10,4", "10.4"): Czech and Slovak say
// 1 kiloohm, 2 to 4 kiloohmy, 0 and 5 or more kiloohmů (kiloohmov), and after a number with a
// decimal part the genitive singular ("10,4 sekundy"); English the singular after 1 alone.
std::string_view UnitAfter(std::string_view number, TSpokenUnit unit, TLanguage language);

// The sentences that only the notices of the window's status say (the Windows objects'), one
// set per language; each has its two forms for T1 and T2 so that saying one allocates nothing.
struct TStatusSentences {
    std::string_view Stopped;    // at the start: "Obvod stojí; spustí ho tlačítko START."
    std::string_view StoppedNow; // after STOP
    std::string_view Running;    // after START, before a transistor conducts
    std::array<std::string_view, 2> Started;  // after START, with T1 or T2 conducting
    std::array<std::string_view, 2> Switched; // "Přepnul: vede T1, T2 je zavřený."
};
const TStatusSentences& StatusSentences(TLanguage language);

} // namespace app
