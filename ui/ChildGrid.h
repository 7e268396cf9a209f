// Which children of a windowed control lie under a rectangle, without asking each of them. The
// control's area is cut into square cells, and each cell holds a bit for every child whose
// rectangle reaches into it; a small rectangle meets a cell or two, whose bits name the few
// children worth a closer look. A child that moves (a strip of dashes, every tick) changes the
// bits of the cells it leaves and enters.
#pragma once

#include "ui/Geometry.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace ui {

class TChildGrid {
public:
    static constexpr int CellSize = 32;
    // A control with more children than this is not indexed: its children are then looked at
    // one by one.
    static constexpr std::size_t MaxChildren = 256;
    using TWord = std::uint64_t;
    static constexpr std::size_t Words = MaxChildren / 64;
    using TSet = std::array<TWord, Words>;

    // Empty cells for an area of width × height and this many children, which Move then places
    // (from an empty rectangle).
    void Build(int width, int height, std::size_t children);
    bool BuiltFor(int width, int height, std::size_t children) const {
        return built_ && width == width_ && height == height_ && children == children_;
    }
    bool Indexed() const { return built_ && children_ <= MaxChildren; }
    // Child `child` moved from one rectangle to another.
    void Move(std::size_t child, const TRect& from, const TRect& to);
    // The children whose rectangles may reach into r (in the area's coordinates): a superset,
    // to be checked against the rectangles themselves. Only when Indexed().
    TSet Candidates(const TRect& r) const;

private:
    TRect Cells(const TRect& r) const;
    TWord* Cell(int column, int row) {
        return cells_.data() + (static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                                static_cast<std::size_t>(column)) *
                                   Words;
    }
    const TWord* Cell(int column, int row) const {
        return const_cast<TChildGrid*>(this)->Cell(column, row);
    }
    void Mark(std::size_t child, const TRect& r, bool set);

    std::vector<TWord> cells_;
    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::size_t children_ = 0;
    bool built_ = false;
};

// Calls f(index) for every child in the set, from the lowest index up, while f returns true.
template <class F> void ForEachChild(const TChildGrid::TSet& set, F&& f) {
    for (std::size_t w = 0; w < set.size(); ++w) {
        for (TChildGrid::TWord bits = set[w]; bits != 0; bits &= bits - 1) {
            if (!f(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)))) return;
        }
    }
}

// The same from the highest index down.
template <class F> void ForEachChildDown(const TChildGrid::TSet& set, F&& f) {
    for (std::size_t w = set.size(); w-- > 0;) {
        for (TChildGrid::TWord bits = set[w]; bits != 0;) {
            const int top = 63 - std::countl_zero(bits);
            bits &= ~(TChildGrid::TWord{1} << top);
            if (!f(w * 64 + static_cast<std::size_t>(top))) return;
        }
    }
}

} // namespace ui
