#include "ui/FrameScroll.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

namespace ui {
namespace {

// Where the background shows the ink, the frame cannot tell whether the drawing covers it.
bool ShowsInk(const TBitmap& background, TPoint origin, const TRect& band, TColor ink) {
    for (int y = band.Top; y < band.Bottom; ++y) {
        const TColor* const row = background.Row(y - origin.Y) - origin.X;
        if (std::find(row + band.Left, row + band.Right, ink) != row + band.Right) return true;
    }
    return false;
}

// Where the changes of a row's word lie within this many columns they are written pixel by
// pixel; wider, the pixels are moved in one copy and repaired.
constexpr int FewColumns = 8;

// Rows written in a word's columns further apart than this go to the screen in rectangles of
// their own.
constexpr int RowGap = 2;

// Neighbouring rectangles written join while their bounding box holds at most this many pixels
// beyond them.
constexpr long long JoinSlack = 1024;

} // namespace

void TFrameScroll::Reserve(int width, int height) {
    const auto words = static_cast<std::size_t>((width + WordBits - 1) / WordBits);
    // Bands side by side share a row, each with a word begun at its left edge.
    masks_.reserve((words + MaxBands) * static_cast<std::size_t>(height));
    repairs_.reserve(masks_.capacity());
    marks_.reserve(masks_.capacity());
    plain_.reserve(static_cast<std::size_t>(height));
    inked_.reserve(static_cast<std::size_t>(height));
    bands_.reserve(MaxBands);
    written_.reserve(words);
    changed_.reserve(4 * words * MaxBands);
}

bool TFrameScroll::Learn(const TBitmap& frame, const TBitmap& background, TPoint origin,
                         std::span<const TRect> bands, int dx, TColor ink) {
    Forget();
    if (bands.size() > MaxBands || dx <= 0 || dx >= WordBits) return false;
    const TRect held = background.Rect().Offset(origin.X, origin.Y);
    bands_.clear();
    masks_.clear();
    std::size_t rows = 0;
    std::size_t widest = 0;
    for (const TRect& band : bands) {
        if (Intersect(band, held) != band || Intersect(band, frame.Rect()) != band ||
            band.Width() <= dx || ShowsInk(background, origin, band, ink))
            return false;
        const int words = (band.Width() + WordBits - 1) / WordBits;
        if (words > WordBits) return false;
        bands_.push_back({band, words, masks_.size(), rows});
        rows += static_cast<std::size_t>(band.Height());
        masks_.resize(masks_.size() +
                      static_cast<std::size_t>(band.Height()) * static_cast<std::size_t>(words));
        widest = std::max(widest, static_cast<std::size_t>(words));
    }
    written_.resize(widest);
    background_ = &background;
    origin_ = origin;
    dx_ = dx;
    ink_ = ink;
    repairs_.assign(masks_.size(), 0);
    marks_.assign(masks_.size(), 0);
    plain_.assign(rows, 0);
    inked_.assign(rows, 0);
    for (const TBand& band : bands_) {
        Sample(frame, band.Rect);
        LearnBackground(band);
    }
    learned_ = true;
    return true;
}

// The places where the background differs from its own pixel dx further right, which a move
// of the frame's pixels would carry along; the colour of each row's first pixel, and where the
// row differs from it.
void TFrameScroll::LearnBackground(const TBand& band) {
    for (int y = band.Rect.Top; y < band.Rect.Bottom; ++y) {
        const TColor* const under = background_->Row(y - origin_.Y) - origin_.X + band.Rect.Left;
        const auto at = static_cast<std::size_t>(Repairs(band, y) - repairs_.data());
        TWord* const repairs = repairs_.data() + at;
        TWord* const marks = marks_.data() + at;
        const TColor plain = under[0];
        plain_[band.FirstRow + static_cast<std::size_t>(y - band.Rect.Top)] = plain;
        for (int x = 0; x < band.Rect.Width(); ++x) {
            const TWord one = TWord{1} << (x % WordBits);
            if (x + dx_ < band.Rect.Width() && under[x] != under[x + dx_])
                repairs[x / WordBits] |= one;
            if (under[x] != plain) marks[x / WordBits] |= one;
        }
    }
}

// A pixel belongs to the drawing where the frame shows the ink, which the background never does.
// Each word's bits for the area are gathered first and written once.
void TFrameScroll::Sample(const TBitmap& frame, const TRect& r) {
    for (const TBand& band : bands_) {
        const TRect area = Intersect(r, band.Rect);
        for (int y = area.Top; y < area.Bottom; ++y) {
            const TColor* const shown = frame.Row(y) + band.Rect.Left;
            TWord* const mask = Row(band, y);
            for (int x = area.Left - band.Rect.Left; x < area.Right - band.Rect.Left;) {
                const int first = x / WordBits * WordBits;
                const int end = std::min(first + WordBits, area.Right - band.Rect.Left);
                TWord ink = 0, taken = 0;
                for (; x < end; ++x) {
                    const TWord one = TWord{1} << (x - first);
                    taken |= one;
                    ink |= shown[x] == ink_ ? one : 0;
                }
                TWord& w = mask[first / WordBits];
                w = (w & ~taken) | ink;
                TWord& inked = inked_[band.FirstRow + static_cast<std::size_t>(y - band.Rect.Top)];
                const TWord word = TWord{1} << (first / WordBits);
                inked = w != 0 ? inked | word : inked & ~word;
            }
        }
    }
}

void TFrameScroll::MarkRowsWithInk(const TRect& r, std::span<std::uint8_t> rows, int top) const {
    for (const TBand& band : bands_) {
        const TRect area = Intersect(r, band.Rect);
        if (area.Empty()) continue;
        const int left = area.Left - band.Rect.Left, right = area.Right - band.Rect.Left;
        const int firstWord = left / WordBits, lastWord = (right - 1) / WordBits;
        // The area's columns in its first and in its last word; the words between are whole.
        const TWord firstColumns = ~TWord{0} << (left - firstWord * WordBits);
        const int end = right - lastWord * WordBits;
        const TWord lastColumns = end == WordBits ? ~TWord{0} : (TWord{1} << end) - 1;
        const int spanned = lastWord - firstWord + 1;
        const TWord words = (spanned == WordBits ? ~TWord{0} : (TWord{1} << spanned) - 1)
                            << firstWord;
        for (int y = area.Top; y < area.Bottom; ++y) {
            // Rows whose words there hold no ink at all are told by one bit test.
            if ((inked_[band.FirstRow + static_cast<std::size_t>(y - band.Rect.Top)] & words) == 0)
                continue;
            const TWord* const mask = Row(band, y);
            TWord any = 0;
            if (firstWord == lastWord) {
                any = mask[firstWord] & firstColumns & lastColumns;
            } else {
                any = (mask[firstWord] & firstColumns) | (mask[lastWord] & lastColumns);
                for (int w = firstWord + 1; w < lastWord; ++w)
                    any |= mask[w];
            }
            if (any != 0) rows[static_cast<std::size_t>(y - top)] = 1;
        }
    }
}

void TFrameScroll::Apply(TBitmap& frame) {
    assert(learned_ && "a scroll applied before its drawing was learned");
    changed_.clear();
    for (const TBand& band : bands_)
        MoveBand(frame, band);
}

// Every row's mask takes the bits dx further right; where a bit changes, the pixel gets the ink
// or the background. The last dx columns keep theirs.
void TFrameScroll::MoveBand(TBitmap& frame, const TBand& band) {
    const int words = band.Words;
    const int moved = band.Rect.Width() - dx_;
    std::fill_n(written_.begin(), words, TWritten{0, 0, 0});
    for (int y = band.Rect.Top; y < band.Rect.Bottom; ++y) {
        TWord* const mask = Row(band, y);
        const TWord* const repairs = Repairs(band, y);
        const TWord* const marks = Marks(band, y);
        const TColor plain = plain_[band.FirstRow + static_cast<std::size_t>(y - band.Rect.Top)];
        TColor* const shown = frame.Row(y) + band.Rect.Left;
        const TColor* const under = background_->Row(y - origin_.Y) - origin_.X + band.Rect.Left;
        TWord& inked = inked_[band.FirstRow + static_cast<std::size_t>(y - band.Rect.Top)];
        for (TWord todo = inked | inked >> 1; todo != 0; todo &= todo - 1) {
            const int w = std::countr_zero(todo);
            const int first = w * WordBits;
            if (first >= moved) break;
            const TWord next =
                mask[w] >> dx_ | (w + 1 < words ? mask[w + 1] << (WordBits - dx_) : 0);
            const TWord within =
                moved - first >= WordBits ? ~TWord{0} : (TWord{1} << (moved - first)) - 1;
            const TWord differ = (mask[w] ^ next) & within;
            if (differ == 0) continue;
            mask[w] ^= differ;
            inked = mask[w] != 0 ? inked | TWord{1} << w : inked & ~(TWord{1} << w);
            TWritten& seen = written_[static_cast<std::size_t>(w)];
            // Rows apart (two lines above one another) go to the screen apart.
            if (seen.Columns != 0 && y > seen.Bottom + RowGap) {
                Push(WrittenRect(band, w, seen));
                seen.Columns = 0;
            }
            if (seen.Columns == 0) seen.Top = y;
            seen.Bottom = y + 1;
            seen.Columns |= differ;
            const int low = std::countr_zero(differ);
            const int high = WordBits - std::countl_zero(differ);
            if (high - low <= FewColumns) {
                for (TWord d = differ; d != 0; d &= d - 1) {
                    const int bit = std::countr_zero(d);
                    const int x = first + bit;
                    if ((next >> bit & 1) != 0) {
                        shown[x] = ink_;
                    } else {
                        shown[x] = (marks[w] >> bit & 1) != 0 ? under[x] : plain;
                    }
                }
                continue;
            }
            // Many pixels change: the pixels from the first to the last are moved dx to the left
            // in one copy, which brings the ink where the mask says, and the background is put
            // back where it differs from its own pixel dx further right.
            std::memmove(shown + first + low, shown + first + low + dx_,
                         static_cast<std::size_t>(high - low) * sizeof(TColor));
            const TWord span =
                (high == WordBits ? ~TWord{0} : (TWord{1} << high) - 1) & ~((TWord{1} << low) - 1);
            const TWord carried = repairs[w] & ~next & span;
            for (TWord d = carried; d != 0; d &= d - 1) {
                const int x = first + std::countr_zero(d);
                shown[x] = under[x];
            }
        }
    }
    AddWritten(band);
}

// The rectangles for the screen: the rows and columns written in each word's columns, where
// neighbours whose bounding box wastes few pixels are joined. The form's list of what changed
// would join them too, at a cost for each rectangle it holds.
TRect TFrameScroll::WrittenRect(const TBand& band, int word, const TWritten& seen) {
    const int left = band.Rect.Left + word * WordBits;
    return {left + std::countr_zero(seen.Columns), seen.Top,
            left + WordBits - std::countl_zero(seen.Columns), seen.Bottom};
}

// A rectangle for the screen; past the room reserved, it joins the last one.
void TFrameScroll::Push(const TRect& r) {
    if (changed_.empty() || changed_.size() < changed_.capacity()) {
        changed_.push_back(r);
    } else {
        changed_.back() = Union(changed_.back(), r);
    }
}

void TFrameScroll::AddWritten(const TBand& band) {
    TRect joined{};
    for (int w = 0; w < band.Words; ++w) {
        const TWritten& seen = written_[static_cast<std::size_t>(w)];
        if (seen.Columns == 0) continue;
        const TRect r = WrittenRect(band, w, seen);
        if (!joined.Empty() && Union(joined, r).Area() - joined.Area() - r.Area() <= JoinSlack) {
            joined = Union(joined, r);
            continue;
        }
        if (!joined.Empty()) Push(joined);
        joined = r;
    }
    if (!joined.Empty()) Push(joined);
}

} // namespace ui
