// What the window shows, as the platforms read it for what they tell besides the pixels (the
// web page's accessible names and live readouts, the objects that a Windows screen reader reads):
// whether the circuit runs, the buttons' captions and looks, the four circuit values, the two
// readouts and where they lie, the conducting transistor, and which control is which.
// They ask this, never a control by its name.
#pragma once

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
};

} // namespace app
