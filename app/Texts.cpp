#include "app/Texts.h"

#include "sim/Oscillator.h"

#include <cmath>
#include <cstdlib>

namespace app {

// With R in kOhm and C in uF, R*C is in milliseconds, so R*C*ln 2 / 100 counts tenths of a
// second: the time one half stays off.
std::string TauLn2Text(std::int16_t R, std::int16_t C, TLanguage language) {
    const double x = ((R * std::log(2.0)) * C) / 100;
    return SecondsText(sim::Nearest(x), language);
}

std::optional<TLanguage> LanguageOfCode(std::string_view code) {
    for (const TLanguage language : Languages) {
        if (code == LanguageCode(language)) return language;
    }
    return std::nullopt;
}

std::string SecondsText(std::int64_t tenths, TLanguage language) {
    // The sign is written once, in front; the spin ranges only ever give positive values.
    const std::int64_t magnitude = std::llabs(tenths);
    return std::string(tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) +
           std::string(Text(TTextId::DecimalComma, language)) + std::to_string(magnitude % 10) +
           std::string(Text(TTextId::Seconds, language));
}

} // namespace app
