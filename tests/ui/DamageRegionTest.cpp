// The damage region and the list of changes never lose an area: whatever is added stays
// covered, also once the fixed list is full.
#include "ui/DamageRegion.h"
#include "ui/Form.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ui::TDamageRegion;
using ui::TRect;

template <class TList> bool Covered(const TList& list, int x, int y) {
    for (const TRect& r : list.Rects()) {
        if (r.Contains(x, y)) return true;
    }
    return false;
}

// Far more small, scattered rectangles than the list holds, as a tick of strips gives.
template <class TList> void ExpectEveryAddedPixelCovered(TList& list, int count) {
    std::vector<TRect> added;
    for (int i = 0; i < count; ++i) {
        const TRect r = TRect::FromBounds((i * 37) % 600, (i * 53) % 620, 2 + i % 5, 3 + i % 7);
        list.Add(r);
        added.push_back(r);
    }
    EXPECT_LE(list.Rects().size(), TList::Capacity);
    for (const TRect& r : added) {
        for (int y = r.Top; y < r.Bottom; ++y) {
            for (int x = r.Left; x < r.Right; ++x)
                ASSERT_TRUE(Covered(list, x, y)) << x << "," << y;
        }
    }
}

TEST(DamageRegion, EveryAddedPixelStaysCovered) {
    TDamageRegion region;
    ExpectEveryAddedPixelCovered(region, 200);
    ui::TChangeList changes(ui::TForm::ChangeSlack);
    ExpectEveryAddedPixelCovered(changes, static_cast<int>(ui::TChangeList::Capacity) + 300);
}

// The list of changes joins a rectangle only to one of the last few added, so that its adds
// stay cheap however long it grows.
TEST(ChangeList, JoinsOnlyRecentNeighbours) {
    ui::TChangeList changes(128);
    changes.Add(TRect::FromBounds(0, 0, 10, 2));
    changes.Add(TRect::FromBounds(0, 2, 10, 2)); // touching below the last one: joined
    ASSERT_EQ(changes.Rects().size(), 1u);
    EXPECT_EQ(changes.Rects()[0], TRect::FromBounds(0, 0, 10, 4));
    for (int i = 0; i < static_cast<int>(ui::TChangeList::LookBack); ++i)
        changes.Add(TRect::FromBounds(100 + 40 * i, 300, 4, 4));
    changes.Add(TRect::FromBounds(0, 4, 10, 2)); // touches the first, which is too far back
    EXPECT_EQ(changes.Rects().size(), 2 + ui::TChangeList::LookBack);
    changes.Add(TRect::FromBounds(0, 6, 10, 2)); // touches the last one
    EXPECT_EQ(changes.Rects().size(), 2 + ui::TChangeList::LookBack);
    EXPECT_EQ(changes.Rects().back(), TRect::FromBounds(0, 4, 10, 4));
    EXPECT_EQ(changes.Bounds(), (TRect{0, 0, 224, 304}));
    changes.Clear();
    EXPECT_TRUE(changes.Empty());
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
