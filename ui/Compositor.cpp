#include "ui/Compositor.h"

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

// The part of a child that it paints opaquely, in client pixels.
TRect OpaquePart(const TControl& child, const TRect& childBounds) {
    return child.OpaqueRect().Offset(childBounds.Left, childBounds.Top);
}

// Whether a child's slot reaches into area, both in the parent's coordinates.
bool Overlaps(const TRect& slot, const TRect& area) {
    return slot.Left < area.Right && area.Left < slot.Right && slot.Top < area.Bottom &&
           area.Top < slot.Bottom;
}

// The children of a windowed control whose slots may reach into an area (local, in the
// control's coordinates): the few that its grid names, or all of them where it keeps none.
// Asked once for an area, then walked by every pass of the compositor over it.
class TChildrenIn {
public:
    TChildrenIn(const TWinControl& parent, const TRect& local)
        : parent_(parent), local_(local), indexed_(parent.ChildGrid().Indexed()),
          set_(indexed_ ? parent.ChildGrid().Candidates(local) : TChildGrid::TSet{}) {}
    const TWinControl& Parent() const { return parent_; }
    const TRect& Local() const { return local_; }

    // Calls f(i) for them upwards or downwards in creation order, while f returns true.
    template <class F> void ForEach(bool down, F&& f) const {
        if (indexed_) {
            if (down) {
                ForEachChildDown(set_, f);
            } else {
                ForEachChild(set_, f);
            }
            return;
        }
        const std::size_t n = parent_.ChildSlots().size();
        for (std::size_t k = 0; k < n; ++k) {
            if (!f(down ? n - 1 - k : k)) return;
        }
    }

private:
    const TWinControl& parent_;
    TRect local_;
    bool indexed_;
    TChildGrid::TSet set_;
};

// The topmost child that paints all of area opaquely hides everything beneath it there: the
// parent's face and the children below it in z-order (graphic children lie below all windowed
// ones). Its index, or -1. The cheap containment test on the slots comes first, so only the
// few children that could cover area are looked at more closely.
std::ptrdiff_t CoveringChild(const TChildrenIn& children, const TRect& bounds, const TRect& area,
                             bool windowed) {
    const TWinControl& parent = children.Parent();
    const std::span<const TChildSlot> slots = parent.ChildSlots();
    const TRect& local = children.Local();
    std::ptrdiff_t covering = -1;
    children.ForEach(true, [&](std::size_t i) {
        const TChildSlot& slot = slots[i];
        if (slot.Windowed != windowed || Intersect(slot.Bounds, local) != local) return true;
        const TControl& c = *parent.Controls()[i];
        if (Intersect(OpaquePart(c, ChildBounds(c, bounds)), area) != area) return true;
        covering = static_cast<std::ptrdiff_t>(i);
        return false;
    });
    return covering;
}

using TOmitted = std::span<const TControl* const>;

void PaintTree(TBitmap& frame, TControl& control, const TRect& bounds, const TRect& clip,
               TOmitted omitted);

// Paints the children of one kind (windowed or graphic) from index first on, in creation order.
void PaintChildren(TBitmap& frame, const TChildrenIn& children, std::ptrdiff_t first, bool windowed,
                   const TRect& bounds, const TRect& area, TOmitted omitted) {
    const TWinControl& parent = children.Parent();
    const std::span<const TChildSlot> slots = parent.ChildSlots();
    const TRect& local = children.Local();
    children.ForEach(false, [&](std::size_t i) {
        if (static_cast<std::ptrdiff_t>(i) < first || slots[i].Windowed != windowed ||
            !Overlaps(slots[i].Bounds, local))
            return true;
        TControl& child = *parent.Controls()[i];
        if (Shows(child)) PaintTree(frame, child, ChildBounds(child, bounds), area, omitted);
        return true;
    });
}

// Paints a showing control whose client rectangle is bounds, and its children, inside clip;
// an omitted graphic control draws nothing.
void PaintTree(TBitmap& frame, TControl& control, const TRect& bounds, const TRect& clip,
               TOmitted omitted) {
    const TRect area = Intersect(bounds, clip);
    if (area.Empty()) return;
    if (!control.IsWindowed()) {
        if (std::find(omitted.begin(), omitted.end(), &control) != omitted.end()) return;
        TCanvas canvas(frame, area, {bounds.Left, bounds.Top});
        control.Paint(canvas);
        return;
    }
    const auto& parent = static_cast<TWinControl&>(control);
    const TChildrenIn children(parent, area.Offset(-bounds.Left, -bounds.Top));
    const std::ptrdiff_t coveringWindowed = CoveringChild(children, bounds, area, true);
    if (coveringWindowed < 0) {
        const std::ptrdiff_t coveringGraphic = CoveringChild(children, bounds, area, false);
        if (coveringGraphic < 0) {
            TCanvas canvas(frame, area, {bounds.Left, bounds.Top});
            control.Paint(canvas);
        }
        PaintChildren(frame, children, std::max<std::ptrdiff_t>(coveringGraphic, 0), false, bounds,
                      area, omitted);
    }
    PaintChildren(frame, children, std::max<std::ptrdiff_t>(coveringWindowed, 0), true, bounds,
                  area, omitted);
}

bool Hit(const TControl& c, int x, int y) {
    return c.Visible() && c.ClientBounds().Contains(x, y);
}

} // namespace

void ComposeRect(TBitmap& frame, TControl& root, const TRect& rect) {
    if (Shows(root)) PaintTree(frame, root, root.ClientBounds(), Intersect(rect, frame.Rect()), {});
}

void ComposeRectWithout(TBitmap& target, TPoint origin, TControl& root, const TRect& rect,
                        std::span<const TControl* const> omitted) {
    // The whole tree moved by -origin lands on the target as it would on the frame.
    if (!Shows(root)) return;
    const TRect clip = Intersect(rect.Offset(-origin.X, -origin.Y), target.Rect());
    PaintTree(target, root, root.ClientBounds().Offset(-origin.X, -origin.Y), clip, omitted);
}

bool CoveredFromAbove(const TControl& control, const TRect& area,
                      std::span<const TControl* const> allowed) {
    const auto coversArea = [&](const TControl& c) {
        return std::find(allowed.begin(), allowed.end(), &c) == allowed.end() && c.Showing() &&
               !Intersect(c.ClientBounds(), area).Empty();
    };
    for (const TControl* c = &control; c->Parent() != nullptr; c = c->Parent()) {
        const auto& siblings = c->Parent()->Controls();
        const auto at = std::find(siblings.begin(), siblings.end(), c);
        // Later siblings of the same kind lie above, and windowed ones above all graphic ones.
        for (auto it = siblings.begin(); it != siblings.end(); ++it) {
            const bool windowed = (*it)->IsWindowed();
            const bool above = c->IsWindowed() ? windowed && it > at : windowed || it > at;
            if (above && coversArea(**it)) return true;
        }
    }
    return false;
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
