#include "view/FlowStripTable.h"

namespace view {
namespace {

using enum TStripColor;
using enum TStripKind;
using enum TStripFlow;
using D = TStripDirection;

// Shorthands for the near edge's motion: moving left or up (-2 px per phase step) or right or
// down (+2 px); on the capacitor wires the motion pivots at m = 3.
constexpr TPhaseMotion Minus(int base) {
    return {base, -2};
}
constexpr TPhaseMotion Plus(int base) {
    return {base, 2};
}
constexpr TPhaseMotion CapacitorMinus(int centre) {
    return {centre, -2, 3};
}
constexpr TPhaseMotion CapacitorPlus(int centre) {
    return {centre, 2, 3};
}
constexpr TPhaseMotion None{0, 0};

// In the order of the circuit's paths: the top rail, R1 and T1, R2 and R3, R4 and T2, the
// ground rail, the two base paths and the capacitor wires. The dashes run in the direction of
// conventional current: from +Ucc down through the resistors and transistors into ground.
constexpr std::array<TStripRow, StripTableSize> kStrips{{
    {"Image7", Red, Horizontal, 0, Minus(523), 590, None, Fixed, 4, D::None},
    {"Image5", Red, Horizontal, -2, Minus(335), 507, None, CollectorT1, 0, D::None},
    {"Image14", Azure, Horizontal, -2, Minus(335), 507, None, Fixed, 2, D::None},
    {"Image1", Red, Horizontal, 0, Minus(207), 319, None, CollectorT1, 0, D::None},
    {"Image17", Azure, Horizontal, 0, Minus(207), 319, None, ChargeC2, 0, D::None},
    {"Image12", Red, Vertical, 0, Plus(25), 55, None, CollectorT1, 0, D::None},
    {"Image22", Azure, Vertical, 0, Plus(25), 55, None, ChargeC2, 0, D::None},
    {"Image19", Red, Vertical, 0, Plus(102), 130, None, CollectorT1, 0, D::None},
    {"Image26", Azure, Vertical, 0, Plus(102), 130, None, ChargeC2, 0, D::None},
    {"Image18", Red, Vertical, -4, Plus(128), 161, None, CollectorT1, 0, D::None},
    {"Image24", Red, Vertical, 1, Plus(200), 232, None, CollectorT1, 0, D::None},
    {"Image10", Azure, Vertical, 0, Plus(24), 55, None, Fixed, 2, D::None},
    {"Image31", Azure, Vertical, 0, Plus(102), 127, None, Fixed, 2, D::None},
    {"Image11", Azure, Vertical, 0, Plus(24), 55, None, Fixed, 2, D::None},
    {"Image32", Azure, Vertical, 4, Plus(102), 126, None, Fixed, 2, D::None},
    {"Image13", Red, Vertical, 0, Plus(24), 55, None, CollectorT2, 0, D::None},
    {"Image15", Azure, Vertical, 0, Plus(24), 55, None, ChargeC1, 0, D::None},
    {"Image21", Red, Vertical, 0, Plus(102), 127, None, CollectorT2, 0, D::None},
    {"Image16", Azure, Vertical, 0, Plus(102), 127, None, ChargeC1, 0, D::None},
    {"Image23", Red, Vertical, -4, Plus(128), 164, None, CollectorT2, 0, D::None},
    {"Image25", Red, Vertical, -2, Plus(202), 232, None, CollectorT2, 0, D::None},
    {"Image6", Red, Horizontal, 3, Plus(193), 507, None, CollectorT1, 0, D::None},
    {"Image29", Red, Horizontal, 0, Plus(510), 590, None, Fixed, 4, D::None},
    {"Image9", Azure, Diagonal, 2, Minus(323), 0, Plus(126), BaseT1, 0, D::None},
    {"Image35", Azure, Horizontal, 0, Minus(233), 329, None, BaseT1, 0, D::None},
    {"Image8", Azure, Diagonal, 6, Plus(321), 0, Plus(128), BaseT2, 0, D::None},
    {"Image37", Azure, Horizontal, 3, Plus(376), 480, None, BaseT2, 0, D::None},
    // C2's wires: d = -1 runs the dashes to the right (C2 charging through R1 into the base
    // of T2), d = +1 to the left (C2 discharging into the collector of the conducting T1).
    {"Image39", Azure, Horizontal, 0, CapacitorMinus(200), 249, None, ChargeC2, 0, D::C2},
    {"Image20", Azure, Horizontal, 0, CapacitorMinus(271), 320, None, ChargeC2, 0, D::C2},
    // C1's wires, the mirror image: d = -1 to the left, d = +1 to the right.
    {"Image43", Azure, Horizontal, 0, CapacitorPlus(390), 439, None, ChargeC1, 0, D::C1},
    {"Image2", Azure, Horizontal, 0, CapacitorPlus(461), 508, None, ChargeC1, 0, D::C1},
}};

std::int32_t DirectionOf(const TStripRow& row, const sim::TSimState& state) {
    switch (row.Direction) {
    case D::None:
        return 1;
    case D::C1:
        return state.ChargeDirC1;
    case D::C2:
        return state.ChargeDirC2;
    }
    return 1;
}

int Moved(const TPhaseMotion& motion, std::int32_t m, std::int32_t d) {
    return motion.Base + motion.Step * d * (m - motion.Pivot);
}

} // namespace

const std::array<TStripRow, StripTableSize>& StripTable() {
    return kStrips;
}

std::int32_t StripFlowValue(const TStripRow& row, const sim::TSimState& state) {
    switch (row.Flow) {
    case Fixed:
        return row.FixedThickness;
    case CollectorT1:
        return state.CollectorFlowT1;
    case CollectorT2:
        return state.CollectorFlowT2;
    case BaseT1:
        return state.BaseFlowT1;
    case BaseT2:
        return state.BaseFlowT2;
    case ChargeC1:
        return state.ChargeFlowC1;
    case ChargeC2:
        return state.ChargeFlowC2;
    }
    return 0;
}

TAlongWire StripAlongWire(const TStripRow& row, const sim::TSimState& state) {
    const std::int32_t m = PhaseTerm(state.FlowPhase, row.K);
    const int nearEdge = Moved(row.Near, m, DirectionOf(row, state));
    return {nearEdge, row.Far - nearEdge};
}

ui::TPoint DiagonalPosition(const TStripRow& row, const sim::TSimState& state) {
    const std::int32_t m = PhaseTerm(state.FlowPhase, row.K);
    return {Moved(row.Near, m, 1), Moved(row.Diagonal, m, 1)};
}

} // namespace view
