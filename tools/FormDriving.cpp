/*
 * Turns commands into calls on a window, and offers shortcuts that build such commands from points
 * and controls. The Apply for a plain form carries out mouse, key and clock input; the one for the
 * main window handles its own commands first and passes the rest on. The shortcuts go through
 * ApplyAll and so reach the window by the same route as a replayed command. StepTo repeats such
 * clicks and reads the control after each one.
 */
#include "tools/FormDriving.h"

namespace tools {
namespace {

TCommand PointCommand(TCommandKind kind, ui::TPoint p) {
    TCommand c;
    c.Kind = kind;
    c.X = p.X;
    c.Y = p.Y;
    return c;
}

} // namespace

void Apply(ui::TForm& form, const TCommand& c) {
    switch (c.Kind) {
    case TCommandKind::Click:
        form.PressAt(c.X, c.Y);
        form.ReleaseAt(c.X, c.Y);
        break;
    case TCommandKind::Press:
        form.PressAt(c.X, c.Y);
        break;
    case TCommandKind::Release:
        form.ReleaseAt(c.X, c.Y);
        break;
    case TCommandKind::Key:
        form.PressKey(c.Stroke);
        form.ReleaseKey(c.Stroke);
        break;
    case TCommandKind::KeyDown:
        form.PressKey(c.Stroke);
        break;
    case TCommandKind::KeyUp:
        form.ReleaseKey(c.Stroke);
        break;
    case TCommandKind::Advance:
        form.AdvanceClock(c.Milliseconds);
        break;
    case TCommandKind::RightClick:
        form.ContextClickAt(c.X, c.Y);
        break;
    case TCommandKind::Move:
        form.MoveTo(c.X, c.Y);
        break;
    // Naming these kinds instead of writing a default lets a compiler that checks switches over
    // enumerations report a kind added later.
    case TCommandKind::Skip:
    case TCommandKind::Png:
    case TCommandKind::Csv:
    case TCommandKind::SaveTo:
    case TCommandKind::State:
    case TCommandKind::Pause:
    case TCommandKind::Resume:
    case TCommandKind::Step:
    case TCommandKind::Back:
    case TCommandKind::Measure:
    case TCommandKind::Cursor:
    case TCommandKind::Scale:
        break;
    }
}

bool Apply(app::TForm1& form, const TCommand& c) {
    switch (c.Kind) {
    case TCommandKind::Pause:
        form.Pause();
        return true;
    case TCommandKind::Resume:
        form.Resume();
        return true;
    case TCommandKind::Step:
        form.StepForward();
        return true;
    case TCommandKind::Back:
        return form.StepBack();
    case TCommandKind::Measure:
        form.SetMeasuring(c.On);
        return true;
    case TCommandKind::Cursor:
        // Commands count the cursors from 1 and MoveCursor from 0, so cursor 2 goes in as 1. For
        // this command X holds a point number, not a pixel.
        return form.MoveCursor(c.Index - 1, c.X);
    default:
        // The cast picks the overload for ui::TForm; without it this function would call itself
        // without end. The answer is true even for kinds that the other overload ignores, such as
        // Png.
        Apply(static_cast<ui::TForm&>(form), c);
        return true;
    }
}

void ApplyAll(ui::TForm& form, std::span<const TCommand> commands) {
    for (const TCommand& c : commands)
        Apply(form, c);
}

TCommand Press(ui::TPoint p) {
    return PointCommand(TCommandKind::Press, p);
}
TCommand Release(ui::TPoint p) {
    return PointCommand(TCommandKind::Release, p);
}
TCommand Advance(std::int64_t ms) {
    TCommand c;
    c.Kind = TCommandKind::Advance;
    c.Milliseconds = ms;
    return c;
}
std::vector<TCommand> Click(ui::TPoint p) {
    return {Press(p), Release(p)};
}

ui::TPoint CentreOf(const ui::TControl& control) {
    const ui::TRect r = control.ClientBounds();
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// The upper arrow covers the top half of the control, the lower one the rest (see
// TUpDown::MouseDown); the middle of each half is well clear of the split.
ui::TPoint ArrowPoint(const ui::TUpDown& spin, TArrow arrow) {
    const ui::TRect r = spin.ClientBounds();
    // For a control from 0 to 21 the split is 10, which puts the upper click at 5 and the lower
    // one at 15.
    const int split = r.Top + spin.Height() / 2;
    const int y = arrow == TArrow::Up ? (r.Top + split) / 2 : (split + r.Bottom) / 2;
    return {(r.Left + r.Right) / 2, y};
}

void ClickOn(ui::TForm& form, const ui::TControl& control) {
    ApplyAll(form, Click(CentreOf(control)));
}

void ClickArrow(ui::TForm& form, const ui::TUpDown& spin, TArrow arrow) {
    ApplyAll(form, Click(ArrowPoint(spin, arrow)));
}

bool StepTo(ui::TForm& form, const ui::TUpDown& spin, std::int16_t value) {
    // The position is read anew before each click, so the direction can turn if a click
    // overshoots. The guard ends the loop for a value that is never met: with a range of 0 to 3 it
    // allows four clicks at most.
    for (int guard = spin.Max() - spin.Min(); guard >= 0 && spin.Position() != value; --guard)
        ClickArrow(form, spin, spin.Position() < value ? TArrow::Up : TArrow::Down);
    return spin.Position() == value;
}

} // namespace tools
