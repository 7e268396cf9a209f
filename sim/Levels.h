// The model's levels and flow widths, which the display reads as well: the plot rows that stand
// for the circuit's voltages (30 rows from an axis stand for the supply voltage; a smaller row
// is a more positive voltage), the strip thicknesses of the currents and the dash directions on
// a capacitor's wires.
#pragma once

#include <cstdint>

namespace sim {

// Plot rows.
constexpr std::int32_t ChargedLevel = 10;        // a capacitor charged to the supply level, and
                                                 // the collector of a transistor fully off
constexpr std::int32_t SwitchLevel = 44;         // the base voltage that turns a transistor on
constexpr std::int32_t BaseLevelOffset = 45;     // u_be = 45 - u_C while the transistor is off
constexpr std::int32_t ConductingBase = 3;       // u_be of a conducting transistor
constexpr std::int32_t ConductingCollector = 38; // u_ce of a conducting transistor
constexpr std::int32_t SaturatedCollector = 28;  // u_ce of both transistors at START

// Strip thicknesses in pixels.
constexpr std::int32_t FullCurrent = 4;   // a conducting collector
constexpr std::int32_t HalfCurrent = 2;   // each collector during the start-up transient
constexpr std::int32_t BaseCurrent = 2;   // a conducting base
constexpr std::int32_t ChargeCurrent = 2; // a capacitor that is charging or recovering
constexpr std::int32_t NoCurrent = 0;

// Dash directions on a capacitor's wires.
constexpr std::int32_t Charging = +1;
constexpr std::int32_t Recovering = -1;

} // namespace sim
