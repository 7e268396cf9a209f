// The geometry of the 31 current-flow strips as one table: for each strip its colour, its kind,
// its phase offset, how its near edge moves with the dash phase, where its far edge stays,
// which flow width sets its thickness (or shows it, for the diagonals) and, on the capacitor
// wires, which direction variable reverses it; and the arithmetic that turns a row and the
// simulation state into the strip's thickness and position.
#pragma once

#include "sim/SimState.h"
#include "ui/Geometry.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace view {

enum class TStripColor { Red, Azure };
// Horizontal strips move Left and Width, vertical ones Top and Height; the diagonal ones move
// as a whole.
enum class TStripKind { Horizontal, Vertical, Diagonal };
// The flow width that sets a strip's thickness; Fixed keeps the thickness as created. For a
// diagonal strip it is the base current that shows or hides it.
enum class TStripFlow { Fixed, CollectorT1, CollectorT2, BaseT1, BaseT2, ChargeC1, ChargeC2 };
// The capacitor whose dash direction reverses the strip's motion.
enum class TStripDirection { None, C1, C2 };

// A coordinate that moves with the phase term m: Base + Step * d * (m - Pivot), where d is the
// strip's direction variable (1 for strips without one). The capacitor strips pivot at m = 3
// so that both directions give the same rectangle at FlowPhase 3.
struct TPhaseMotion {
    int Base;
    int Step;
    int Pivot = 0;
};

struct TStripRow {
    std::string_view Name;
    TStripColor Color;
    TStripKind Kind;
    int K;                 // phase offset
    TPhaseMotion Near;     // Left (horizontal, diagonal) or Top (vertical)
    int Far;               // right or bottom edge, which never moves; unused for diagonals
    TPhaseMotion Diagonal; // Top of a diagonal strip; unused for straight ones
    TStripFlow Flow;
    int FixedThickness; // for TStripFlow::Fixed
    TStripDirection Direction;
};

constexpr int StripTableSize = 31;
const std::array<TStripRow, StripTableSize>& StripTable();

// The phase term m = (FlowPhase + k) rem 8. The remainder takes the sign of the dividend, as
// C++'s % does: FlowPhase 1 with k = -4 gives -3, not 5.
constexpr std::int32_t PhaseTerm(std::int32_t flowPhase, int k) {
    return (flowPhase + k) % 8;
}

// The strip's thickness: its flow width or its fixed thickness. For a diagonal strip, the base
// current that shows it.
std::int32_t StripFlowValue(const TStripRow& row, const sim::TSimState& state);

// Where ApplyFlowPhase puts a straight strip along its wire: its near edge (Left or Top) and
// its length (Width or Height), which always end at the far edge.
struct TAlongWire {
    int Near;
    int Length;
    bool operator==(const TAlongWire&) const = default;
};
TAlongWire StripAlongWire(const TStripRow& row, const sim::TSimState& state);

// Where ApplyFlowPhase puts a diagonal strip: its Left and Top.
ui::TPoint DiagonalPosition(const TStripRow& row, const sim::TSimState& state);

} // namespace view
