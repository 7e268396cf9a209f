#include "ui/FrameScroll.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace ui {
namespace {

// Moves count pixels from row + dx to row. The library's move copies in the widest blocks the
// processor has; on the plots' pieces of rows it beats a loop of our own over blocks of eight
// pixels, most of all on the long pieces of a circuit that switches often.
void MoveLeft(TColor* row, int dx, int count) {
    std::memmove(row, row + dx, static_cast<std::size_t>(count) * sizeof(TColor));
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
    std::sort(repairs_.begin(), repairs_.end(), [](const TRepair& a, const TRepair& b) {
        return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
    });
    top_ = held.Top;
    rowStart_.assign(static_cast<std::size_t>(held.Height()) + 1, 0);
    for (const TRepair& r : repairs_)
        ++rowStart_[static_cast<std::size_t>(r.Y - top_) + 1];
    for (std::size_t i = 1; i < rowStart_.size(); ++i)
        rowStart_[i] += rowStart_[i - 1];
    dx_ = dx;
    ink_ = ink;
    learned_ = true;
    return true;
}

void TFrameScroll::Apply(TBitmap& frame, std::span<const TRect> areas) const {
    assert(learned_ && "a scroll applied before its background was learned");
    for (const TRect& area : areas) {
        const int count = area.Width() - dx_;
        for (int y = area.Top; y < area.Bottom; ++y) {
            TColor* const row = frame.Row(y);
            MoveLeft(row + area.Left, dx_, count);
            // A place that does not hold the ink now shows the background carried from dx
            // further right: its own is right there.
            const auto from = rowStart_.begin() + (y - top_);
            for (auto r = repairs_.begin() + *from, end = repairs_.begin() + from[1]; r != end;
                 ++r) {
                if (r->X < area.Left || r->X >= area.Left + count) continue;
                if (row[r->X] != ink_) row[r->X] = r->Background;
            }
        }
    }
}

} // namespace ui
