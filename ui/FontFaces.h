// Which of the eight embedded Liberation faces draws a font, and which code points a caption
// shows in it. The serif faces stand in for "Times New Roman" and for the Greek of "Symbol",
// the sans faces for "MS Sans Serif". Nothing here needs the fonts themselves, so the build's
// own tools can tell from it which characters each face must keep.
#pragma once

#include "ui/Font.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

constexpr std::size_t FaceCount = 8;

// 0 to 7: Serif Regular, Bold, Italic, BoldItalic, then Sans in the same order.
std::size_t FaceIndex(const TFont& font);
// The name of a face's file without ".ttf" ("LiberationSerif-Bold").
std::string_view FaceName(std::size_t face);
inline std::string_view FaceName(const TFont& font) {
    return FaceName(FaceIndex(font));
}

// The code points that a caption shows in the font: UTF-8 decoded, then, for the symbol
// charset, the Latin letters as the Greek ones of the classic symbol font ("W" as capital
// omega, "m" as mu, "t" as tau).
std::u32string ShownCodepoints(const TFont& font, std::string_view utf8);

// One code point as UTF-8.
std::string Utf8(char32_t c);

} // namespace ui
