// Which control of a form has the keyboard focus: one of a fixed order of controls, or none.
// Tab steps forward through the order and Shift+Tab back, both wrapping, skipping controls that
// cannot be seen. The focus is marked only once the keyboard has been used, so a window that is
// only ever clicked never shows a focus rectangle.
#pragma once

#include "ui/Control.h"

#include <vector>

namespace ui {

class TKeyboardFocus {
public:
    void SetOrder(std::vector<TWinControl*> order);
    const std::vector<TWinControl*>& Order() const { return order_; }

    TWinControl* Focused() const { return focused_; }
    // Whether the focused control shows its focus rectangle.
    bool Shown() const { return shown_ && focused_ != nullptr; }

    // From no focus forward to the first control, back to the last.
    void Step(bool backward);
    // Puts the focus on control (one of the order, or none). A key held on the control that
    // loses the focus is let go without its action.
    void FocusOn(TWinControl* control);
    // The keyboard was used: the focus is marked from now on.
    void Reveal();

private:
    void Mark(bool shown);
    std::vector<TWinControl*> order_;
    TWinControl* focused_ = nullptr;
    bool shown_ = false;
};

} // namespace ui
