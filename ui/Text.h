// Text: the Liberation fonts embedded in the program, rasterised by stb_truetype at the font's
// em size, pen positions rounded to whole pixels, glyphs blended with their coverage. A font
// with the symbol charset shows Latin letters as the Greek ones of the classic symbol font
// ("W" as capital omega, "m" as mu, "t" as tau).
#pragma once

#include "ui/Bitmap.h"
#include "ui/Font.h"
#include "ui/FontFaces.h"

#include <string>
#include <string_view>

namespace ui {

struct TTextExtent {
    int Width = 0;  // advance of the whole text
    int Height = 0; // height of the font's cell
    int Ascent = 0; // from the cell's top to the baseline
};

TTextExtent MeasureText(const TFont& font, std::string_view utf8);

// Draws utf8 with the cell's top-left at (x, y) into target, only inside clip (target pixels).
void DrawText(TBitmap& target, const TRect& clip, int x, int y, const TFont& font,
              std::string_view utf8);

// Whether the embedded face that draws the font has a glyph of its own for the code point (the
// fonts are cut down to the characters the program shows when it is built).
bool HasGlyph(const TFont& font, char32_t codepoint);

} // namespace ui
