/*
 * Changes of place and visibility travel two ways here. Upwards, a control looks for the nearest
 * damage sink among itself and its ancestors and reports the rectangles it leaves or takes, in
 * client coordinates. In its parent, it rewrites its own slot and moves its entry in the grid.
 * Children, slots and grid entries share one index, given on insertion, so the three have to stay
 * in step.
 */
#include "ui/Control.h"

namespace ui {

void TControl::SetBounds(int left, int top, int width, int height) {
    const TRect next = TRect::FromBounds(left, top, width, height);
    if (next == bounds_) return;
    // Read while bounds_ still holds the old place, which has to be damaged as well.
    const TRect before = ClientBounds();
    bounds_ = next;
    UpdateSlot();
    if (!Showing()) return;
    IDamageSink* const sink = Sink();
    if (sink == nullptr) return;
    DamageMoved(*sink, before, ClientBounds());
}

// A control that moves a little (a strip of dashes marching along its wire) covers its old and
// new place with one rectangle that holds hardly a pixel more.
void TControl::DamageMoved(IDamageSink& sink, const TRect& before, const TRect& after) const {
    const TRect both = Union(before, after);
    // A 10 x 2 strip moved right by 1 gives 22 - 20 - 20 + 18 = 0, so one rectangle goes out; a 10
    // x 10 control moved by (1, 1) gives 121 - 100 - 100 + 81 = 2 and sends two.
    if (both.Area() - before.Area() - after.Area() + Intersect(before, after).Area() <= 0) {
        sink.Damage(both);
    } else {
        sink.Damage(before);
        sink.Damage(after);
    }
}

void TControl::WriteProperties(IPropertyWriter& out) const {
    out.Number("Left", Left());
    out.Number("Top", Top());
    out.Number("Width", Width());
    out.Number("Height", Height());
    out.Flag("Visible", Visible());
}

void TControl::SetVisible(bool v) {
    if (v == visible_) return;
    // Invalidate skips a hidden control, so the flag is on while the area is reported, in hiding
    // as in showing.
    visible_ = true;
    Invalidate(); // the area it covers (or covered) changes either way
    visible_ = v;
    UpdateSlot();
}

void TControl::UpdateSlot() const {
    if (parent_ == nullptr) return;
    TChildSlot& slot = parent_->slots_[indexInParent_];
    const TRect before = slot.Bounds;
    slot.Bounds = visible_ && !bounds_.Empty() ? bounds_ : TRect{};
    slot.Windowed = IsWindowed();
    parent_->grid_.Move(indexInParent_, before, slot.Bounds);
}

const TChildGrid& TWinControl::ChildGrid() const {
    if (!grid_.BuiltFor(Width(), Height(), slots_.size())) {
        grid_.Build(Width(), Height(), slots_.size());
        for (std::size_t i = 0; i < slots_.size(); ++i)
            grid_.Move(i, {}, slots_[i].Bounds);
    }
    return grid_;
}

TRect TControl::ClientBounds() const {
    TRect r = bounds_;
    for (const TWinControl* p = parent_; p != nullptr; p = p->parent_) {
        r = r.Offset(p->bounds_.Left, p->bounds_.Top);
    }
    return r;
}

bool TControl::Showing() const {
    for (const TControl* c = this; c != nullptr; c = c->parent_) {
        if (!c->visible_) return false;
    }
    return true;
}

IDamageSink* TControl::Sink() const {
    for (const TControl* c = this; c != nullptr; c = c->parent_) {
        if (c->IsWindowed()) {
            // IsWindowed guards the cast; a null sink, the default, sends the search on to the
            // parent.
            if (IDamageSink* sink = static_cast<const TWinControl*>(c)->DamageSink()) return sink;
        }
    }
    return nullptr;
}

void TControl::Invalidate() {
    if (!Showing()) return;
    if (IDamageSink* sink = Sink()) DamagePainted(*sink, ClientBounds());
}

void TWinControl::InsertControl(TControl& child) {
    child.parent_ = this;
    child.indexInParent_ = children_.size();
    children_.push_back(&child);
    slots_.emplace_back();
    // UpdateSlot writes through parent_ and the index, so both, and the new slot, have to be in
    // place first.
    child.UpdateSlot();
    child.Invalidate();
}

void TWinControl::ShowFocusRect(bool shown) {
    if (shown == focusRectShown_) return;
    focusRectShown_ = shown;
    Invalidate();
}

IDamageSink* TWinControl::DamageSink() const {
    return nullptr;
}

} // namespace ui
