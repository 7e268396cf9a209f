// A font as the controls describe it: face, pixel height (em size), style, charset, colour.
#pragma once

#include "ui/Color.h"

namespace ui {

enum class TFontName { TimesNewRoman, MSSansSerif, Symbol };
enum class TCharset { Default, EastEurope, Symbol };

struct TFont {
    TFontName Name = TFontName::MSSansSerif;
    int Height = 11; // em size in pixels
    bool Bold = false;
    bool Italic = false;
    TCharset Charset = TCharset::Default;
    TColor Color = clWindowText;
    bool operator==(const TFont&) const = default;
};

} // namespace ui
