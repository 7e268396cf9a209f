// What a screen reader says of the window, in Czech that its voice reads right: the controls'
// names with their kind ("Odpor R2"), the values in words ("300 kiloohmů"), the readouts with
// their formula spoken ("R2 krát C2 krát logaritmus dvou je 10,4 sekundy") and the notices of
// START, STOP and each switching of the transistors.
#pragma once

#include "app/ShownFacts.h"

#include <optional>
#include <string>
#include <string_view>

namespace app {

// The circuit value that a spin control sets; none for the buttons.
std::optional<TCircuitValue> CircuitValueOf(TShownControl control);
// "Odpor R2", "Kondenzátor C1", "Zpomalení"; START/STOP is named by its caption.
std::string ControlName(TShownControl control);
// What the control does, e.g. for R2 "Polovina s tranzistorem T2, 100 až 500 kiloohmů po 100".
std::string ControlDescription(TShownControl control, const TValueRange& range);
// "300 kiloohmů", "50 mikrofaradů".
std::string ValueText(TCircuitValue value, std::int16_t position);
// The readout as shown ("10,4 s") spoken with its formula.
std::string ReadoutName(THalfCircuit half, std::string_view readout);
// "Obvod běží." or "Obvod je zastavený."
std::string RunNotice(bool running);
// The transistor that now conducts (1 or 2); the first one after START is not a switching.
std::string SwitchNotice(int conducting, bool switched);
// Appends a sentence to a notice, with a space between.
void Join(std::string& notice, std::string_view sentence);

// The one action of the buttons.
struct TActionTexts {
    std::string Name;          // "click", the name screen readers know
    std::string LocalizedName; // "stisknout"
    std::string Description;
    std::string KeyBinding;
};
TActionTexts ButtonAction();

} // namespace app
