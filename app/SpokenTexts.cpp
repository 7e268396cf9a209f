/*
 * Puts together what is spoken from fragments held in one table row per language, with the
 * TLanguage value as the row number. A caller's control or circuit value first picks a kind, a
 * symbol and a half; the builders then join these with the fragments and let UnitAfter choose the
 * noun's form for the number just before it. Whole status sentences stand ready in a second table
 * and are handed out by reference. All functions work from their arguments and the constant tables
 * alone, so they can be called in any order.
 */
#include "app/SpokenTexts.h"

#include <cstddef>

namespace app {
namespace {

// Decides both the noun and the unit in the builders below: a value that is not R2 or R3 is spoken
// as a capacitor, in microfarads.
bool IsResistor(TCircuitValue value) {
    return value == TCircuitValue::R2 || value == TCircuitValue::R3;
}

// The half whose transistor's base the value's resistor and capacitor charge.
std::string_view HalfOf(TCircuitValue value) {
    // The digit of a symbol does not tell its half: R2 and C2 belong to T2, but R3 and C1 to T1.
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
    // Reached only by a value outside the enumeration; with no default label above, a compiler can
    // warn when a new enumerator is left out.
    return "";
}

// A noun's forms after one, a few (2 to 4), many (0, 5 and more) and a decimal number; English
// has two forms, its "few" and "decimal" are its plural.
using TForms = std::array<std::string_view, 4>;

// The words of one language, in the order of TLanguage below.
struct TWords {
    // The first index is the unit, the second the form that UnitAfter picks: Units[2][1] in the
    // Czech row is "sekundy".
    std::array<TForms, 3> Units; // in the order of TSpokenUnit
    std::string_view Resistor;   // before the symbol: "Odpor R2"
    std::string_view Capacitor;
    std::string_view StartStopDoes;
    std::string_view SlowMotionDoes;
    std::string_view HalfWith; // "Polovina s tranzistorem T2, 100 až 500 kiloohmů po 100"
    std::string_view To;
    std::string_view InSteps;
    std::string_view Times;      // "R2 krát C2"
    std::string_view TimesLn2Is; // "... krát logaritmus dvou je 10,4 sekundy"
    std::string_view RunningNow; // the notices of START and STOP
    std::string_view StoppedNow;
    std::string_view Switched;   // before "T1, T2 ...": "Přepnul: vede T1, T2 je zavřený."
    // Empty in English, where ConductsSentence puts the verb after the transistor instead.
    std::string_view Conducts;   // "Vede T1, T2 je zavřený."
    std::string_view IsOffEnd;   // after "T2": " je zavřený."
    std::string_view ActionName; // the buttons' one action
    std::string_view ActionDoes;
};

// The rows are filled by position and nearly all entries have the same type, so two swapped
// strings would still compile. The fragments carry their own spaces, because the builders join
// them without adding any around them.
constexpr std::array<TWords, LanguageCount> kWords{{
    {{{{"kiloohm", "kiloohmy", "kiloohmů", "kiloohmu"},
       {"mikrofarad", "mikrofarady", "mikrofaradů", "mikrofaradu"},
       {"sekunda", "sekundy", "sekund", "sekundy"}}},
     "Odpor ",
     "Kondenzátor ",
     "Spustí nebo zastaví kmitání obvodu",
     "Třikrát zpomalí běh obvodu",
     "Polovina s tranzistorem ",
     " až ",
     " po ",
     " krát ",
     " krát logaritmus dvou je ",
     "Obvod běží.",
     "Obvod je zastavený.",
     "Přepnul: vede ",
     "Vede ",
     " je zavřený.",
     "stisknout",
     "Stiskne tlačítko"},
    {{{{"kiloohm", "kiloohmy", "kiloohmov", "kiloohmu"},
       {"mikrofarad", "mikrofarady", "mikrofaradov", "mikrofaradu"},
       {"sekunda", "sekundy", "sekúnd", "sekundy"}}},
     "Odpor ",
     "Kondenzátor ",
     "Spustí alebo zastaví kmitanie obvodu",
     "Trikrát spomalí chod obvodu",
     "Polovica s tranzistorom ",
     " až ",
     " po ",
     " krát ",
     " krát logaritmus dvoch je ",
     "Obvod beží.",
     "Obvod je zastavený.",
     "Prepnutie: vedie ",
     "Vedie ",
     " je zatvorený.",
     "stlačiť",
     "Stlačí tlačidlo"},
    {{{{"kilohm", "kilohms", "kilohms", "kilohms"},
       {"microfarad", "microfarads", "microfarads", "microfarads"},
       {"second", "seconds", "seconds", "seconds"}}},
     "Resistor ",
     "Capacitor ",
     "Starts or stops the circuit's oscillation",
     "Makes the circuit run three times slower",
     "The half with transistor ",
     " to ",
     " in steps of ",
     " times ",
     " times the natural log of two is ",
     "The circuit is running.",
     "The circuit is stopped.",
     "Switched: ",
     "",
     " is off.",
     "press",
     "Presses the button"},
}};

// The index is not checked, so the language must be one of the three. The row lives as long as the
// program, and views into it stay valid.
const TWords& WordsOf(TLanguage language) {
    return kWords[static_cast<std::size_t>(language)];
}

// English puts the verb after the transistor: "T1 conducts, T2 is off."
std::string ConductsSentence(std::string_view lead, std::string_view on, std::string_view off,
                             TLanguage language) {
    // With T1 on, Czech gives "Vede " + "T1" + "" + ", " + "T2" + " je zavřený."; English has an
    // empty lead and gives "T1" + " conducts" + ", " + "T2" + " is off."
    const std::string_view verb = language == TLanguage::English ? " conducts" : "";
    return std::string(lead) + std::string(on) + std::string(verb) + ", " + std::string(off) +
           std::string(WordsOf(language).IsOffEnd);
}

// In each pair index 0 is for T1 and index 1 for T2. The Switched sentences repeat word for word
// what SwitchNotice builds from kWords, so a change of wording belongs in both tables.
constexpr std::array<TStatusSentences, LanguageCount> kStatus{{
    {"Obvod stojí; spustí ho tlačítko START.",
     "Obvod stojí.",
     "Obvod běží.",
     {"Obvod běží, vede tranzistor T1.", "Obvod běží, vede tranzistor T2."},
     {"Přepnul: vede T1, T2 je zavřený.", "Přepnul: vede T2, T1 je zavřený."}},
    {"Obvod stojí; spustí ho tlačidlo ŠTART.",
     "Obvod stojí.",
     "Obvod beží.",
     {"Obvod beží, vedie tranzistor T1.", "Obvod beží, vedie tranzistor T2."},
     {"Prepnutie: vedie T1, T2 je zatvorený.", "Prepnutie: vedie T2, T1 je zatvorený."}},
    {"The circuit is stopped; the START button starts it.",
     "The circuit has stopped.",
     "The circuit is running.",
     {"The circuit is running, transistor T1 conducts.",
      "The circuit is running, transistor T2 conducts."},
     {"Switched: T1 conducts, T2 is off.", "Switched: T2 conducts, T1 is off."}},
}};

} // namespace

std::string_view UnitAfter(std::string_view number, TSpokenUnit unit, TLanguage language) {
    const TForms& forms = WordsOf(language).Units[static_cast<std::size_t>(unit)];
    // Tested before the digits are read, so that "1,0" takes the decimal form and not the
    // singular.
    if (number.find_first_of(",.") != std::string_view::npos) return forms[3];
    int n = 0;
    for (const char c : number) {
        // A sign or any other character ends the reading with the form for many: "-1" is treated
        // like 5. An empty number reaches the same form through n = 0.
        if (c < '0' || c > '9') return forms[2];
        // Once n is over 1000 it stops growing, so a long row of digits cannot overflow: "12345"
        // stays at 1234. Only the values 1 to 4 matter below.
        n = n > 1000 ? n : n * 10 + (c - '0');
    }
    if (n == 1) return forms[0];
    // The whole number counts, not its last digit: 3 takes the form for a few, 23 the form for
    // many.
    return n >= 2 && n <= 4 ? forms[1] : forms[2];
}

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
    // The buttons are listed rather than left to a default, so a new control has to be placed on
    // one side or the other.
    case TShownControl::StartStop:
    case TShownControl::SlowMotion:
        break;
    }
    return std::nullopt;
}

