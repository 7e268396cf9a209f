#include "ui/UpDown.h"

#include "ui/FocusRect.h"

#include <algorithm>
#include <optional>

namespace ui {
namespace {

// One arrow button: a classic two-pixel frame and a small black triangle; pressed, the frame
// is sunken and the triangle sits one pixel lower and to the right.
void DrawArrowButton(TCanvas& canvas, const TRect& r, bool up, bool pressed) {
    canvas.FillRect(r, clBtnFace);
    const TRect inner{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    auto frame = [&](const TRect& e, TColor topLeft, TColor bottomRight) {
        canvas.FillRect({e.Left, e.Top, e.Right - 1, e.Top + 1}, topLeft);
        canvas.FillRect({e.Left, e.Top, e.Left + 1, e.Bottom - 1}, topLeft);
        canvas.FillRect({e.Left, e.Bottom - 1, e.Right, e.Bottom}, bottomRight);
        canvas.FillRect({e.Right - 1, e.Top, e.Right, e.Bottom}, bottomRight);
    };
    if (pressed) {
        frame(r, clBtnShadow, clBtnShadow);
    } else {
        frame(r, cl3DLight, cl3DDkShadow);
        frame(inner, clBtnHighlight, clBtnShadow);
    }
    const int shift = pressed ? 1 : 0;
    const int cx = (r.Left + r.Right - 1) / 2 + shift;
    const int cy = (r.Top + r.Bottom) / 2 + shift;
    for (int row = 0; row < 3; ++row) {
        const int y = up ? cy - 1 + row : cy + 1 - row;
        canvas.FillRect({cx - row, y, cx + row + 1, y + 1}, clBlack);
    }
}

// The arrow that a key works, if any.
std::optional<TUDBtnType> ArrowOfKey(TKey key) {
    switch (key) {
    case TKey::Up:
    case TKey::Prior:
        return TUDBtnType::btNext;
    case TKey::Down:
    case TKey::Next:
        return TUDBtnType::btPrev;
    default:
        return std::nullopt;
    }
}

} // namespace

TUpDown::TUpDown(std::string name, TTimerService& timers)
    : TWinControl(std::move(name)), repeat_(timers) {
    repeat_.OnTimer = [this](TObject* sender) { RepeatTick(sender); };
}

// The position always lies within Min..Max, whatever is asked for. The arrows do not
// show it, so a new position needs no redrawing.
void TUpDown::SetPosition(std::int16_t v) {
    position_ = std::max(min_, std::min(v, max_));
}

void TUpDown::Step() {
    const int delta = heldButton_ == TUDBtnType::btNext ? increment_ : -increment_;
    // No wrap: a step beyond an end stops at the end, a step at the end changes nothing.
    const int next = std::max<int>(min_, std::min<int>(position_ + delta, max_));
    MoveTo(static_cast<std::int16_t>(next), heldButton_);
}

void TUpDown::MoveTo(std::int16_t position, TUDBtnType button) {
    if (position == position_) return;
    position_ = position;
    if (OnClick) OnClick(this, button);
}

void TUpDown::RepeatTick(TObject*) {
    repeat_.SetInterval(RepeatPeriod);
    Step();
}

void TUpDown::MouseDown(int, int y) {
    held_ = true;
    keyHold_.End();
    heldButton_ = y < Height() / 2 ? TUDBtnType::btNext : TUDBtnType::btPrev;
    Invalidate();
    repeat_.SetEnabled(false);
    repeat_.SetInterval(RepeatDelay);
    repeat_.SetEnabled(true);
    Step();
}

void TUpDown::MouseUp(int, int, bool) {
    if (!held_) return;
    held_ = false;
    repeat_.SetEnabled(false);
    Invalidate();
}

// The platform repeats a held key as further presses, so each press is one step; there is no
// repeat timer of our own as there is for the mouse.
bool TUpDown::KeyDown(const TKeyStroke& stroke) {
    if (stroke.Key == TKey::Home || stroke.Key == TKey::End) {
        // A jump to one end is one change, not a run of steps; no arrow is pushed in.
        if (held_) return true;
        const bool home = stroke.Key == TKey::Home;
        MoveTo(home ? min_ : max_, home ? TUDBtnType::btPrev : TUDBtnType::btNext);
        return true;
    }
    const std::optional<TUDBtnType> arrow = ArrowOfKey(stroke.Key);
    if (!arrow) return false;
    if (held_) return true; // the mouse holds an arrow already
    keyHold_.Take(stroke.Key);
    heldButton_ = *arrow;
    Invalidate();
    Step();
    return true;
}

void TUpDown::KeyUp(const TKeyStroke& stroke) {
    if (keyHold_.Held() && ArrowOfKey(stroke.Key) == ArrowOfKey(keyHold_.Key())) CancelKey();
}

void TUpDown::CancelKey() {
    if (!keyHold_.End()) return;
    Invalidate();
}

void TUpDown::WriteProperties(IPropertyWriter& out) const {
    TWinControl::WriteProperties(out);
    out.Number("Position", position_);
}

void TUpDown::Paint(TCanvas& canvas) {
    const int split = Height() / 2;
    DrawArrowButton(canvas, {0, 0, Width(), split}, true, UpPressed());
    DrawArrowButton(canvas, {0, split, Width(), Height()}, false, DownPressed());
    // Inside both arrows' frames, clear of their triangles.
    if (FocusRectShown()) DrawFocusRect(canvas, {2, 2, Width() - 2, Height() - 2});
}

} // namespace ui
