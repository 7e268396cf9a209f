#include "view/PlotScroll.h"

#include "ui/Compositor.h"
#include "view/Traces.h"

#include <algorithm>
#include <bit>

namespace view {
namespace {

// The pen stamps TracePenWidth pixels across a line, starting half of them before the point, so
// a line through positions lo to hi covers [lo - PenBefore, hi - PenBefore + TracePenWidth).
constexpr int PenBefore = TracePenWidth / 2;
constexpr int PenEnd = TracePenWidth - PenBefore;

int Step(const sim::TTrace& t) {
    return t.Points[1].X - t.Points[0].X;
}

} // namespace

TPlotScroll::TPlotScroll(ui::TForm& form, const std::array<TPlot, Plots>& plots)
    : form_(form), plots_(plots) {
    ui::TRect area{};
    for (const TPlot& p : plots_)
        area = ui::Union(area, p.Box->ClientBounds());
    // Made once with the window, so that learning the background in a tick allocates nothing.
    Reserve(area);
}

void TPlotScroll::Reserve(const ui::TRect& area) {
    if (background_.Width() >= area.Width() && background_.Height() >= area.Height()) return;
    background_ = ui::TBitmap(area.Width(), area.Height());
    chunks_.resize(static_cast<std::size_t>(area.Height()));
    runs_.reserve(static_cast<std::size_t>(area.Height()) * (Chunks / 2 + 1));
}

const ui::TRect& TPlotScroll::BandAt(int y) const {
    for (std::size_t b = 0; b + 1 < bandCount_; ++b) {
        if (y < bands_[b].Bottom) return bands_[b];
    }
    return bands_[bandCount_ - 1];
}

void TPlotScroll::Damaged(const ui::TRect& r) {
    if (!intact_ && !scroll_.Learned()) return;
    if (ui::Intersect(r, area_).Empty()) return;
    intact_ = false;
    scroll_.Forget();
}

void TPlotScroll::Repaint() {
    if (CanMove()) {
        Move();
    } else {
        RepaintAfresh();
    }
    for (std::size_t i = 0; i < Plots; ++i)
        shown_[i] = *plots_[i].Trace;
}

bool TPlotScroll::CanMove() const {
    if (!intact_ || !scroll_.Learned()) return false;
    for (const TPlot& p : plots_) {
        if (!p.Box->Showing()) return false;
    }
    return TracesMovedOnePoint();
}

// Every trace is the one shown moved one point to the left with a new newest sample, and all
// keep the X of the points that the background was learned for.
bool TPlotScroll::TracesMovedOnePoint() const {
    const sim::TTrace& first = *plots_[0].Trace;
    if (Step(first) != scroll_.Dx()) return false;
    for (std::size_t i = 0; i < Plots; ++i) {
        const auto& now = plots_[i].Trace->Points;
        const auto& shown = shown_[i].Points;
        for (std::size_t k = 0; k < now.size(); ++k) {
            if (now[k].X != shown[k].X ||
                now[k].X != first.Points[0].X + Step(first) * static_cast<int>(k))
                return false;
            if (k + 1 < now.size() && now[k].Y != shown[k + 1].Y) return false;
        }
    }
    return true;
}

// Marks the pieces of the rows where the lines change: in each piece of a box, the rows between
// the highest and the lowest point of the segments that reach into it or the dx columns after
// it, with the pen. Where those points are all level the piece shows the same flat line after
// the move as before it, and is left as it is. The points' X step by dx from left to right,
// which TracesMovedOnePoint has seen.
void TPlotScroll::MarkLines() {
    std::fill(chunks_.begin(), chunks_.end(), 0);
    const int dx = scroll_.Dx();
    for (std::size_t i = 0; i < Plots; ++i) {
        const ui::TRect box = plots_[i].Box->ClientBounds();
        const auto& p = shown_[i].Points;
        const int segments = static_cast<int>(p.size()) - 1;
        const auto reachLeft = [&](int k) { return p[0].X + k * dx - PenBefore; };
        const auto reachRight = [&](int k) { return p[0].X + (k + 1) * dx + PenEnd; };
        int k0 = 0;
        for (int c = 0; c < Chunks; ++c) {
            const int left = area_.Left + c * chunkWidth_ - box.Left; // in the box
            const int right = std::min(left + chunkWidth_, box.Width());
            if (right <= 0) continue;
            if (left >= box.Width()) break;
            while (k0 < segments && reachRight(k0) <= left)
                ++k0;
            if (k0 == segments || reachLeft(k0) >= right) continue;
            int k1 = k0;
            while (k1 + 1 < segments && reachLeft(k1 + 1) < right + dx)
                ++k1;
            const auto [low, high] =
                std::minmax_element(p.begin() + k0, p.begin() + k1 + 2,
                                    [](const auto& a, const auto& b) { return a.Y < b.Y; });
            if (low->Y == high->Y) continue;
            const int top = std::max(box.Top + low->Y - PenBefore, box.Top);
            const int bottom = std::min(box.Top + high->Y + PenEnd, box.Bottom);
            // Through a local pointer: a store through the vector could alias this object's
            // fields and would make every step reload them.
            TChunkBits* const rows = chunks_.data() + (top - area_.Top);
            const TChunkBits bit = TChunkBits{1} << c;
            for (int y = 0; y < bottom - top; ++y)
                rows[y] |= bit;
        }
    }
}

void TPlotScroll::Move() {
    MarkLines();
    // Each run of marked pieces moves with the dx columns that it takes its pixels from; what a
    // row holds outside its runs is background, and stays.
    // A row whose pieces are those of the row above, in the same band, lengthens that row's
    // runs, so that the runs are few and tall.
    const int dx = scroll_.Dx();
    runs_.clear();
    TChunkBits above = 0;
    const ui::TRect* aboveBand = nullptr;
    std::size_t aboveRuns = 0;
    for (int y = area_.Top; y < area_.Bottom; ++y) {
        TChunkBits bits = chunks_[static_cast<std::size_t>(y - area_.Top)];
        const ui::TRect& band = BandAt(y);
        if (bits == above && &band == aboveBand) {
            for (std::size_t r = runs_.size() - aboveRuns; r < runs_.size(); ++r)
                ++runs_[r].Bottom;
            continue;
        }
        above = bits;
        aboveBand = &band;
        aboveRuns = 0;
        while (bits != 0) {
            const int first = std::countr_zero(bits);
            const int end = first + std::countr_one(bits >> first);
            bits &= end >= Chunks ? 0 : ~((TChunkBits{1} << end) - 1);
            runs_.push_back({std::max(band.Left, area_.Left + first * chunkWidth_ - dx), y,
                             std::min(band.Right, area_.Left + end * chunkWidth_ + dx), y + 1});
            ++aboveRuns;
        }
    }
    // One call a band, so that the screen is handed each band's bounding box.
    for (std::size_t first = 0; first < runs_.size();) {
        const ui::TRect& band = BandAt(runs_[first].Top);
        std::size_t end = first + 1;
        while (end < runs_.size() && runs_[end].Top < band.Bottom)
            ++end;
        form_.ScrollNow(scroll_, std::span(runs_).subspan(first, end - first));
        first = end;
    }
    // The first segment, and the pixels that the lost one left beside it; the newest segment,
    // and the columns that the move uncovered. Bands above one another compose them together,
    // with the few rows between them.
    const auto& x = plots_[0].Trace->Points;
    for (std::size_t b = 0; b < bandCount_;) {
        ui::TRect group = bands_[b];
        for (++b; b < bandCount_ && bands_[b].Left == group.Left && bands_[b].Right == group.Right;
             ++b)
            group.Bottom = bands_[b].Bottom;
        const int leftEnd = group.Left + x[1].X + PenEnd;
        const int rightStart =
            group.Left + std::min(x[x.size() - 2].X - PenBefore, group.Width() - dx);
        form_.ComposeNow({group.Left, group.Top, leftEnd, group.Bottom});
        form_.ComposeNow({rightStart, group.Top, group.Right, group.Bottom});
    }
    ++moves_;
}

void TPlotScroll::RepaintAfresh() {
    intact_ = true;
    for (const TPlot& p : plots_) {
        p.Box->Repaint();
        intact_ = intact_ && p.Box->Showing();
    }
    if (intact_ && !scroll_.Learned()) LearnBackground();
}

// Merges the boxes into bands of whole rows: boxes that overlap or touch must share their
// columns, and no two bands share a row, so that each row moves once.
bool TPlotScroll::FindBands() {
    std::array<std::size_t, Plots> order{};
    for (std::size_t i = 0; i < Plots; ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return plots_[a].Box->ClientBounds().Top < plots_[b].Box->ClientBounds().Top;
    });
    bandCount_ = 0;
    area_ = {};
    for (std::size_t i : order) {
        const ui::TRect box = plots_[i].Box->ClientBounds();
        ui::TRect* last = bandCount_ > 0 ? &bands_[bandCount_ - 1] : nullptr;
        if (last != nullptr && box.Top <= last->Bottom && box.Left == last->Left &&
            box.Right == last->Right) {
            last->Bottom = std::max(last->Bottom, box.Bottom);
        } else {
            bands_[bandCount_++] = box;
        }
        bandOf_[i] = bandCount_ - 1;
        area_ = ui::Union(area_, box);
    }
    for (std::size_t a = 0; a < bandCount_; ++a) {
        for (std::size_t b = a + 1; b < bandCount_; ++b) {
            if (bands_[a].Top < bands_[b].Bottom && bands_[b].Top < bands_[a].Bottom) return false;
        }
    }
    return true;
}

void TPlotScroll::LearnBackground() {
    if (!FindBands() || Step(*plots_[0].Trace) <= 0) return;
    std::array<const ui::TControl*, Plots> boxes{};
    for (std::size_t i = 0; i < Plots; ++i)
        boxes[i] = plots_[i].Box;
    for (const TPlot& p : plots_) {
        if (ui::CoveredFromAbove(*p.Box, area_, boxes)) return;
    }
    Reserve(area_);
    // Pieces wide enough that the runs of one row, each taking dx columns more on both sides,
    // never overlap.
    chunkWidth_ = std::max((area_.Width() + Chunks - 1) / Chunks, 2 * Step(*plots_[0].Trace) + 1);
    const ui::TPoint origin{area_.Left, area_.Top};
    ui::ComposeRectWithout(background_, origin, form_, area_, boxes);
    scroll_.Learn(background_, origin, std::span(bands_.data(), bandCount_), Step(*plots_[0].Trace),
                  TracePenColor);
}

} // namespace view
