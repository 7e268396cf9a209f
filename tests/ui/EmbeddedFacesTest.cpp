// Every embedded face, even one that the window never draws, is a font that the rasteriser
// accepts: it maps at least one character, so it has a character map and loading the faces
// never fails.
#include "ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;

TEST(EmbeddedFaces, EveryFaceLoadsWithACharacterMap) {
    struct TCase {
        TFontName name;
        bool bold, italic;
        char32_t mapped;
    };
    const TCase cases[] = {
        {TFontName::TimesNewRoman, false, false, U' '}, // never drawn
        {TFontName::TimesNewRoman, true, false, U'0'},
        {TFontName::TimesNewRoman, false, true, U' '}, // never drawn
        {TFontName::TimesNewRoman, true, true, U'C'},
        {TFontName::MSSansSerif, false, false, U'1'},
        {TFontName::MSSansSerif, true, false, U'0'},
        {TFontName::MSSansSerif, false, true, U'R'},
        {TFontName::MSSansSerif, true, true, U' '}, // never drawn
    };
    for (const TCase& c : cases) {
        const TFont font{c.name, 16, c.bold, c.italic, TCharset::Default};
        EXPECT_TRUE(HasGlyph(font, c.mapped)) << FaceName(font);
    }
}

} // namespace
