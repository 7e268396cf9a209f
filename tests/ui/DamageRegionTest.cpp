// The damage region never loses an area: whatever is added stays covered, also once the fixed
// list is full.
#include "ui/DamageRegion.h"

#include <gtest/gtest.h>

namespace {

using ui::TDamageRegion;
using ui::TRect;

bool Covered(const TDamageRegion& region, int x, int y) {
    for (const TRect& r : region.Rects()) {
        if (r.Contains(x, y)) return true;
    }
    return false;
}

TEST(DamageRegion, EveryAddedPixelStaysCovered) {
    TDamageRegion region;
    std::vector<TRect> added;
    // Far more small, scattered rectangles than the list holds, as a tick of strips gives.
    for (int i = 0; i < 200; ++i) {
        const TRect r = TRect::FromBounds((i * 37) % 600, (i * 53) % 620, 2 + i % 5, 3 + i % 7);
        region.Add(r);
        added.push_back(r);
    }
    EXPECT_LE(region.Rects().size(), TDamageRegion::Capacity);
    for (const TRect& r : added) {
        for (int y = r.Top; y < r.Bottom; ++y) {
            for (int x = r.Left; x < r.Right; ++x)
                ASSERT_TRUE(Covered(region, x, y));
        }
    }
}

TEST(DamageRegion, MergesNeighboursButKeepsDistantAreasApart) {
    TDamageRegion region;
    region.Add(TRect::FromBounds(0, 0, 10, 2));
    region.Add(TRect::FromBounds(0, 2, 10, 2)); // touching below: one rectangle
    region.Add(TRect::FromBounds(500, 500, 10, 10));
    ASSERT_EQ(region.Rects().size(), 2u);
    EXPECT_EQ(region.Rects()[0], TRect::FromBounds(0, 0, 10, 4));
    EXPECT_EQ(region.Bounds(), (TRect{0, 0, 510, 510}));
    region.Add({});
    EXPECT_EQ(region.Rects().size(), 2u);
    region.Clear();
    EXPECT_TRUE(region.Empty());
}

} // namespace
