// The six traces as a table for a spreadsheet: what "Uložit data" writes. One row per point of
// the traces (the oldest first), the time in seconds relative to the newest point, and each
// trace both as its plot row and in units of the supply voltage U_cc. A spreadsheet set to
// Czech reads it as numbers: semicolons between the fields, decimal commas, UTF-8 with a byte
// order mark (without it a spreadsheet on Windows takes the header for its own code page) and
// CRLF line ends.
#pragma once

#include "app/Texts.h"
#include "sim/Trace.h"

#include <cstdint>
#include <string>

namespace app {

// A plot row in hundredths of U_cc: 30 rows from a plot's axis stand for the supply voltage
// (sim/Levels.h, where the charged capacitor sits at row 10 over the axis at 40), a smaller
// row a more positive voltage.
int SupplyHundredths(std::int32_t row, std::int32_t baseline);

// Hundredths with the language's decimal separator: "0,57", "-0,13", "1,00"; "0.57" in English.
std::string HundredthsText(int hundredths, TLanguage language = TLanguage::Czech);

// The traces' table, header first: "čas [s];uC1 (řádek);uC1 (U_cc);…". In English, for a
// spreadsheet set to English, commas between the fields and decimal points:
// "time [s],uC1 (row),uC1 (U_cc),…".
std::string TracesCsv(const sim::TTraces& traces, TLanguage language = TLanguage::Czech);

} // namespace app
