#include "ui/FrameScroll.h"

#include <cassert>
#include <cstring>

namespace ui {
namespace {

// Moves count pixels from row + dx to row. The pieces are short and many, so they are moved in
// blocks that the compiler keeps in registers rather than by a call each; going from left to
// right, a block is read before the block before it is written over it.
void MoveLeft(TColor* row, int dx, int count) {
    constexpr int Block = 8;
    int i = 0;
    for (; i + Block <= count; i += Block) {
        TColor block[Block];
        std::memcpy(block, row + i + dx, sizeof block);
        std::memcpy(row + i, block, sizeof block);
    }
    for (; i < count; ++i)
        row[i] = row[i + dx];
}

} // namespace

TFrameScroll::TFrameScroll() {
    // Reserved once, so that learning again later (after an expose) allocates nothing.
    repairs_.reserve(Capacity);
}

void TFrameScroll::Forget() {
    repairs_.clear();
    learned_ = false;
}

bool TFrameScroll::Learn(const TBitmap& background, TPoint origin, std::span<const TRect> bands,
                         int dx, TColor ink) {
    Forget();
    assert(dx > 0 && "a scroll moves its drawing to the left");
    const TRect held = background.Rect().Offset(origin.X, origin.Y);
    for (const TRect& band : bands) {
        if (Intersect(band, held) != band || band.Width() <= dx) return false;
        for (int y = band.Top; y < band.Bottom; ++y) {
            const TColor* row = background.Row(y - origin.Y);
            // The last dx columns are composed anew by the caller; the move brings the pixel
            // dx further right into every other column.
            for (int x = band.Left; x < band.Right - dx; ++x) {
                const TColor own = row[x - origin.X], moved = row[x - origin.X + dx];
                if (moved == own) continue;
                if (moved == ink || repairs_.size() == Capacity) {
                    Forget();
                    return false;
                }
                repairs_.push_back({x, y, own});
            }
        }
    }
    dx_ = dx;
    ink_ = ink;
    learned_ = true;
    return true;
}

void TFrameScroll::Apply(TBitmap& frame, std::span<const TRect> areas) const {
    assert(learned_ && "a scroll applied before its background was learned");
    for (const TRect& area : areas) {
        const int count = area.Width() - dx_;
        for (int y = area.Top; y < area.Bottom; ++y)
            MoveLeft(frame.Row(y) + area.Left, dx_, count);
    }
    // A place that does not hold the ink now shows the background carried from dx further
    // right, or its own where its row was not moved: either way its own background is right.
    for (const TRepair& r : repairs_) {
        TColor& pixel = frame.Row(r.Y)[r.X];
        if (pixel != ink_) pixel = r.Background;
    }
}

} // namespace ui
