// What the window shows, as the platforms read it for what they tell besides the pixels (the
// web page's accessible names and live readouts, the objects that the Windows and Linux screen
// readers read): whether the circuit runs, the buttons' captions and looks, the four circuit
// values, the two readouts and where they lie, the conducting transistor, which control is
// which, and for a description of the running circuit what each half's capacitor and voltmeter
// show and how long the transistors conducted. They ask this, never a control by its name.
#pragma once

#include "app/Texts.h"
#include "ui/Geometry.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {
class TControl;
} // namespace ui

namespace app {

// The spin controls' values in the order the parameter panel shows them, top to bottom.
enum class TCircuitValue { R2, C2, R3, C1 };
// The two halves of the circuit: T1 with R3 and C1, T2 with R2 and C2.
enum class THalfCircuit { T1, T2 };
// What a control of the form's focus order does, for the names that assistive technology gives
// it: the START/STOP button, a spin control of one circuit value, the slow-motion button.
enum class TShownControl { StartStop, R2, C2, R3, C1, SlowMotion };
// The range of a spin control's position and its step.
struct TValueRange {
    std::int16_t Min = 0;
    std::int16_t Max = 0;
    std::int16_t Increment = 0;
};

// A coupling capacitor's plates: the one on a collector (C2's on T1's, C1's on T2's) and the one
// on a base (C2's on T2's, C1's on T1's).
enum class TPlate { Collector, Base };
// Where a voltmeter's needle stands: at rest (its transistor conducts, u_ce near zero), at full
// scale (its transistor is off and its collector at the supply voltage), or between.
enum class TNeedle { Rest, Middle, Full };

// What the schematic shows of one half while the circuit runs: its coupling capacitor (C1 for
// T1, C2 for T2) and the voltmeter across its transistor.
struct THalfShown {
    // The capacitor charges through the half's base resistor (R3 for C1, R2 for C2) while its
    // transistor is off; otherwise it recovers through the other half's collector resistor.
    bool Charging = false;
    TPlate PositivePlate = TPlate::Collector;
    // The capacitor's voltage in percent of the supply voltage, 0 to 100.
    int VoltagePercent = 0;
    TNeedle Meter = TNeedle::Rest;
    bool operator==(const THalfShown&) const = default;
};

class IShownFacts {
public:
    virtual ~IShownFacts() = default;
    virtual bool Running() const = 0;
    virtual bool SlowMotion() const = 0;
    // START or STOP.
    virtual std::string_view StartCaption() const = 0;
    virtual std::int16_t Value(TCircuitValue value) const = 0;
    // The R*C*ln 2 readout of a half, e.g. "10,4 s" for T2's R2 and C2.
    virtual std::string_view TauReadout(THalfCircuit half) const = 0;
    // Where that readout lies in the client area.
    virtual ui::TRect TauReadoutBounds(THalfCircuit half) const = 0;
    // The transistor that conducts while the circuit runs: 1, 2, or 0 for none.
    virtual int Conducting() const = 0;
    // Which of the six controls a control of the focus order is; none for any other control.
    virtual std::optional<TShownControl> ControlOf(const ui::TControl& control) const = 0;
    virtual TValueRange Range(TCircuitValue value) const = 0;
    // Model ticks (200 ms of the circuit's time each, in slow motion too) since the conducting
    // transistor turned on, or since START; 0 while stopped.
    virtual std::int32_t ConductingTicks() const = 0;
    // The ticks of the half's transistor's last whole conduction in this run; 0 before one ended.
    virtual std::int32_t LastConductingTicks(THalfCircuit half) const = 0;
    virtual THalfShown Shown(THalfCircuit half) const = 0;
    // The language of the window's texts, which the spoken texts follow.
    virtual TLanguage Language() const = 0;
};

} // namespace app
