#include "app/TracesCsv.h"

#include "app/Texts.h"
#include "sim/Oscillator.h"

#include <cmath>
#include <cstdlib>

namespace app {

int SupplyHundredths(std::int32_t row, std::int32_t baseline) {
    constexpr int SupplyRows = 30;
    return static_cast<int>(std::lround(100.0 * (baseline - row) / SupplyRows));
}

std::string HundredthsText(int v, TLanguage language) {
    const int m = std::abs(v);
    return std::string(v < 0 ? "-" : "") + std::to_string(m / 100) +
           std::string(Text(TTextId::DecimalComma, language)) + (m % 100 < 10 ? "0" : "") +
           std::to_string(m % 100);
}

std::string TracesCsv(const sim::TTraces& traces, TLanguage language) {
    // The plots' names as the schematic letters its voltages: TraceUC1 is uC1.
    const auto nameOf = [](const sim::TTraceRow& row) {
        std::string name(row.Name.substr(std::string_view("Trace").size()));
        name[0] = 'u';
        return name;
    };
    const std::string_view separator = Text(TTextId::CsvSeparator, language);
    std::string csv = "\xEF\xBB\xBF"; // the byte order mark
    csv += Text(TTextId::CsvTime, language);
    for (const sim::TTraceRow& row : sim::TraceTable) {
        for (const TTextId unit : {TTextId::CsvRow, TTextId::CsvSupply}) {
            csv += separator;
            csv += nameOf(row);
            csv += Text(unit, language);
        }
    }
    csv += "\r\n";
    for (int i = 1; i <= sim::TracePoints; ++i) {
        // A point is one tick; the newest, point 280, is at 0 s. The readouts' seconds have a
        // trailing " s", which a number in a spreadsheet must not.
        const std::int64_t tenths =
            std::int64_t{i - sim::TracePoints} * sim::TickMilliseconds / 100;
        const std::int64_t m = tenths < 0 ? -tenths : tenths;
        if (tenths < 0) csv += '-';
        csv += std::to_string(m / 10);
        csv += Text(TTextId::DecimalComma, language);
        csv += std::to_string(m % 10);
        for (const sim::TTraceRow& row : sim::TraceTable) {
            const std::int32_t y = (traces.*row.Member).Point(i).Y;
            csv += separator;
            csv += std::to_string(y);
            csv += separator;
            csv += HundredthsText(SupplyHundredths(y, row.Baseline), language);
        }
        csv += "\r\n";
    }
    return csv;
}

} // namespace app
