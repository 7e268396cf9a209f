/*
 * Supplies the words a screen reader gets for the main window and works out when something new is
 * to be said. The free functions look up names, descriptions and values by language, partly in the
 * table here and partly in app's shared texts. TAccessibleFollower keeps the state it last told;
 * each Follow reads the present state, marks the differences and, for a start, a stop, a switching
 * or a new readout, rewrites the status sentence. Its buffers are reused from call to call.
 */
#include "platform/common/AccessibleText.h"

#include "app/SpokenTexts.h"
#include "app/Texts.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

using app::TShownControl;

// The spin controls' descriptions, in the order of TCircuitValue, and the readouts' names and
// formulas, in the order of ReadoutHalves; one set per language. The names, the values in
// words and the notices of START and switching are app::SpokenTexts', which the Linux objects
// say too.
struct TWindowTexts {
    std::array<std::string_view, 4> SpinDescriptions;
    // R2·C2·ln 2 is how long T2 stays off while C2 charges through R2: the time T1 conducts.
    std::array<std::string_view, 2> ReadoutNames;
    // The formulas as a voice says them, where "τ1 · ln 2" would come out as letters.
    std::array<std::string_view, 2> ReadoutFormulas;
    std::string_view Stop;  // what START/STOP does while the circuit runs
    std::string_view Start; // and while it stands
    std::string_view SlowMotion;
    std::string_view Window;
    std::string_view Press; // the buttons' default action
};
// Indexed by the value of TLanguage, so the sets must stand in that enumeration's order: Czech,
// Slovak, English.
constexpr std::array<TWindowTexts, app::LanguageCount> kTexts{{
    {{"Bázový odpor tranzistoru T2; šipky nahoru a dolů ho mění.",
      "Vazební kondenzátor u báze tranzistoru T2; šipky nahoru a dolů ho mění.",
      "Bázový odpor tranzistoru T1; šipky nahoru a dolů ho mění.",
      "Vazební kondenzátor u báze tranzistoru T1; šipky nahoru a dolů ho mění."},
     {"Doba vedení T1 podle vzorce", "Doba vedení T2 podle vzorce"},
     {"Tau jedna krát logaritmus dvou, tedy R2 krát C2 krát logaritmus dvou.",
      "Tau dva krát logaritmus dvou, tedy R3 krát C1 krát logaritmus dvou."},
     "Zastaví obvod.",
     "Spustí obvod.",
     "Třikrát pomalejší běh obvodu.",
     "Schéma astabilního klopného obvodu se dvěma tranzistory, šest průběhů napětí a panel "
     "s hodnotami součástek.",
     "Stisknout"},
    {{"Bázový odpor tranzistora T2; šípky hore a dole ho menia.",
      "Väzbový kondenzátor pri báze tranzistora T2; šípky hore a dole ho menia.",
      "Bázový odpor tranzistora T1; šípky hore a dole ho menia.",
      "Väzbový kondenzátor pri báze tranzistora T1; šípky hore a dole ho menia."},
     {"Doba vedenia T1 podľa vzorca", "Doba vedenia T2 podľa vzorca"},
     {"Tau jedna krát logaritmus dvoch, teda R2 krát C2 krát logaritmus dvoch.",
      "Tau dva krát logaritmus dvoch, teda R3 krát C1 krát logaritmus dvoch."},
     "Zastaví obvod.",
     "Spustí obvod.",
     "Trikrát pomalší chod obvodu.",
     "Schéma astabilného klopného obvodu s dvoma tranzistormi, šesť priebehov napätia a panel "
     "s hodnotami súčiastok.",
     "Stlačiť"},
    {{"The base resistor of transistor T2; the up and down arrow keys change it.",
      "The coupling capacitor at the base of transistor T2; the up and down arrow keys change "
      "it.",
      "The base resistor of transistor T1; the up and down arrow keys change it.",
      "The coupling capacitor at the base of transistor T1; the up and down arrow keys change "
      "it."},
     {"T1 conduction time from the formula", "T2 conduction time from the formula"},
     {"Tau one times the natural log of two, that is R2 times C2 times the natural log of two.",
      "Tau two times the natural log of two, that is R3 times C1 times the natural log of two."},
     "Stops the circuit.",
     "Starts the circuit.",
     "Runs the circuit three times slower.",
     "The schematic of an astable multivibrator with two transistors, six voltage traces and a "
     "panel of the components' values.",
     "Press"},
}};

