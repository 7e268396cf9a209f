// What the window's facts tell of the running circuit beyond its controls: the conduction
// times and, for each half, its capacitor's charge and its voltmeter, read from the model's
// state and newest samples by the same rules that the schematic's indicators follow.
#include "app/astabilni_obvod.h"

#include "sim/ChargeFlow.h"
#include "sim/Levels.h"

#include <algorithm>
#include <cstdlib>

namespace app {
namespace {

// The plot rows of the supply voltage: 30 rows from an axis.
constexpr int SupplyRows = 30;

int VoltagePercent(std::int32_t ucRow) {
    const int rows = std::abs(ucRow - sim::ZeroChargeRow);
    return std::min(100, (200 * rows + SupplyRows) / (2 * SupplyRows));
}

TNeedle NeedleAt(std::int32_t uceRow) {
    if (uceRow == sim::ConductingCollector) return TNeedle::Rest;
    if (uceRow == sim::ChargedLevel) return TNeedle::Full;
    return TNeedle::Middle;
}

} // namespace

// The conducting transistor has conducted since it switched on, or since START if it was the
// one that conducted then.
std::int32_t TForm1::TFacts::ConductingTicks() const {
    const int conducting = Conducting();
    if (conducting == 0) return 0;
    const sim::TConduction& c = form_.conduction_;
    const std::int32_t since = c.OnSince[static_cast<std::size_t>(conducting - 1)];
    return since < 0 ? c.Tick : c.Tick - since;
}

std::int32_t TForm1::TFacts::LastConductingTicks(THalfCircuit half) const {
    const std::int32_t last = form_.conduction_.Last[half == THalfCircuit::T1 ? 0 : 1];
    return std::max(0, last);
}

THalfShown TForm1::TFacts::Shown(THalfCircuit half) const {
    const bool t1 = half == THalfCircuit::T1;
    const sim::TTraces& traces = form_.Traces;
    const std::int32_t uc = (t1 ? traces.TraceUC1 : traces.TraceUC2).Newest();
    THalfShown shown;
    shown.Charging = (t1 ? form_.Sim.ChargeDirC1 : form_.Sim.ChargeDirC2) == sim::Charging;
    // The plus mark's rule: the base side is positive while the row lies below the zero row.
    shown.PositivePlate = uc > sim::ZeroChargeRow ? TPlate::Base : TPlate::Collector;
    shown.VoltagePercent = VoltagePercent(uc);
    shown.Meter = NeedleAt((t1 ? traces.TraceUCE1 : traces.TraceUCE2).Newest());
    return shown;
}

} // namespace app
