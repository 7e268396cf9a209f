// The base of every control: a named rectangle in its parent's coordinates with a visibility.
// Graphic controls (pictures, paint boxes, labels) draw on their parent; windowed controls
// (panels, spin controls) hold children and always lie above their parent's graphic controls.
// Setting a property marks the affected screen area as damaged and does nothing else; the
// form's compositor redraws the damage after each dispatched event.
#pragma once

#include "ui/Canvas.h"
#include "ui/ChildGrid.h"
#include "ui/Geometry.h"
#include "ui/Keys.h"
#include "ui/Object.h"
#include "ui/PropertyWriter.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace ui {

// Where controls report the areas they change (the form).
class IDamageSink {
public:
    virtual ~IDamageSink() = default;
    virtual void Damage(const TRect& clientRect) = 0;
    // Composes the area at once instead of at the end of the event (a paint box's Repaint); a
    // sink that cannot compose marks it as damaged.
    virtual void ComposeNow(const TRect& clientRect) { Damage(clientRect); }
};

class TWinControl;

class TControl : public TObject {
public:
    explicit TControl(std::string name) : name_(std::move(name)) {}
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const { return name_; }
    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    bool Visible() const { return visible_; }
    TRect BoundsRect() const { return bounds_; }

    void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
    void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
    void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
    void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
    void SetBounds(int left, int top, int width, int height);
    void SetVisible(bool v);

    TWinControl* Parent() const { return parent_; }
    virtual bool IsWindowed() const { return false; }
    // The part of the control's rectangle, in its own coordinates, that Paint covers with
    // opaque pixels; the compositor paints nothing beneath it. None unless a control says so.
    virtual TRect OpaqueRect() const { return {}; }

    // The control's rectangle in client coordinates of the form.
    TRect ClientBounds() const;
    // Whether the control and all its parents are visible.
    bool Showing() const;

    // Writes the control's properties: Left, Top, Width, Height and Visible, then those that a
    // kind of control adds.
    virtual void WriteProperties(IPropertyWriter& out) const;

    // Draws the control; the canvas's origin is the control's top-left corner and its clip lies
    // inside the control's rectangle.
    virtual void Paint(TCanvas& canvas) = 0;

    // Mouse input in the control's own coordinates; the control that gets the press also gets
    // the release (captured), with inside telling whether the release is over it.
    virtual void MouseDown(int /*x*/, int /*y*/) {}
    virtual void MouseUp(int /*x*/, int /*y*/, bool /*inside*/) {}

protected:
    // Marks what the control shows for redrawing, if it can be seen.
    void Invalidate();
    IDamageSink* Sink() const;
    // Damages what the control paints while its client rectangle is r: all of r, unless a kind
    // of control knows where its pixels lie.
    virtual void DamagePainted(IDamageSink& sink, const TRect& r) const { sink.Damage(r); }
    // The same for a control that moved or changed its size from before to after.
    virtual void DamageMoved(IDamageSink& sink, const TRect& before, const TRect& after) const;

private:
    friend class TWinControl;
    void UpdateSlot() const;
    std::string name_;
    TRect bounds_{};
    bool visible_ = true;
    TWinControl* parent_ = nullptr;
    std::size_t indexInParent_ = 0;
};

// What the compositor asks of every child, kept in one array so that finding the few children
// under a small rectangle is a short loop rather than a walk over the controls: the child's
// rectangle in its parent's coordinates, empty while it is hidden, and whether it is windowed.
struct TChildSlot {
    TRect Bounds;
    bool Windowed = false;
};

class TWinControl : public TControl {
public:
    using TControl::TControl;
    bool IsWindowed() const override { return true; }
    // A windowed control fills its whole rectangle.
    TRect OpaqueRect() const override { return {0, 0, Width(), Height()}; }

    // Adds a child above the earlier ones of its kind; the caller keeps ownership.
    void InsertControl(TControl& child);
    const std::vector<TControl*>& Controls() const { return children_; }
    std::span<const TChildSlot> ChildSlots() const { return slots_; }
    // The children's slots indexed by where they lie, brought up to date first.
    const TChildGrid& ChildGrid() const;

    // The colour that opaque children (labels) fill themselves with.
    virtual TColor Color() const = 0;

    // Where damage goes; only the form has one of its own.
    virtual IDamageSink* DamageSink() const;

    // Keys while the control has the keyboard focus. KeyDown answers whether the control uses
    // the key; a held key repeats as further KeyDowns. CancelKey ends a held key without its
    // action, when the focus moves away before the key comes up.
    virtual bool KeyDown(const TKeyStroke& /*stroke*/) { return false; }
    virtual void KeyUp(const TKeyStroke& /*stroke*/) {}
    virtual void CancelKey() {}

    // Whether the control draws the dotted focus rectangle; the form sets it.
    bool FocusRectShown() const { return focusRectShown_; }
    void ShowFocusRect(bool shown);

private:
    friend class TControl;
    std::vector<TControl*> children_;
    bool focusRectShown_ = false;
    std::vector<TChildSlot> slots_;
    // Built when first asked for, and again after the control's size or children change.
    mutable TChildGrid grid_;
};

} // namespace ui
