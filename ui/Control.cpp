#include "ui/Control.h"

namespace ui {

void TControl::SetBounds(int left, int top, int width, int height) {
    const TRect next = TRect::FromBounds(left, top, width, height);
    if (next == bounds_) return;
    Invalidate();
    bounds_ = next;
    UpdateSlot();
    Invalidate();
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
    visible_ = true;
    Invalidate(); // the area it covers (or covered) changes either way
    visible_ = v;
    UpdateSlot();
}

void TControl::UpdateSlot() const {
    if (parent_ == nullptr) return;
    TChildSlot& slot = parent_->slots_[indexInParent_];
    slot.Bounds = visible_ && !bounds_.Empty() ? bounds_ : TRect{};
    slot.Windowed = IsWindowed();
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
            if (IDamageSink* sink = static_cast<const TWinControl*>(c)->DamageSink()) return sink;
        }
    }
    return nullptr;
}

void TControl::Invalidate() {
    if (!Showing()) return;
    if (IDamageSink* sink = Sink()) sink->Damage(ClientBounds());
}

void TWinControl::InsertControl(TControl& child) {
    child.parent_ = this;
    child.indexInParent_ = children_.size();
    children_.push_back(&child);
    slots_.emplace_back();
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
