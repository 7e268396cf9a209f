#include "platform/common/AccessibleText.h"

#include "app/Texts.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

using app::TShownControl;

struct TSpinText {
    std::string_view Name;
    std::string_view Unit; // every value is 5 or more, so the genitive plural
    std::string_view Description;
};
// In the order of TCircuitValue.
constexpr TSpinText kSpinTexts[] = {
    {"Odpor R2", "kiloohmů", "Bázový odpor tranzistoru T2; šipky nahoru a dolů ho mění."},
    {"Kondenzátor C2", "mikrofaradů",
     "Vazební kondenzátor u báze tranzistoru T2; šipky nahoru a dolů ho mění."},
    {"Odpor R3", "kiloohmů", "Bázový odpor tranzistoru T1; šipky nahoru a dolů ho mění."},
    {"Kondenzátor C1", "mikrofaradů",
     "Vazební kondenzátor u báze tranzistoru T1; šipky nahoru a dolů ho mění."},
};

// R2·C2·ln 2 is how long T2 stays off while C2 charges through R2: the time T1 conducts.
constexpr std::string_view kReadoutNames[] = {"Doba vedení T1 podle vzorce",
                                              "Doba vedení T2 podle vzorce"};
// The formulas as a Czech voice says them, where "τ1 · ln 2" would come out as letters.
constexpr std::string_view kReadoutFormulas[] = {
    "Tau jedna krát logaritmus dvou, tedy R2 krát C2 krát logaritmus dvou.",
    "Tau dva krát logaritmus dvou, tedy R3 krát C1 krát logaritmus dvou."};

constexpr std::string_view kStopped = "Obvod stojí; spustí ho tlačítko START.";
constexpr std::string_view kStoppedNow = "Obvod stojí.";
constexpr std::string_view kRunning = "Obvod běží.";
constexpr std::string_view kStartedT1 = "Obvod běží, vede tranzistor T1.";
constexpr std::string_view kStartedT2 = "Obvod běží, vede tranzistor T2.";
constexpr std::string_view kSwitchedT1 = "Přepnul: vede T1, T2 je zavřený.";
constexpr std::string_view kSwitchedT2 = "Přepnul: vede T2, T1 je zavřený.";
// A decimal number takes the genitive singular.
constexpr std::string_view kSpokenSeconds = " sekundy";

std::size_t SpinIndex(TShownControl control) {
    return static_cast<std::size_t>(control) - static_cast<std::size_t>(TShownControl::R2);
}

// A readout's number as the window shows it: "10,4" of "10,4 s".
std::string_view SecondsNumber(std::string_view readout) {
    const std::string_view unit = app::Text(app::TTextId::Seconds, app::TLanguage::Czech);
    if (readout.size() >= unit.size() && readout.substr(readout.size() - unit.size()) == unit)
        readout.remove_suffix(unit.size());
    return readout;
}

} // namespace

std::string_view ControlName(TShownControl control, const app::IShownFacts& facts) {
    switch (control) {
    case TShownControl::StartStop:
        return facts.StartCaption();
    case TShownControl::SlowMotion:
        return app::Text(app::TTextId::SlowMotion, facts.Language());
    default:
        return kSpinTexts[SpinIndex(control)].Name;
    }
}

std::string_view ControlDescription(TShownControl control, const app::IShownFacts& facts) {
    switch (control) {
    case TShownControl::StartStop:
        return facts.Running() ? "Zastaví obvod." : "Spustí obvod.";
    case TShownControl::SlowMotion:
        return "Třikrát pomalejší běh obvodu.";
    default:
        return kSpinTexts[SpinIndex(control)].Description;
    }
}

std::string SpokenValue(app::TCircuitValue value, std::int16_t position) {
    return std::to_string(position) + " " +
           std::string(kSpinTexts[static_cast<std::size_t>(value)].Unit);
}

std::string_view ReadoutName(std::size_t readout) {
    return kReadoutNames[readout];
}

std::string_view ReadoutFormula(std::size_t readout) {
    return kReadoutFormulas[readout];
}

std::string SpokenReadout(std::string_view readout) {
    return std::string(SecondsNumber(readout)) + std::string(kSpokenSeconds);
}

std::string_view WindowDescription() {
    return "Schéma astabilního klopného obvodu se dvěma tranzistory, šest průběhů napětí a panel "
           "s hodnotami součástek.";
}

TAccessibleFollower::TAccessibleFollower(const ui::TForm& form, const app::IShownFacts& facts)
    : form_(form), facts_(facts) {
    // Room for any caption and readout, so that reading them into these allocates nothing.
    for (TRead* read : {&told_, &read_}) {
        read->Caption.reserve(32);
        for (std::string& readout : read->Readouts)
            readout.reserve(32);
    }
    Read(told_);
    Say(kStopped);
}

void TAccessibleFollower::Read(TRead& read) const {
    const ui::TWinControl* focused = form_.Focused();
    read.Focus = focused != nullptr ? facts_.ControlOf(*focused) : std::nullopt;
    read.Running = facts_.Running();
    read.Slow = facts_.SlowMotion();
    for (std::size_t i = 0; i < 4; ++i)
        read.Values[i] = facts_.Value(CircuitValues[i]);
    read.Caption.assign(facts_.StartCaption());
    for (std::size_t i = 0; i < 2; ++i)
        read.Readouts[i].assign(facts_.TauReadout(ReadoutHalves[i]));
    read.Conducting = facts_.Conducting();
}

void TAccessibleFollower::Say(std::string_view text) {
    const std::size_t n = std::min(text.size(), status_.size() - statusSize_);
    std::copy_n(text.data(), n, status_.data() + statusSize_);
    statusSize_ += n;
}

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
    std::string_view run;
    if (now.Running != told_.Running) {
        run = !now.Running          ? kStoppedNow
              : now.Conducting == 1 ? kStartedT1
              : now.Conducting == 2 ? kStartedT2
                                    : kRunning;
    } else if (now.Running && now.Conducting != told_.Conducting && now.Conducting != 0) {
        run = now.Conducting == 1 ? kSwitchedT1 : kSwitchedT2;
    }
    changes.Announce = !run.empty() || changes.Readouts[0] || changes.Readouts[1];
    if (changes.Announce) {
        statusSize_ = 0;
        Say(run);
        for (std::size_t i = 0; i < 2; ++i) {
            if (!changes.Readouts[i]) continue;
            if (statusSize_ != 0) Say(" ");
            Say(kReadoutNames[i]);
            Say(": ");
            Say(SecondsNumber(now.Readouts[i]));
            Say(kSpokenSeconds);
            Say(".");
        }
    }
    std::swap(told_, read_);
    return changes;
}

} // namespace platform
