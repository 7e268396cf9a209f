#include "view/Indicators.h"

#include "sim/Levels.h"
#include "sim/Oscillator.h"

#include <cstdlib>

namespace view {
namespace {

// The u_C plots' row for zero capacitor voltage; a smaller Y is a positive base-side plate.
constexpr std::int32_t ZeroChargeY = 41;
// The bars stand on the plates' bottom row.
constexpr int BarBottom = 141;
// A bar taller than this is a fully charged capacitor: its charging current has stopped.
constexpr std::int32_t FullBarHeight = 24;

} // namespace

std::int32_t ChargeBarHeight(std::int32_t a) {
    return sim::Nearest(static_cast<double>(24 * a) / 30.0);
}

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

void TIndicators::UpdateCapacitor(const TCapacitor& capacitor, std::int32_t newest,
                                  std::int32_t& chargeFlow) {
    const std::int32_t h = ChargeBarHeight(std::abs(newest - ZeroChargeY));
    capacitor.Bar->SetHeight(h);
    capacitor.Bar->SetTop(BarBottom - h);
    chargeFlow = h > FullBarHeight ? sim::NoCurrent : sim::ChargeCurrent;
    // The plus stands on the plate that is positive: the base side while Y lies below the
    // zero row, the collector side otherwise.
    const bool baseSidePositive = newest > ZeroChargeY;
    capacitor.BaseSideMark->SetVisible(baseSidePositive);
    capacitor.CollectorSideMark->SetVisible(!baseSidePositive);
}

void TIndicators::UpdateChargeIndicators(sim::TSimState& state, const sim::TTraces& traces) {
    UpdateCapacitor(c2_, traces.TraceUC2.Newest(), state.ChargeFlowC2);
    UpdateCapacitor(c1_, traces.TraceUC1.Newest(), state.ChargeFlowC1);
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

} // namespace view
