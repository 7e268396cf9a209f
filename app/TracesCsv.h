// The six traces as a table for a spreadsheet: what "Uložit data" writes. One row per point of
// the traces (the oldest first), the time in seconds relative to the newest point, and each
// trace both as its plot row and in units of the supply voltage U_cc. A spreadsheet set to
// Czech reads it as numbers: semicolons between the fields, decimal commas, UTF-8 with a byte
// order mark (without it a spreadsheet on Windows takes the header for its own code page) and
// CRLF line ends.
#pragma once

#include "sim/Trace.h"

#include <cstdint>
#include <string>

namespace app {

// A plot row in hundredths of U_cc: 30 rows from a plot's axis stand for the supply voltage
// (sim/Levels.h, where the charged capacitor sits at row 10 over the axis at 40), a smaller
// row a more positive voltage.
int SupplyHundredths(std::int32_t row, std::int32_t baseline);

// Hundredths with a decimal comma: "0,57", "-0,13", "1,00".
std::string HundredthsText(int hundredths);

// The traces' table, header first: "čas [s];uC1 (řádek);uC1 (U_cc);…".
std::string TracesCsv(const sim::TTraces& traces);

} // namespace app
