#include "ui/Compositor.h"

namespace ui {
namespace {

void PaintTree(TBitmap& frame, TControl& control, const TRect& clip) {
    if (!control.Visible() || control.Width() <= 0 || control.Height() <= 0) return;
    const TRect bounds = control.ClientBounds();
    const TRect area = Intersect(bounds, clip);
    if (area.Empty()) return;
    TCanvas canvas(frame, area, {bounds.Left, bounds.Top});
    control.Paint(canvas);
    if (!control.IsWindowed()) return;
    const auto& children = static_cast<TWinControl&>(control).Controls();
    for (TControl* child : children) {
        if (!child->IsWindowed()) PaintTree(frame, *child, area);
    }
    for (TControl* child : children) {
        if (child->IsWindowed()) PaintTree(frame, *child, area);
    }
}

bool Hit(const TControl& c, int x, int y) {
    return c.Visible() && c.ClientBounds().Contains(x, y);
}

} // namespace

void ComposeRect(TBitmap& frame, TControl& root, const TRect& rect) {
    PaintTree(frame, root, Intersect(rect, frame.Rect()));
}

TControl* ControlAt(TControl& root, int x, int y) {
    if (!Hit(root, x, y)) return nullptr;
    if (!root.IsWindowed()) return &root;
    const auto& children = static_cast<TWinControl&>(root).Controls();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->IsWindowed() && Hit(**it, x, y)) return ControlAt(**it, x, y);
    }
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->IsWindowed() && Hit(**it, x, y)) return *it;
    }
    return &root;
}

} // namespace ui
