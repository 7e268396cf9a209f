#include "ui/Compositor.h"

#include "ui/Image.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ui {
namespace {

bool Shows(const TControl& c) {
    return c.Visible() && c.Width() > 0 && c.Height() > 0;
}

// A child's rectangle in client pixels, from its parent's.
TRect ChildBounds(const TControl& child, const TRect& parentBounds) {
    return child.BoundsRect().Offset(parentBounds.Left, parentBounds.Top);
}

// The part of a child that it paints opaquely: a windowed control (form, panel, spin control)
// paints its whole rectangle; an opaque picture the part of its rectangle that its bitmap
// reaches; anything else nothing that can be relied on.
TRect OpaquePart(const TControl& child, const TRect& childBounds) {
    if (child.IsWindowed()) return childBounds;
    const auto* image = dynamic_cast<const TImage*>(&child);
    if (image == nullptr || image->Transparent() || !image->Picture()) return {};
    const TBitmap& picture = *image->Picture();
    return TRect::FromBounds(childBounds.Left, childBounds.Top,
                             std::min(childBounds.Width(), picture.Width()),
                             std::min(childBounds.Height(), picture.Height()));
}

// The topmost child that paints all of area opaquely hides everything beneath it there: the
// parent's face and the children below it in z-order (graphic children lie below all windowed
// ones). Its index, or -1. The cheap containment test comes first, so only the few children
// that could cover area are looked at more closely.
std::ptrdiff_t CoveringChild(const std::vector<TControl*>& children, const TRect& bounds,
                             const TRect& area, bool windowed) {
    for (auto i = static_cast<std::ptrdiff_t>(children.size()) - 1; i >= 0; --i) {
        const TControl& c = *children[static_cast<std::size_t>(i)];
        if (!Shows(c) || c.IsWindowed() != windowed) continue;
        const TRect childBounds = ChildBounds(c, bounds);
        if (Intersect(childBounds, area) != area) continue;
        if (Intersect(OpaquePart(c, childBounds), area) == area) return i;
    }
    return -1;
}

void PaintTree(TBitmap& frame, TControl& control, const TRect& bounds, const TRect& clip);

// Paints the children of one kind (windowed or graphic) from index first on, in creation order.
void PaintChildren(TBitmap& frame, const std::vector<TControl*>& children, std::ptrdiff_t first,
                   bool windowed, const TRect& bounds, const TRect& area) {
    for (auto i = static_cast<std::size_t>(first); i < children.size(); ++i) {
        TControl& child = *children[i];
        if (Shows(child) && child.IsWindowed() == windowed) {
            PaintTree(frame, child, ChildBounds(child, bounds), area);
        }
    }
}

// Paints a showing control whose client rectangle is bounds, and its children, inside clip.
void PaintTree(TBitmap& frame, TControl& control, const TRect& bounds, const TRect& clip) {
    const TRect area = Intersect(bounds, clip);
    if (area.Empty()) return;
    if (!control.IsWindowed()) {
        TCanvas canvas(frame, area, {bounds.Left, bounds.Top});
        control.Paint(canvas);
        return;
    }
    const auto& children = static_cast<TWinControl&>(control).Controls();
    const std::ptrdiff_t coveringWindowed = CoveringChild(children, bounds, area, true);
    if (coveringWindowed < 0) {
        const std::ptrdiff_t coveringGraphic = CoveringChild(children, bounds, area, false);
        if (coveringGraphic < 0) {
            TCanvas canvas(frame, area, {bounds.Left, bounds.Top});
            control.Paint(canvas);
        }
        PaintChildren(frame, children, std::max<std::ptrdiff_t>(coveringGraphic, 0), false, bounds,
                      area);
    }
    PaintChildren(frame, children, std::max<std::ptrdiff_t>(coveringWindowed, 0), true, bounds,
                  area);
}

bool Hit(const TControl& c, int x, int y) {
    return c.Visible() && c.ClientBounds().Contains(x, y);
}

} // namespace

void ComposeRect(TBitmap& frame, TControl& root, const TRect& rect) {
    if (Shows(root)) PaintTree(frame, root, root.ClientBounds(), Intersect(rect, frame.Rect()));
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
