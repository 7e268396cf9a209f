#include "app/SpokenTexts.h"

namespace app {
namespace {

bool IsResistor(TCircuitValue value) {
    return value == TCircuitValue::R2 || value == TCircuitValue::R3;
}

// The half whose transistor's base the value's resistor and capacitor charge.
std::string_view HalfOf(TCircuitValue value) {
    return value == TCircuitValue::R2 || value == TCircuitValue::C2 ? "T2" : "T1";
}

std::string_view Symbol(TCircuitValue value) {
    switch (value) {
    case TCircuitValue::R2:
        return "R2";
    case TCircuitValue::C2:
        return "C2";
    case TCircuitValue::R3:
        return "R3";
    case TCircuitValue::C1:
        return "C1";
    }
    return "";
}

// Every position is 20 or more, where Czech counts in the genitive plural.
std::string_view UnitWord(TCircuitValue value) {
    return IsResistor(value) ? "kiloohmů" : "mikrofaradů";
}

} // namespace

std::optional<TCircuitValue> CircuitValueOf(TShownControl control) {
    switch (control) {
    case TShownControl::R2:
        return TCircuitValue::R2;
    case TShownControl::C2:
        return TCircuitValue::C2;
    case TShownControl::R3:
        return TCircuitValue::R3;
    case TShownControl::C1:
        return TCircuitValue::C1;
    case TShownControl::StartStop:
    case TShownControl::SlowMotion:
        break;
    }
    return std::nullopt;
}

std::string ControlName(TShownControl control) {
    if (control == TShownControl::StartStop) return "START";
    if (control == TShownControl::SlowMotion) return "Zpomalení";
    const TCircuitValue value = *CircuitValueOf(control);
    return std::string(IsResistor(value) ? "Odpor " : "Kondenzátor ") + std::string(Symbol(value));
}

std::string ControlDescription(TShownControl control, const TValueRange& range) {
    if (control == TShownControl::StartStop) return "Spustí nebo zastaví kmitání obvodu";
    if (control == TShownControl::SlowMotion) return "Třikrát zpomalí běh obvodu";
    const TCircuitValue value = *CircuitValueOf(control);
    return "Polovina s tranzistorem " + std::string(HalfOf(value)) + ", " +
           std::to_string(range.Min) + " až " + std::to_string(range.Max) + " " +
           std::string(UnitWord(value)) + " po " + std::to_string(range.Increment);
}

std::string ValueText(TCircuitValue value, std::int16_t position) {
    return std::to_string(position) + " " + std::string(UnitWord(value));
}

// A number with a decimal part is followed by the genitive singular: "10,4 sekundy".
std::string ReadoutName(THalfCircuit half, std::string_view readout) {
    constexpr std::string_view seconds = " s";
    if (readout.size() > seconds.size() &&
        readout.substr(readout.size() - seconds.size()) == seconds)
        readout.remove_suffix(seconds.size());
    const std::string_view formula = half == THalfCircuit::T2 ? "R2 krát C2" : "R3 krát C1";
    return std::string(formula) + " krát logaritmus dvou je " + std::string(readout) + " sekundy";
}

std::string RunNotice(bool running) {
    return running ? "Obvod běží." : "Obvod je zastavený.";
}

std::string SwitchNotice(int conducting, bool switched) {
    const std::string_view on = conducting == 1 ? "T1" : "T2";
    const std::string_view off = conducting == 1 ? "T2" : "T1";
    return std::string(switched ? "Přepnul: vede " : "Vede ") + std::string(on) + ", " +
           std::string(off) + " je zavřený.";
}

void Join(std::string& notice, std::string_view sentence) {
    if (!notice.empty()) notice += ' ';
    notice += sentence;
}

TActionTexts ButtonAction() {
    return {"click", "stisknout", "Stiskne tlačítko", "space"};
}

} // namespace app