const TWindowTexts& TextsOf(app::TLanguage language) {
    return kTexts[static_cast<std::size_t>(language)];
}

// Counts from R2, so the four spin controls must follow one another in TShownControl in the order
// of SpinDescriptions: R2 gives 0 and C1 gives 3. A control declared before R2 would wrap round to
// a huge index.
std::size_t SpinIndex(TShownControl control) {
    return static_cast<std::size_t>(control) - static_cast<std::size_t>(TShownControl::R2);
}

// A readout's number as the window shows it: "10,4" of "10,4 s" (" s" in every language).
std::string_view SecondsNumber(std::string_view readout) {
    const std::string_view unit = app::Text(app::TTextId::Seconds, app::TLanguage::Czech);
    // The length is compared first because the subtraction would wrap for a text shorter than the
    // unit. A readout without the unit comes back whole.
    if (readout.size() >= unit.size() && readout.substr(readout.size() - unit.size()) == unit)
        readout.remove_suffix(unit.size());
    return readout;
}

} // namespace

std::string ControlName(TShownControl control, const app::IShownFacts& facts) {
    // The button is named by its present caption, so its name changes whenever the caption does.
    if (control == TShownControl::StartStop) return std::string(facts.StartCaption());
    return app::ControlName(control, facts.Language());
}

// The views point to string literals and stay valid for the whole run of the program.
std::string_view ControlDescription(TShownControl control, const app::IShownFacts& facts) {
    const TWindowTexts& texts = TextsOf(facts.Language());
    switch (control) {
    case TShownControl::StartStop:
        return facts.Running() ? texts.Stop : texts.Start;
    case TShownControl::SlowMotion:
        return texts.SlowMotion;
    default:
        // Whatever is neither START/STOP nor slow motion is taken for a spin control; SpinIndex
        // does not check it.
        return texts.SpinDescriptions[SpinIndex(control)];
    }
}

std::string SpokenValue(app::TCircuitValue value, std::int16_t position, app::TLanguage language) {
    return app::ValueText(value, position, language);
}

// The index is 0 or 1 in the order of ReadoutHalves and is not checked.
std::string_view ReadoutName(std::size_t readout, app::TLanguage language) {
    return TextsOf(language).ReadoutNames[readout];
}

std::string_view ReadoutFormula(std::size_t readout, app::TLanguage language) {
    return TextsOf(language).ReadoutFormulas[readout];
}

// Replaces the unit sign with a word: "10,4 s" is cut to "10,4", and UnitAfter supplies the form
// of "second" that goes with that number.
std::string SpokenReadout(std::string_view readout, app::TLanguage language) {
    const std::string_view number = SecondsNumber(readout);
    return std::string(number) + " " +
           std::string(app::UnitAfter(number, app::TSpokenUnit::Second, language));
}

std::string_view WindowDescription(app::TLanguage language) {
    return TextsOf(language).Window;
}

std::string_view PressAction(app::TLanguage language) {
    return TextsOf(language).Press;
}

TAccessibleFollower::TAccessibleFollower(const ui::TForm& form, const app::IShownFacts& facts)
    : form_(form), facts_(facts) {
    // Room for any caption and readout, so that reading them into these allocates nothing.
    for (TRead* read : {&told_, &read_}) {
        read->Caption.reserve(32);
        for (std::string& readout : read->Readouts)
            readout.reserve(32);
    }
    // The state at construction counts as already told, so the first Follow reports only what has
    // changed since.
    Read(told_);
    Say(app::StatusSentences(facts_.Language()).Stopped);
}

