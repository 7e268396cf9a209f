// Moving a drawing sideways by rewriting only the pixels that change. A drawing of one ink that
// moves dx pixels to the left over a background that stays where it is (a plot's line over its
// axes) is kept as a mask of its ink, a bit for each pixel, row by row; a move shifts every
// row's mask by dx bits and writes only the pixels where the two differ: the ink where the
// drawing arrives, the background where it leaves. A level line, the most of a plot, costs a
// few word operations a row and writes nothing. The rightmost dx columns, and whatever
// the drawing gains or loses at its ends, are the caller's to compose; Sample then learns what
// the frame shows there.
#pragma once

#include "ui/Bitmap.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ui {

class TFrameScroll {
public:
    static constexpr std::size_t MaxBands = 8;

    // Makes room for bands within an area of this size, so that learning allocates nothing.
    void Reserve(int width, int height);

    // Learns the drawing in the bands (rectangles of the frame that do not overlap) for a move
    // of dx pixels to the left (0 < dx < 64): the frame shows background (a bitmap whose top-left
    // pixel is the frame's pixel origin, kept by the caller for as long as this is learned) with
    // the drawing in ink over it. False, and nothing learned, when the bands do not fit or the
    // background shows the ink in them, where the drawing could not be told from it.
    bool Learn(const TBitmap& frame, const TBitmap& background, TPoint origin,
               std::span<const TRect> bands, int dx, TColor ink);
    void Forget() { learned_ = false; }
    bool Learned() const { return learned_; }
    int Dx() const { return dx_; }

    // Moves the drawing of every band dx pixels to the left. The rightmost dx columns of each
    // keep their pixels. The rectangles holding every pixel written are then in Changed().
    void Apply(TBitmap& frame);
    std::span<const TRect> Changed() const { return changed_; }
    // The frame's area r was composed afresh: learns the drawing there.
    void Sample(const TBitmap& frame, const TRect& r);
    // Marks rows[y - top] for every row y where the drawing shows in r as far as learned.
    void MarkRowsWithInk(const TRect& r, std::span<std::uint8_t> rows, int top) const;

private:
    using TWord = std::uint64_t;
    static constexpr int WordBits = 64;
    struct TBand {
        TRect Rect;
        int Words;            // mask words a row
        std::size_t Offset;   // of its first row in masks_
        std::size_t FirstRow; // in plain_ and inked_
    };
    // The rows and columns of a band's words (WordBits columns each) that a move wrote.
    struct TWritten {
        int Top, Bottom;
        TWord Columns;
    };
    const TWord* Row(const TBand& band, int y) const {
        return masks_.data() + band.Offset +
               static_cast<std::size_t>(y - band.Rect.Top) * static_cast<std::size_t>(band.Words);
    }
    TWord* Row(const TBand& band, int y) {
        return masks_.data() + band.Offset +
               static_cast<std::size_t>(y - band.Rect.Top) * static_cast<std::size_t>(band.Words);
    }
    const TWord* Repairs(const TBand& band, int y) const {
        return repairs_.data() + band.Offset +
               static_cast<std::size_t>(y - band.Rect.Top) * static_cast<std::size_t>(band.Words);
    }
    const TWord* Marks(const TBand& band, int y) const {
        return marks_.data() + (Repairs(band, y) - repairs_.data());
    }
    void LearnBackground(const TBand& band);
    void MoveBand(TBitmap& frame, const TBand& band);
    void AddWritten(const TBand& band);
    static TRect WrittenRect(const TBand& band, int word, const TWritten& seen);
    void Push(const TRect& r);

    std::vector<TWord> masks_;
    // Where the background differs from its pixel dx further right, and where it differs from
    // the colour that most of its row has (plain_, a colour a row), laid out as masks_. Most
    // pixels that a drawing leaves get their row's colour without a look at the background,
    // whose rows have long left the processor's caches by the next move.
    std::vector<TWord> repairs_;
    std::vector<TWord> marks_;
    std::vector<TColor> plain_;
    // For each row, a bit for each word of its mask that holds some of the drawing: a move
    // looks only at those and the words just before them.
    std::vector<TWord> inked_;
    std::vector<TBand> bands_;
    std::vector<TWritten> written_;
    std::vector<TRect> changed_;
    const TBitmap* background_ = nullptr;
    TPoint origin_{};
    int dx_ = 0;
    TColor ink_ = 0;
    bool learned_ = false;
};

} // namespace ui
