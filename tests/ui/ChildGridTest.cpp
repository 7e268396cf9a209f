// The grid that names the children under a rectangle must never miss one: a child it leaves
// out is a child the compositor does not paint. It may name more, which the compositor checks.
#include "ui/ChildGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

using ui::TChildGrid;
using ui::TRect;

constexpr int Width = 200, Height = 100;

std::vector<std::size_t> Named(const TChildGrid& grid, const TRect& r) {
    std::vector<std::size_t> named;
    ui::ForEachChild(grid.Candidates(r), [&](std::size_t i) {
        named.push_back(i);
        return true;
    });
    return named;
}

bool Names(const TChildGrid& grid, const TRect& r, std::size_t child) {
    const auto named = Named(grid, r);
    return std::find(named.begin(), named.end(), child) != named.end();
}

// Every child whose rectangle meets a query is named, for queries over the whole area in steps
// that cross the cell borders; children on cell borders, over several cells, reaching outside
// the area, and hidden (empty).
TEST(ChildGrid, NamesEveryChildUnderARectangle) {
    const std::vector<TRect> children = {
        {0, 0, 1, 1},      {31, 31, 33, 33},  {10, 40, 190, 44},
        {-20, 90, 5, 130}, {150, 0, 400, 10}, {}, // hidden
        {64, 64, 96, 96},
    };
    TChildGrid grid;
    grid.Build(Width, Height, children.size());
    for (std::size_t i = 0; i < children.size(); ++i)
        grid.Move(i, {}, children[i]);
    ASSERT_TRUE(grid.Indexed());
    for (int y = -8; y < Height + 8; y += 7) {
        for (int x = -8; x < Width + 8; x += 11) {
            for (const TRect& q : {TRect{x, y, x + 1, y + 1}, TRect{x, y, x + 40, y + 9}}) {
                for (std::size_t i = 0; i < children.size(); ++i) {
                    if (ui::Intersect(ui::Intersect(children[i], q), {0, 0, Width, Height}).Empty())
                        continue;
                    EXPECT_TRUE(Names(grid, q, i))
                        << "child " << i << " missed under " << q.Left << "," << q.Top;
                }
            }
        }
    }
    EXPECT_FALSE(Names(grid, {0, 0, Width, Height}, 5)) << "a hidden child is named";
}

TEST(ChildGrid, AMovedChildIsNamedWhereItIsNow) {
    TChildGrid grid;
    grid.Build(Width, Height, 2);
    grid.Move(0, {}, {0, 0, 20, 20});
    grid.Move(1, {}, {10, 10, 30, 30}); // shares cells with child 0
    grid.Move(0, {0, 0, 20, 20}, {120, 60, 140, 80});
    EXPECT_FALSE(Names(grid, {0, 0, 5, 5}, 0));
    EXPECT_TRUE(Names(grid, {125, 65, 126, 66}, 0));
    EXPECT_TRUE(Names(grid, {12, 12, 13, 13}, 1)) << "moving one child cleared another's cell";
    grid.Move(1, {10, 10, 30, 30}, {}); // hidden
    EXPECT_TRUE(Named(grid, {0, 0, 60, 30}).empty());
}

// Named from the highest index down, as the compositor looks for the topmost covering child.
TEST(ChildGrid, WalksDownFromTheTopmostChild) {
    TChildGrid grid;
    grid.Build(Width, Height, 130);
    for (std::size_t i : {3u, 64u, 129u})
        grid.Move(i, {}, {0, 0, 10, 10});
    std::vector<std::size_t> down;
    ui::ForEachChildDown(grid.Candidates({0, 0, 1, 1}), [&](std::size_t i) {
        down.push_back(i);
        return true;
    });
    EXPECT_EQ(down, (std::vector<std::size_t>{129, 64, 3}));
}

TEST(ChildGrid, TooManyChildrenAreNotIndexed) {
    TChildGrid grid;
    grid.Build(Width, Height, TChildGrid::MaxChildren + 1);
    EXPECT_FALSE(grid.Indexed());
}

} // namespace