// Takes the whole state in one go, so that Follow compares two complete snapshots. The strings are
// assigned in place to keep their reserved room.
void TAccessibleFollower::Read(TRead& read) const {
    const ui::TWinControl* focused = form_.Focused();
    // Stays empty when no control has the focus, so losing the focus also counts as a change.
    read.Focus = focused != nullptr ? facts_.ControlOf(*focused) : std::nullopt;
    read.Running = facts_.Running();
    read.Slow = facts_.SlowMotion();
    for (std::size_t i = 0; i < 4; ++i)
        read.Values[i] = facts_.Value(CircuitValues[i]);
    read.Caption.assign(facts_.StartCaption());
    for (std::size_t i = 0; i < 2; ++i)
        read.Readouts[i].assign(facts_.TauReadout(ReadoutHalves[i]));
    read.Conducting = facts_.Conducting();
    read.Language = facts_.Language();
}

// Appends to the fixed status buffer. What no longer fits is dropped, and once the buffer is full
// further calls add nothing.
void TAccessibleFollower::Say(std::string_view text) {
    const std::size_t n = std::min(text.size(), status_.size() - statusSize_);
    std::copy_n(text.data(), n, status_.data() + statusSize_);
    statusSize_ += n;
}

// Compares the present state with the one last told and returns what differs. The status text is
// rewritten only when Announce is set; otherwise the previous sentence stays.
TAccessibleFollower::TChanges TAccessibleFollower::Follow() {
    Read(read_);
    const TRead& now = read_;
    TChanges changes;
    changes.Focus = now.Focus != told_.Focus;
    changes.StartCaption = now.Caption != told_.Caption;
    changes.SlowMotion = now.Slow != told_.Slow;
    for (std::size_t i = 0; i < 4; ++i)
        changes.Values[i] = now.Values[i] != told_.Values[i];
    for (std::size_t i = 0; i < 2; ++i)
        changes.Readouts[i] = now.Readouts[i] != told_.Readouts[i];
    // START and STOP, a switching, and a readout that a new value changed (a new value while
    // the circuit runs also stops it: both are said).
    const app::TLanguage language = facts_.Language();
    const app::TStatusSentences& sentences = app::StatusSentences(language);
    std::string_view run;
    // A start or stop takes precedence over a switching seen in the same call, so at most one
    // sentence about the run is said.
    if (now.Running != told_.Running) {
        // Conducting is 1 for T1 and 2 for T2; at any other value the start is announced without
        // naming a transistor.
        run = !now.Running          ? sentences.StoppedNow
              : now.Conducting == 1 ? sentences.Started[0]
              : now.Conducting == 2 ? sentences.Started[1]
                                    : sentences.Running;
    } else if (now.Running && now.Conducting != told_.Conducting && now.Conducting != 0) {
        // Reached only when the circuit was already running and Conducting has become nonzero; a
        // change to 0 is passed over in silence.
        run = sentences.Switched[now.Conducting == 1 ? 0 : 1];
    }
    // Readouts in another language (a decimal point for a comma) are no new values.
    changes.Language = now.Language != told_.Language;
    // Going from Czech to English turns "10,4 s" into "10.4 s": the readout is marked as changed,
    // yet nothing is announced for it.
    const bool newReadout = !changes.Language && (changes.Readouts[0] || changes.Readouts[1]);
    changes.Announce = !run.empty() || newReadout;
    if (changes.Announce) {
        // Starts the text afresh; without this the new sentence would be added to the previous
        // one.
        statusSize_ = 0;
        Say(run);
        for (std::size_t i = 0; i < 2; ++i) {
            if (!changes.Readouts[i] || changes.Language) continue;
            // Separates this readout from a sentence before it; when only a readout changed, the
            // text begins without a space.
            if (statusSize_ != 0) Say(" ");
            const std::string_view number = SecondsNumber(now.Readouts[i]);
            // In English a readout of "10.4 s" is said as "T1 conduction time from the formula:
            // 10.4", then the unit in words and a full stop.
            Say(TextsOf(language).ReadoutNames[i]);
            Say(": ");
            Say(number);
            Say(" ");
            Say(app::UnitAfter(number, app::TSpokenUnit::Second, language));
            Say(".");
        }
    }
    // Makes the new state the told one and leaves the old strings' room for the next Read. It must
    // come last, because now refers to read_ and would show the old state after the swap.
    std::swap(told_, read_);
    return changes;
}

} // namespace platform
