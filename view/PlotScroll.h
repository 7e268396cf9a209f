// The six plots composed on a tick at the cost of what changes in them. A tick moves every
// trace one point (2 px) to the left and writes its newest sample, so instead of drawing the
// plots again their lines are moved 2 px to the left (ui::TFrameScroll rewrites only the pixels
// where a line arrives or leaves, from the backdrop learned without the lines) and only both
// ends of each plot, where a segment is lost and one is gained, are composed. The frame comes
// out as composing the plots afresh would make it. Where that cannot be vouched for (the traces
// were reset or did not move by one point, something else changed the plots' area, a box is
// hidden or covered) the plots are composed afresh.
#pragma once

#include "sim/Trace.h"
#include "ui/Form.h"
#include "ui/FrameScroll.h"
#include "ui/PaintBox.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace view {

struct TPlot {
    ui::TPaintBox* Box;
    const sim::TTrace* Trace;
};

class TPlotScroll {
public:
    static constexpr std::size_t Plots = 6;

    TPlotScroll(ui::TForm& form, const std::array<TPlot, Plots>& plots);

    // Composes the plots at once, as their boxes' Repaint in this order would.
    void Repaint();
    // The frame's area r is composed by the compositor: what the plots show there, and what
    // lies beneath them, may be new.
    void Damaged(const ui::TRect& r);
    // How many repaints moved the pixels rather than composing the plots afresh.
    std::int64_t Moves() const { return moves_; }

private:
    bool CanMove() const;
    bool TracesMovedOnePoint() const;
    void Move();
    void ComposeEnd(const ui::TRect& end);
    void DrawEnd(const ui::TRect& r);
    void MarkSegmentRows(const TPlot& plot, const ui::TRect& end,
                         std::span<std::uint8_t> rows) const;
    void RepaintAfresh();
    bool FindBands();
    void Reserve(const ui::TRect& area);
    void LearnBackground();

    ui::TForm& form_;
    std::array<TPlot, Plots> plots_;
    // The traces as the frame shows them.
    std::array<sim::TTrace, Plots> shown_{};
    // The boxes' rectangles merged into bands that do not overlap.
    std::array<ui::TRect, Plots> bands_{};
    std::size_t bandCount_ = 0;
    ui::TRect area_{};
    // What the frame shows in area_ without the lines.
    ui::TBitmap background_;
    ui::TFrameScroll scroll_;
    // The rows of area_ that an end of the plots composes.
    std::vector<std::uint8_t> rows_;
    bool intact_ = false;
    std::int64_t moves_ = 0;
};

} // namespace view
