// An area of the screen as a short list of rectangles in a fixed array, so that adding to it
// never allocates: the area waiting to be redrawn, or the area redrawn that goes to the screen.
// A new rectangle joins one in the list when their bounding box wastes at most a slack of
// pixels, which is worth less than handling one more rectangle; when the list is full it joins
// the one it grows least.
#pragma once

#include "ui/Geometry.h"

#include <array>
#include <cstddef>
#include <span>

namespace ui {

// The rectangles spanned by a list of them.
TRect BoundsOf(std::span<const TRect> rects);

// What both lists below keep: up to N rectangles in a fixed array, and the slack of pixels a
// join may waste; each list has its own way of adding.
template <std::size_t N> class TRectList {
public:
    static constexpr std::size_t Capacity = N;

    void Clear() { count_ = 0; }
    bool Empty() const { return count_ == 0; }
    std::span<const TRect> Rects() const { return {rects_.data(), count_}; }
    TRect Bounds() const { return BoundsOf(Rects()); }

protected:
    explicit TRectList(long long slack) : slack_(slack) {}

    std::array<TRect, N> rects_{};
    std::size_t count_ = 0;
    long long slack_;
};

class TDamageRegion : public TRectList<48> {
public:
    static constexpr long long DefaultSlack = 64;

    explicit TDamageRegion(long long slack = DefaultSlack) : TRectList(slack) {}

    void Add(const TRect& r);
};

// The rectangles of the frame that one event changed, for the screen. A tick changes many small
// pieces far apart (the marching strips, the moved plots' lines word by word, their ends), so
// the list is long, in a fixed array so that adding never allocates; a rectangle joins one of
// the last few added, which come from the same piece of the frame, where their bounding box
// wastes at most a slack of pixels. Rectangles may overlap. When the list is full the last one
// grows.
class TChangeList : public TRectList<1024> {
public:
    static constexpr std::size_t LookBack = 4;

    explicit TChangeList(long long slack) : TRectList(slack) {}

    void Add(const TRect& r);
};

} // namespace ui
