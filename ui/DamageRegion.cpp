#include "ui/DamageRegion.h"

namespace ui {

void TDamageRegion::Add(const TRect& r) {
    if (r.Empty()) return;
    for (std::size_t i = 0; i < count_; ++i) {
        const TRect u = Union(rects_[i], r);
        const long long waste =
            u.Area() - rects_[i].Area() - r.Area() + Intersect(rects_[i], r).Area();
        if (waste <= slack_) {
            rects_[i] = u;
            return;
        }
    }
    if (count_ < Capacity) {
        rects_[count_++] = r;
        return;
    }
    std::size_t best = 0;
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

TRect TDamageRegion::Bounds() const {
    TRect b{};
    for (std::size_t i = 0; i < count_; ++i)
        b = Union(b, rects_[i]);
    return b;
}

} // namespace ui
