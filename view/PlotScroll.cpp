#include "view/PlotScroll.h"

#include "ui/Compositor.h"
#include "view/Traces.h"

#include <algorithm>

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
    scroll_.Reserve(area.Width(), area.Height());
    rows_.resize(static_cast<std::size_t>(area.Height()));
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

void TPlotScroll::Move() {
    form_.ScrollNow(scroll_);
    // The first segment, and the pixels that the lost one left beside it; the newest segment,
    // and the columns that the move uncovered. Bands above one another redraw them together.
    const int dx = scroll_.Dx();
    const auto& x = plots_[0].Trace->Points;
    for (std::size_t b = 0; b < bandCount_;) {
        ui::TRect group = bands_[b];
        for (++b; b < bandCount_ && bands_[b].Left == group.Left && bands_[b].Right == group.Right;
             ++b)
            group.Bottom = bands_[b].Bottom;
        const int leftEnd = group.Left + x[1].X + PenEnd;
        const int rightStart =
            group.Left + std::min(x[x.size() - 2].X - PenBefore, group.Width() - dx);
        ComposeEnd({group.Left, group.Top, leftEnd, group.Bottom});
        ComposeEnd({rightStart, group.Top, group.Right, group.Bottom});
    }
    ++moves_;
}

// Redraws the rows of an end of the plots that can change: where a line shows there now, and
// where the new lines' segments that reach into it lie. Every other row of it shows the
// background before and after.
void TPlotScroll::ComposeEnd(const ui::TRect& end) {
    const auto rows = std::span(rows_).subspan(static_cast<std::size_t>(end.Top - area_.Top),
                                               static_cast<std::size_t>(end.Height()));
    std::fill(rows.begin(), rows.end(), std::uint8_t{0});
    scroll_.MarkRowsWithInk(end, rows, end.Top);
    for (const TPlot& plot : plots_)
        MarkSegmentRows(plot, end, rows);
    // Runs of marked rows, joined across short gaps, each drawn and learned.
    constexpr int Gap = 4;
    for (int y = 0; y < end.Height();) {
        if (rows[static_cast<std::size_t>(y)] == 0) {
            ++y;
            continue;
        }
        int last = y;
        for (int next = y + 1; next < end.Height() && next <= last + Gap; ++next) {
            if (rows[static_cast<std::size_t>(next)] != 0) last = next;
        }
        const ui::TRect run{end.Left, end.Top + y, end.Right, end.Top + last + 1};
        DrawEnd(run);
        scroll_.Sample(form_.Frame(), run);
        y = last + 1;
    }
}

// Draws what composing r would: nothing lies above the boxes in the plots' area, and what lies
// beneath them is the background learned, so r is that background with each box's line over
// it. The lines are all of one ink, so the boxes' order does not matter.
void TPlotScroll::DrawEnd(const ui::TRect& r) {
    ui::TBitmap& frame = form_.RedrawNow(r);
    for (int y = r.Top; y < r.Bottom; ++y) {
        const ui::TColor* const from = background_.Row(y - area_.Top) + (r.Left - area_.Left);
        std::copy(from, from + r.Width(), frame.Row(y) + r.Left);
    }
    for (const TPlot& plot : plots_) {
        const ui::TRect box = plot.Box->ClientBounds();
        const ui::TRect clip = ui::Intersect(box, r);
        if (clip.Empty()) continue;
        ui::TCanvas canvas(frame, clip, {box.Left, box.Top});
        plot.Box->Paint(canvas);
    }
}

// Marks the rows of the segments of a plot's line that reach into the columns of end, with the
// pen. Its points step by dx from left to right, as TracesMovedOnePoint has seen.
void TPlotScroll::MarkSegmentRows(const TPlot& plot, const ui::TRect& end,
                                  std::span<std::uint8_t> rows) const {
    const ui::TRect box = plot.Box->ClientBounds();
    const ui::TRect inside = ui::Intersect(box, end);
    if (inside.Empty()) return;
    const auto& p = plot.Trace->Points;
    const int left = inside.Left - box.Left, right = inside.Right - box.Left;
    // No segment before this one reaches the columns.
    const int before = (left - PenEnd - p[0].X) / Step(*plot.Trace) - 1;
    for (auto k = static_cast<std::size_t>(std::max(before, 0)); k + 1 < p.size(); ++k) {
        if (p[k + 1].X + PenEnd <= left) continue;
        if (p[k].X - PenBefore >= right) break;
        const int top = std::max(box.Top + std::min(p[k].Y, p[k + 1].Y) - PenBefore, inside.Top);
        const int bottom = std::min(box.Top + std::max(p[k].Y, p[k + 1].Y) + PenEnd, inside.Bottom);
        for (int y = top; y < bottom; ++y)
            rows[static_cast<std::size_t>(y - end.Top)] = 1;
    }
}

void TPlotScroll::RepaintAfresh() {
    intact_ = true;
    for (const TPlot& p : plots_) {
        p.Box->Repaint();
        intact_ = intact_ && p.Box->Showing();
    }
    if (!intact_) return;
    // The backdrop learned still holds; the lines drawn are new.
    if (scroll_.Learned()) {
        scroll_.Sample(form_.Frame(), area_);
    } else {
        LearnBackground();
    }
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
    const ui::TPoint origin{area_.Left, area_.Top};
    ui::ComposeRectWithout(background_, origin, form_, area_, boxes);
    scroll_.Learn(form_.Frame(), background_, origin, std::span(bands_.data(), bandCount_),
                  Step(*plots_[0].Trace), TracePenColor);
}

} // namespace view
