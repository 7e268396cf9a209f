/*
 * Every change of focus passes through FocusOn, which releases the control losing it before
 * marking the new one; Step only picks the candidate, and Reveal turns on the mark that later
 * changes carry along.
 */
#include "ui/KeyboardFocus.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace ui {

void TKeyboardFocus::SetOrder(std::vector<TWinControl*> order) {
    // Done first, so that the control focused under the old order has its key cancelled and its
    // mark removed.
    FocusOn(nullptr);
    order_ = std::move(order);
}

void TKeyboardFocus::Step(bool backward) {
    const auto n = static_cast<std::ptrdiff_t>(order_.size());
    if (n == 0) return;
    const auto at = std::find(order_.begin(), order_.end(), focused_);
    // Without a focus the search starts just outside the order, so that the first step lands
    // on its first (or, backwards, its last) control.
    std::ptrdiff_t i = at == order_.end() ? (backward ? n : -1) : at - order_.begin();
    // With a focus, the last of the n tries is that control itself; if none is showing, the focus
    // stays put.
    for (std::ptrdiff_t tried = 0; tried < n; ++tried) {
        // The remainder keeps its sign: back from 0 among 3, -1 % 3 is -1, and adding n gives 2.
        i = ((backward ? i - 1 : i + 1) % n + n) % n;
        TWinControl* candidate = order_[static_cast<std::size_t>(i)];
        if (candidate->Showing()) {
            FocusOn(candidate);
            return;
        }
    }
}

void TKeyboardFocus::FocusOn(TWinControl* control) {
    assert(
        (control == nullptr || std::find(order_.begin(), order_.end(), control) != order_.end()) &&
        "the focus goes only to controls of the focus order");
    if (control == focused_) return;
    if (focused_ != nullptr) {
        focused_->CancelKey();
        focused_->ShowFocusRect(false);
    }
    focused_ = control;
    Mark(shown_);
}

void TKeyboardFocus::Reveal() {
    Mark(true);
}

void TKeyboardFocus::Mark(bool shown) {
    shown_ = shown;
    if (focused_ != nullptr) focused_->ShowFocusRect(shown_);
}

} // namespace ui
