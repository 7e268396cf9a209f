// The screen area waiting to be redrawn: a short list of rectangles in a fixed array, so that
// marking damage never allocates. Overlapping or adjacent rectangles are merged when that
// costs little area; when the list is full the new rectangle joins the one it grows least.
#pragma once

#include "ui/Geometry.h"

#include <array>
#include <cstddef>
#include <span>

namespace ui {

class TDamageRegion {
public:
    static constexpr std::size_t Capacity = 48;

    void Add(const TRect& r);
    void Clear() { count_ = 0; }
    bool Empty() const { return count_ == 0; }
    std::span<const TRect> Rects() const { return {rects_.data(), count_}; }
    TRect Bounds() const;

private:
    std::array<TRect, Capacity> rects_{};
    std::size_t count_ = 0;
};

} // namespace ui
