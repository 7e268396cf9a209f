/*
 * Turns rectangles into ranges of cells and keeps one bit per child in each cell that its
 * rectangle reaches. Build comes first and leaves every bit clear; Move then carries a child's bit
 * from its old cells to its new ones. Candidates merges the bits of the cells under a rectangle
 * into one set.
 */
#include "ui/ChildGrid.h"

#include <algorithm>

namespace ui {

void TChildGrid::Build(int width, int height, std::size_t children) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    children_ = children;
    // Rounded up, so a width of 33 gives two columns; an empty area still gets one cell.
    columns_ = std::max((width_ + CellSize - 1) / CellSize, 1);
    rows_ = std::max((height_ + CellSize - 1) / CellSize, 1);
    cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) * Words, 0);
    built_ = true;
}

// The cells that r reaches, as columns and rows; empty when it lies outside the area.
TRect TChildGrid::Cells(const TRect& r) const {
    const TRect inside = Intersect(r, {0, 0, width_, height_});
    if (inside.Empty()) return {};
    // The ends are exclusive: a Right of 32 stops after column 0, one of 33 takes in column 1 too.
    return {inside.Left / CellSize, inside.Top / CellSize, (inside.Right - 1) / CellSize + 1,
            (inside.Bottom - 1) / CellSize + 1};
}

void TChildGrid::Mark(std::size_t child, const TRect& r, bool set) {
    const TRect cells = Cells(r);
    const std::size_t word = child / 64;
    const TWord bit = TWord{1} << (child % 64);
    for (int row = cells.Top; row < cells.Bottom; ++row) {
        for (int column = cells.Left; column < cells.Right; ++column) {
            TWord& w = Cell(column, row)[word];
            w = set ? w | bit : w & ~bit;
        }
    }
}

void TChildGrid::Move(std::size_t child, const TRect& from, const TRect& to) {
    if (!Indexed() || child >= children_) return;
    // Clearing comes first because the rectangles may share cells, whose bits must end up set.
    Mark(child, from, false);
    Mark(child, to, true);
}

TChildGrid::TSet TChildGrid::Candidates(const TRect& r) const {
    TSet set{};
    const TRect cells = Cells(r);
    for (int row = cells.Top; row < cells.Bottom; ++row) {
        for (int column = cells.Left; column < cells.Right; ++column) {
            const TWord* const cell = Cell(column, row);
            for (std::size_t w = 0; w < Words; ++w)
                set[w] |= cell[w];
        }
    }
    return set;
}

} // namespace ui
