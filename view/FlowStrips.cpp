/*
 * Sizes, places and shows the strips' picture controls, with strips_[i] belonging to row i of
 * StripTable. The flow widths set the side across the wire and the phase sets the position and
 * length along it, each keeping what the other set, so either may run first.
 */
#include "view/FlowStrips.h"

#include "view/FlowStripTable.h"

namespace view {

TFlowStrips::TFlowStrips(const TImageLookup& lookup) {
    static_assert(StripTableSize == FlowStripCount);
    for (std::size_t i = 0; i < strips_.size(); ++i)
        strips_[i] = &lookup(StripTable()[i].Name);
}

void TFlowStrips::ApplyFlowWidths(const sim::TSimState& state) {
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        const TStripRow& row = StripTable()[i];
        // A diagonal's flow value is a base current that decides its visibility, not a thickness.
        if (row.Flow == TStripFlow::Fixed || row.Kind == TStripKind::Diagonal) continue;
        ui::TImage& strip = *strips_[i];
        const int thickness = StripFlowValue(row, state);
        if (row.Kind == TStripKind::Horizontal) {
            strip.SetHeight(thickness);
        } else {
            strip.SetWidth(thickness);
        }
    }
}

void TFlowStrips::ApplyFlowPhase(const sim::TSimState& state) {
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        const TStripRow& row = StripTable()[i];
        ui::TImage& strip = *strips_[i];
        if (row.Kind == TStripKind::Diagonal) {
            // A diagonal keeps its size and only moves: Image9 (k = 2) at FlowPhase 3 has m = 5,
            // so Left is 323 - 10 = 313 and Top 126 + 10 = 136.
            const ui::TPoint at = DiagonalPosition(row, state);
            strip.SetBounds(at.X, at.Y, strip.Width(), strip.Height());
            continue;
        }
        // Image7 at FlowPhase 3 starts at 523 - 6 = 517 and is 590 - 517 = 73 long, so its right
        // edge stays at 590.
        const TAlongWire along = StripAlongWire(row, state);
        if (row.Kind == TStripKind::Horizontal) {
            strip.SetBounds(along.Near, strip.Top(), along.Length, strip.Height());
        } else {
            strip.SetBounds(strip.Left(), along.Near, strip.Width(), along.Length);
        }
    }
}

void TFlowStrips::ApplyDiagonalVisibility(const sim::TSimState& state) {
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        const TStripRow& row = StripTable()[i];
        if (row.Kind == TStripKind::Diagonal)
            strips_[i]->SetVisible(StripFlowValue(row, state) != 0);
    }
}

void TFlowStrips::ShowFlowStrips(bool visible) {
    for (ui::TImage* strip : strips_)
        strip->SetVisible(visible);
}

} // namespace view