std::string ControlName(TShownControl control, TLanguage language) {
    if (control == TShownControl::StartStop) return std::string(Text(TTextId::Start, language));
    if (control == TShownControl::SlowMotion)
        return std::string(Text(TTextId::SlowMotion, language));
    // Both buttons have returned by now, so the optional holds a value. Another control without a
    // circuit value would have to return above this line too.
    const TCircuitValue value = *CircuitValueOf(control);
    const TWords& words = WordsOf(language);
    return std::string(IsResistor(value) ? words.Resistor : words.Capacitor) +
           std::string(Symbol(value));
}

std::string ControlDescription(TShownControl control, const TValueRange& range,
                               TLanguage language) {
    const TWords& words = WordsOf(language);
    if (control == TShownControl::StartStop) return std::string(words.StartStopDoes);
    if (control == TShownControl::SlowMotion) return std::string(words.SlowMotionDoes);
    const TCircuitValue value = *CircuitValueOf(control);
    // The noun follows the upper limit in the sentence, so it agrees with Max and not with Min. In
    // English, C1 with a range of 10 to 50 by 10 gives "The half with transistor T1, 10 to 50
    // microfarads in steps of 10".
    const std::string max = std::to_string(range.Max);
    return std::string(words.HalfWith) + std::string(HalfOf(value)) + ", " +
           std::to_string(range.Min) + std::string(words.To) + max + " " +
           std::string(UnitAfter(
               max, IsResistor(value) ? TSpokenUnit::Kilohm : TSpokenUnit::Microfarad, language)) +
           std::string(words.InSteps) + std::to_string(range.Increment);
}

