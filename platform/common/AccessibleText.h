// What a screen reader is told of the window, whatever interface carries it to the reader (the
// Windows program's Active Accessibility objects): the controls' names and descriptions, the
// values and readouts in words that a voice reads right ("300 kiloohmů", "10,4 sekundy"), all in
// the window's language, and a follower that reads the window after each event and says what
// changed, with the status sentence that is announced at START, STOP, each switching of the
// transistors and each new readout. It reads the window through app::IShownFacts and the form's
// focus alone.
#pragma once

#include "app/ShownFacts.h"
#include "ui/Form.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The circuit values and the readouts in the order that the window shows them, top to bottom:
// the readout of T2's half (R2·C2·ln 2, how long T1 conducts) above that of T1's half.
constexpr app::TCircuitValue CircuitValues[] = {app::TCircuitValue::R2, app::TCircuitValue::C2,
                                                app::TCircuitValue::R3, app::TCircuitValue::C1};
constexpr app::THalfCircuit ReadoutHalves[] = {app::THalfCircuit::T2, app::THalfCircuit::T1};

// "START" or "STOP", "Zpomalení", "Odpor R2", "Kondenzátor C2", ... in the window's language.
std::string ControlName(app::TShownControl control, const app::IShownFacts& facts);
// What a control does, in a sentence.
std::string_view ControlDescription(app::TShownControl control, const app::IShownFacts& facts);
// A value as it is said: "300 kiloohmů", "50 mikrofaradů".
std::string SpokenValue(app::TCircuitValue value, std::int16_t position,
                        app::TLanguage language = app::TLanguage::Czech);
// "Doba vedení T1 podle vzorce" for the readout of T2's half; its formula as it is said.
std::string_view ReadoutName(std::size_t readout, app::TLanguage language = app::TLanguage::Czech);
std::string_view ReadoutFormula(std::size_t readout,
                                app::TLanguage language = app::TLanguage::Czech);
// A readout as it is said: "10,4 sekundy" for "10,4 s".
std::string SpokenReadout(std::string_view readout,
                          app::TLanguage language = app::TLanguage::Czech);
// What the whole window shows, in a sentence.
std::string_view WindowDescription(app::TLanguage language = app::TLanguage::Czech);
// The buttons' default action: "Stisknout".
std::string_view PressAction(app::TLanguage language);

class TAccessibleFollower {
public:
    TAccessibleFollower(const ui::TForm& form, const app::IShownFacts& facts);

    // What changed since the last call (the first compares with the window as it was built).
    struct TChanges {
        bool Focus = false;
        bool StartCaption = false;
        bool SlowMotion = false;
        bool Values[4] = {};
        bool Readouts[2] = {};
        // The window's texts are in another language: every name changed.
        bool Language = false;
        // The status has a new sentence to announce.
        bool Announce = false;
    };
    // Reads the window. Allocates nothing.
    TChanges Follow();

    // The control that has the form's focus, as last read.
    std::optional<app::TShownControl> Focused() const { return told_.Focus; }
    // The last announcement, or what the stopped window says before any.
    std::string_view Status() const { return {status_.data(), statusSize_}; }

private:
    struct TRead {
        std::optional<app::TShownControl> Focus;
        bool Running = false;
        bool Slow = false;
        std::int16_t Values[4] = {};
        std::string Caption;
        std::string Readouts[2];
        int Conducting = 0;
        app::TLanguage Language = app::TLanguage::Czech;
    };
    void Read(TRead& read) const;
    // Appends to the status; whatever would not fit is left off (the longest takes half).
    void Say(std::string_view text);

    const ui::TForm& form_;
    const app::IShownFacts& facts_;
    TRead told_;
    TRead read_;
    std::array<char, 256> status_{};
    std::size_t statusSize_ = 0;
};

} // namespace platform
