// Integer points and rectangles in pixels. A rectangle's Right and Bottom are exclusive.
#pragma once

#include <algorithm>

namespace ui {

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static constexpr TRect FromBounds(int left, int top, int width, int height) {
        return {left, top, left + width, top + height};
    }
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    // Edges that cross count as empty too, not just equal ones; Intersect relies on this to
    // recognise rectangles that do not meet.
    constexpr bool Empty() const { return Right <= Left || Bottom <= Top; }
    // The empty test comes first because a width and a height both negative would multiply to a
    // positive area; widening before the product keeps large sizes from overflowing int.
    constexpr long long Area() const {
        return Empty() ? 0 : static_cast<long long>(Width()) * Height();
    }
    constexpr bool Contains(int x, int y) const {
        return x >= Left && x < Right && y >= Top && y < Bottom;
    }
    constexpr TRect Offset(int dx, int dy) const {
        return {Left + dx, Top + dy, Right + dx, Bottom + dy};
    }
    constexpr bool operator==(const TRect&) const = default;
};

constexpr TRect Intersect(const TRect& a, const TRect& b) {
    // Where the two lie apart the edges cross: columns 0 to 4 and 6 to 9 give Left 6 and Right 4,
    // returned as the all-zero rectangle, so empty results compare equal.
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
    return r.Empty() ? TRect{} : r;
}

// The bounding box of both; an empty rectangle adds nothing.
constexpr TRect Union(const TRect& a, const TRect& b) {
    if (a.Empty()) return b.Empty() ? TRect{} : b;
    if (b.Empty()) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

} // namespace ui