std::string ValueText(TCircuitValue value, std::int16_t position, TLanguage language) {
    // The same string is spoken and passed to UnitAfter, so the noun fits the number: position 2
    // for R3 gives "2 kiloohmy" in Czech.
    const std::string number = std::to_string(position);
    return number + " " +
           std::string(UnitAfter(number,
                                 IsResistor(value) ? TSpokenUnit::Kilohm : TSpokenUnit::Microfarad,
                                 language));
}

std::string ReadoutName(THalfCircuit half, std::string_view readout, TLanguage language) {
    constexpr std::string_view seconds = " s";
    // Takes off the written unit, which would otherwise be heard before the spoken one. The suffix
    // must leave something in front of it, and a readout without it passes unchanged. Only the
    // local view is shortened, not the caller's text.
    if (readout.size() > seconds.size() &&
        readout.substr(readout.size() - seconds.size()) == seconds)
        readout.remove_suffix(seconds.size());
    const TWords& words = WordsOf(language);
    const bool t2 = half == THalfCircuit::T2;
    // For T1 and "5.2 s" in English this gives "R3 times C1 times the natural log of two is 5.2
    // seconds".
    return std::string(t2 ? "R2" : "R3") + std::string(words.Times) + (t2 ? "C2" : "C1") +
           std::string(words.TimesLn2Is) + std::string(readout) + " " +
           std::string(UnitAfter(readout, TSpokenUnit::Second, language));
}

std::string RunNotice(bool running, TLanguage language) {
    const TWords& words = WordsOf(language);
    return std::string(running ? words.RunningNow : words.StoppedNow);
}

// Expects 1 or 2, as a number other than 1 is spoken as T2; a caller with no conducting transistor
// has nothing to announce here.
std::string SwitchNotice(int conducting, bool switched, TLanguage language) {
    const std::string_view on = conducting == 1 ? "T1" : "T2";
    const std::string_view off = conducting == 1 ? "T2" : "T1";
    const TWords& words = WordsOf(language);
    return ConductsSentence(switched ? words.Switched : words.Conducts, on, off, language);
}

void Join(std::string& notice, std::string_view sentence) {
    // An empty notice gets no space in front, so a chain of sentences can start from an empty
    // string.
    if (!notice.empty()) notice += ' ';
    notice += sentence;
}

TActionTexts ButtonAction(TLanguage language) {
    const TWords& words = WordsOf(language);
    // "click" and "space" are the same in every language; only the two middle texts come from the
    // table.
    return {"click", std::string(words.ActionName), std::string(words.ActionDoes), "space"};
}

const TStatusSentences& StatusSentences(TLanguage language) {
    return kStatus[static_cast<std::size_t>(language)];
}

} // namespace app
