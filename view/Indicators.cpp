#include "view/Indicators.h"

#include "sim/ChargeFlow.h"
#include "sim/Levels.h"

namespace view {
namespace {

// The bars stand on the plates' bottom row, one pixel of bar for each step of charge.
constexpr int BarBottom = 141;

} // namespace

TIndicators::TIndicators(const TImageLookup& lookup)
    : c2_{&lookup("Image58"), &lookup("Image60"), &lookup("Image61")}, c1_{&lookup("Image59"),
                                                                           &lookup("Image63"),
                                                                           &lookup("Image62")},
      highlightT1_(&lookup("Image27")),
      highlightT2_(&lookup("Image28")), leftMeter_{&lookup("Image64"), &lookup("Image65"),
                                                   &lookup("Image66"), &lookup("Image67"),
                                                   &lookup("Image68")},
      rightMeter_{&lookup("Image73"), &lookup("Image72"), &lookup("Image71"), &lookup("Image70"),
                  &lookup("Image69")} {}

void TIndicators::UpdateCapacitor(const TCapacitor& capacitor, std::int32_t newest) {
    const std::int32_t h = sim::ChargeLevel(newest);
    capacitor.Bar->SetHeight(h);
    capacitor.Bar->SetTop(BarBottom - h);
    // The plus stands on the plate that is positive: the base side while Y lies below the
    // zero row, the collector side otherwise.
    const bool baseSidePositive = newest > sim::ZeroChargeRow;
    capacitor.BaseSideMark->SetVisible(baseSidePositive);
    capacitor.CollectorSideMark->SetVisible(!baseSidePositive);
}

void TIndicators::UpdateChargeIndicators(const sim::TTraces& traces) {
    UpdateCapacitor(c2_, traces.TraceUC2.Newest());
    UpdateCapacitor(c1_, traces.TraceUC1.Newest());
}

void TIndicators::UpdateTransistorHighlights(const sim::TSimState& state) {
    // With neither collector at full current (the start-up transient) both keep their state.
    if (state.CollectorFlowT1 == sim::FullCurrent) {
        highlightT1_->SetVisible(true);
        highlightT2_->SetVisible(false);
    }
    if (state.CollectorFlowT2 == sim::FullCurrent) {
        highlightT2_->SetVisible(true);
        highlightT1_->SetVisible(false);
    }
}

void TIndicators::UpdateMeter(const TMeter& meter, std::int32_t newest) {
    // The intermediate pictures are not touched: they are never shown.
    // The needle rests while the transistor conducts and stands at full scale once it is fully
    // off, its collector at the supply level.
    const bool rest = newest == sim::ConductingCollector;
    const bool full = !rest && newest == sim::ChargedLevel;
    meter.Rest->SetVisible(rest);
    meter.Full->SetVisible(full);
    meter.Middle->SetVisible(!rest && !full);
}

void TIndicators::UpdateMeterNeedles(const sim::TTraces& traces) {
    UpdateMeter(leftMeter_, traces.TraceUCE1.Newest());
    UpdateMeter(rightMeter_, traces.TraceUCE2.Newest());
}

void TIndicators::SetMeter(const TMeter& meter, TNeedlePosition position) {
    meter.Rest->SetVisible(position == TNeedlePosition::Rest);
    meter.Low->SetVisible(false);
    meter.Middle->SetVisible(position == TNeedlePosition::Middle);
    meter.High->SetVisible(false);
    meter.Full->SetVisible(false);
}

void TIndicators::SetMeterNeedles(TNeedlePosition position) {
    SetMeter(leftMeter_, position);
    SetMeter(rightMeter_, position);
}

void TIndicators::ResetIndicators() {
    // An empty bar shows nothing; its Top stays where it was.
    c2_.Bar->SetHeight(0);
    c1_.Bar->SetHeight(0);
    highlightT1_->SetVisible(false);
    highlightT2_->SetVisible(false);
    SetMeterNeedles(TNeedlePosition::Rest);
}

void TIndicators::HidePolarityMarks() {
    for (const TCapacitor* c : {&c2_, &c1_}) {
        c->CollectorSideMark->SetVisible(false);
        c->BaseSideMark->SetVisible(false);
    }
}

THighlights TIndicators::Highlights() const {
    return {highlightT1_->Visible(), highlightT2_->Visible()};
}

void TIndicators::SetHighlights(const THighlights& highlights) {
    highlightT1_->SetVisible(highlights.T1);
    highlightT2_->SetVisible(highlights.T2);
}

} // namespace view
