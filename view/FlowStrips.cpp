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
        const TStripSpec& spec = StripTable()[i];
        if (spec.Flow == TStripFlow::Fixed || spec.Kind == TStripKind::Diagonal) continue;
        ui::TImage& strip = *strips_[i];
        const int thickness = StripFlowValue(spec, state);
        if (spec.Kind == TStripKind::Horizontal) {
            strip.SetHeight(thickness);
        } else {
            strip.SetWidth(thickness);
        }
    }
}

void TFlowStrips::ApplyFlowPhase(const sim::TSimState& state) {
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        const TStripSpec& spec = StripTable()[i];
        ui::TImage& strip = *strips_[i];
        if (spec.Kind == TStripKind::Diagonal) {
            const ui::TPoint at = DiagonalPosition(spec, state);
            strip.SetBounds(at.X, at.Y, strip.Width(), strip.Height());
            continue;
        }
        const TAlongWire along = StripAlongWire(spec, state);
        if (spec.Kind == TStripKind::Horizontal) {
            strip.SetBounds(along.Near, strip.Top(), along.Length, strip.Height());
        } else {
            strip.SetBounds(strip.Left(), along.Near, strip.Width(), along.Length);
        }
    }
}

void TFlowStrips::ApplyDiagonalVisibility(const sim::TSimState& state) {
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        const TStripSpec& spec = StripTable()[i];
        if (spec.Kind == TStripKind::Diagonal)
            strips_[i]->SetVisible(StripFlowValue(spec, state) != 0);
    }
}

void TFlowStrips::ShowFlowStrips(bool visible) {
    for (ui::TImage* strip : strips_)
        strip->SetVisible(visible);
}

} // namespace view
