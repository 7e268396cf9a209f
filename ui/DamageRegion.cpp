/*
 * Both lists take in a rectangle by the same measure: the pixels a joined bounding box would hold
 * beyond the two rectangles. The damage list tries all its entries and takes the first that fits
 * the slack, while the change list tries just its newest few. Neither refuses a rectangle when
 * full; an entry grows instead, so coverage is kept at the cost of extra pixels.
 */
#include "ui/DamageRegion.h"

#include <algorithm>

namespace ui {

namespace {

// The pixels that the bounding box of two rectangles, neither empty, holds beyond them both.
// Written without the empty cases of Union and Intersect, as this runs for every rectangle of
// the list on every rectangle added.
long long Waste(const TRect& a, const TRect& b, long long areaB) {
    const long long unionArea =
        static_cast<long long>(std::max(a.Right, b.Right) - std::min(a.Left, b.Left)) *
        (std::max(a.Bottom, b.Bottom) - std::min(a.Top, b.Top));
    const long long common =
        static_cast<long long>(std::max(0, std::min(a.Right, b.Right) - std::max(a.Left, b.Left))) *
        std::max(0, std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top));
    // Two 10 x 10 squares side by side with a gap of 2 give 220 - 100 - 100 + 0 = 20; the overlap
    // is added back because both areas counted it.
    return unionArea - static_cast<long long>(a.Width()) * a.Height() - areaB + common;
}

} // namespace

TRect BoundsOf(std::span<const TRect> rects) {
    TRect b{};
    for (const TRect& r : rects)
        b = Union(b, r);
    return b;
}

void TDamageRegion::Add(const TRect& r) {
    if (r.Empty()) return;
    const long long area = static_cast<long long>(r.Width()) * r.Height();
    for (std::size_t i = 0; i < count_; ++i) {
        if (Waste(rects_[i], r, area) <= slack_) {
            rects_[i] = Union(rects_[i], r);
            return;
        }
    }
    if (count_ < Capacity) {
        rects_[count_++] = r;
        return;
    }
    std::size_t best = 0;
    // Growth is not negative, so -1 means that no entry has been measured yet.
    long long bestGrowth = -1;
    for (std::size_t i = 0; i < count_; ++i) {
        const long long growth = Union(rects_[i], r).Area() - rects_[i].Area();
        if (bestGrowth < 0 || growth < bestGrowth) {
            best = i;
            bestGrowth = growth;
        }
    }
    rects_[best] = Union(rects_[best], r);
}

void TChangeList::Add(const TRect& r) {
    if (r.Empty()) return;
    const long long area = static_cast<long long>(r.Width()) * r.Height();
    // With count_ at 10 this visits i = 10 to 7; adding LookBack rather than subtracting it keeps
    // the unsigned arithmetic from wrapping in a short list.
    for (std::size_t i = count_; i > 0 && i + LookBack > count_; --i) {
        if (Waste(rects_[i - 1], r, area) <= slack_) {
            rects_[i - 1] = Union(rects_[i - 1], r);
            return;
        }
    }
    if (count_ < Capacity) {
        rects_[count_++] = r;
    } else {
        rects_[count_ - 1] = Union(rects_[count_ - 1], r);
    }
}

} // namespace ui
