/*
 * Events from the backend are dispatched to the menu, the derived form or a control, and end in
 * EndEvent. Two lists carry the results: damage_ holds areas still to be composed, changed_ those
 * whose pixels in the frame are new but not yet presented. Immediate drawing goes straight to
 * changed_, while ordinary property changes pass through damage_ first. The press under way is
 * kept in captured_ or intercepted_, and a new press clears both before it is dispatched.
 */
#include "ui/Form.h"

#include "ui/Compositor.h"

namespace ui {

TForm::TForm(std::string name, int clientWidth, int clientHeight)
    : TWinControl(std::move(name)), frame_(clientWidth, clientHeight) {
    // This already reports damage to the form itself, so it runs in the body, once frame_ and
    // damage_ exist.
    SetBounds(0, 0, clientWidth, clientHeight);
}

void TForm::SetColor(TColor c) {
    if (c == color_) return;
    color_ = c;
    Invalidate();
}

IDamageSink* TForm::DamageSink() const {
    return const_cast<TForm*>(this);
}

void TForm::Damage(const TRect& clientRect) {
    // Cut to the frame, so that later composition stays inside the bitmap; Add ignores an empty
    // remainder.
    damage_.Add(Intersect(clientRect, frame_.Rect()));
}

void TForm::Paint(TCanvas& canvas) {
    canvas.FillRect({0, 0, Width(), Height()}, color_);
}

void TForm::ComposeNow(const TRect& r) {
    const TRect area = Intersect(r, frame_.Rect());
    if (area.Empty()) return;
    ComposeRect(frame_, *this, area);
    changed_.Add(area);
}

TBitmap& TForm::RedrawNow(const TRect& r) {
    // Recorded before the caller has drawn, so the drawing has to be finished before the event
    // ends.
    changed_.Add(Intersect(r, frame_.Rect()));
    return frame_;
}

void TForm::ScrollNow(TFrameScroll& scroll) {
    scroll.Apply(frame_);
    for (const TRect& r : scroll.Changed())
        changed_.Add(r);
}

TRect TForm::EndEvent() {
    // Composing adds to changed_, so the bounds are taken after this loop and before the list is
    // cleared.
    for (const TRect& r : damage_.Rects())
        ComposeNow(r);
    damage_.Clear();
    const TRect changed = changed_.Bounds();
    if (presenter_ != nullptr && !changed_.Empty()) presenter_->Present(frame_, changed_.Rects());
    changed_.Clear();
    return changed;
}

void TForm::Created() {
    if (OnCreate) OnCreate(this);
    Damage(frame_.Rect());
    EndEvent();
}

void TForm::DropPress() {
    intercepted_ = false;
    if (TControl* target = captured_) {
        // Cleared before the call, so that the control's handler finds no press under way; inside
        // = false tells it not to act.
        captured_ = nullptr;
        target->MouseUp(-1, -1, false);
    }
}

TRect TForm::PressAt(int x, int y) {
    DropPress();
    if (TWinControl* focused = focus_.Focused()) focused->CancelKey();
    // A press outside an open menu only closes it.
    if (MenuOpen() && !menu_->ClientBounds().Contains(x, y)) {
        menu_->Close();
        return EndEvent();
    }
    // Asked before the hit test, so a press the derived form takes leaves captured_ null and no
    // control sees it.
    if (!MenuOpen() && InterceptPress(x, y)) {
        intercepted_ = true;
        return EndEvent();
    }
    captured_ = ControlAt(*this, x, y);
    if (captured_ != nullptr) {
        const TRect b = captured_->ClientBounds();
        captured_->MouseDown(x - b.Left, y - b.Top);
    }
    return EndEvent();
}

TRect TForm::MoveTo(int x, int y) {
    if (intercepted_) InterceptedMove(x, y);
    return EndEvent();
}

TRect TForm::ReleaseAt(int x, int y) {
    intercepted_ = false;
    if (TControl* target = captured_) {
        captured_ = nullptr;
        const TRect b = target->ClientBounds();
        // A control hidden while it was held counts as left, even with the pointer over its
        // rectangle.
        target->MouseUp(x - b.Left, y - b.Top, target->Showing() && b.Contains(x, y));
    }
    return EndEvent();
}

TRect TForm::CancelPress() {
    DropPress();
    if (TWinControl* focused = focus_.Focused()) focused->CancelKey();
    if (MenuOpen()) menu_->Close();
    return EndEvent();
}

TRect TForm::ContextClickAt(int x, int y) {
    DropPress();
    if (TWinControl* focused = focus_.Focused()) focused->CancelKey();
    // Closed first, so that ContextMenuAt starts with no menu open.
    if (MenuOpen()) menu_->Close();
    ContextMenuAt(x, y);
    return EndEvent();
}

bool TForm::RunNextTimer(std::int64_t limit) {
    if (!timers_.FireNextDue(limit)) return false;
    EndEvent();
    return true;
}

void TForm::AdvanceClock(std::int64_t ms) {
    // Fixed before the loop, so that the span does not stretch as timers fire. Each expiry is
    // composed and presented by itself, and SetNow then covers the time left after the last one.
    const std::int64_t target = timers_.Now() + ms;
    while (RunNextTimer(target)) {
    }
    timers_.SetNow(target);
}

TRect TForm::PressKey(const TKeyStroke& stroke) {
    // The order of the tests sets the priority: an open menu swallows even keys it has no use for,
    // and Tab comes before the test for a held press, so it still moves the focus then. Ctrl+Tab
    // goes on to the focused control like any other key.
    if (MenuOpen()) {
        menu_->KeyDown(stroke);
    } else if (stroke.Key == TKey::Tab && !stroke.Ctrl) {
        focus_.Step(stroke.Shift);
        focus_.Reveal();
    } else if (Pressing()) {
        // One press at a time: the key waits for the held press to end.
    } else if (TWinControl* focused = focus_.Focused(); focused && focused->KeyDown(stroke)) {
        // A key the control used makes the focus mark visible; one it declined goes to the form
        // and leaves the mark as it was.
        focus_.Reveal();
    } else {
        FormKeyDown(stroke);
    }
    return EndEvent();
}

TRect TForm::ReleaseKey(const TKeyStroke& stroke) {
    if (TWinControl* focused = focus_.Focused()) focused->KeyUp(stroke);
    return EndEvent();
}

TRect TForm::SetFocus(TWinControl* control, bool byKeyboard) {
    focus_.FocusOn(control);
    if (byKeyboard) focus_.Reveal();
    return EndEvent();
}

TRect TForm::Expose(const TRect& r) {
    Damage(r);
    return EndEvent();
}

} // namespace ui
