#include "ui/Compositor.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ui {
namespace {

bool Shows(const TControl& c) {
    return c.Visible() && c.Width() > 0 && c.Height() > 0;
}

// Every windowed control (form, panel, spin control) paints its whole rectangle, so the
// topmost windowed child that covers all of area hides everything beneath it there: the
// parent's face, its graphic children and the windowed children below. Its index, or -1.
std::ptrdiff_t CoveringChild(const std::vector<TControl*>& children, const TRect& area) {
    for (auto i = static_cast<std::ptrdiff_t>(children.size()) - 1; i >= 0; --i) {
        const TControl& c = *children[static_cast<std::size_t>(i)];
        if (!c.IsWindowed() || !Shows(c)) continue;
        if (Intersect(c.ClientBounds(), area) == area) return i;
    }
    return -1;
}

void PaintTree(TBitmap& frame, TControl& control, const TRect& clip) {
    if (!Shows(control)) return;
    const TRect bounds = control.ClientBounds();
    const TRect area = Intersect(bounds, clip);
    if (area.Empty()) return;
    if (!control.IsWindowed()) {
        TCanvas canvas(frame, area, {bounds.Left, bounds.Top});
        control.Paint(canvas);
        return;
    }
    const auto& children = static_cast<TWinControl&>(control).Controls();
    const std::ptrdiff_t covering = CoveringChild(children, area);
    if (covering < 0) {
        TCanvas canvas(frame, area, {bounds.Left, bounds.Top});
        control.Paint(canvas);
        for (TControl* child : children) {
            if (!child->IsWindowed()) PaintTree(frame, *child, area);
        }
    }
    for (std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(covering, 0));
         i < children.size(); ++i) {
        if (children[i]->IsWindowed()) PaintTree(frame, *children[i], area);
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
