/*
 * Measures and draws single lines of text with stb_truetype. A font selects one of eight parsed
 * typefaces, and GlyphFor rasterises each character once per typeface and height, then serves it
 * from a cache. MeasureText and DrawText walk the same shown code points and add up the same
 * advances, so a change to the pen arithmetic in one must be made in the other, or measured widths
 * no longer fit the drawn text. The caches are function-local statics that are filled on first use
 * and never emptied.
 */
#include "ui/Text.h"

#include "ui/FontFaces.h"

#include <stb/stb_truetype.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <tuple>
#include <vector>

// The files that define these arrays must give them external linkage, because a const array at
// namespace scope is internal by default.
extern const unsigned char kLiberationSerifRegular[];
extern const unsigned char kLiberationSerifBold[];
extern const unsigned char kLiberationSerifItalic[];
extern const unsigned char kLiberationSerifBoldItalic[];
extern const unsigned char kLiberationSansRegular[];
extern const unsigned char kLiberationSansBold[];
extern const unsigned char kLiberationSansItalic[];
extern const unsigned char kLiberationSansBoldItalic[];

namespace ui {
namespace {

// One embedded font file, parsed once.
struct TTypeface {
    stbtt_fontinfo Info{};
    int Ascent = 0;  // font units, above the baseline
    int Descent = 0; // font units, below the baseline (positive)
    int UnitsPerEm = 2048;
};

// stb_truetype keeps the data pointer instead of copying the font, so the bytes must outlive the
// returned typeface.
TTypeface LoadTypeface(const unsigned char* data) {
    TTypeface face;
    const int ok = stbtt_InitFont(&face.Info, data, stbtt_GetFontOffsetForIndex(data, 0));
    assert(ok && "an embedded font could not be parsed");
    (void)ok;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&face.Info, &face.Ascent, &face.Descent, &lineGap);
    // stb_truetype reports the descent as a negative number; the rest of the code counts it as a
    // positive distance.
    face.Descent = -face.Descent;
    const float scale = stbtt_ScaleForMappingEmToPixels(&face.Info, 1000.0f);
    // The scale is 1000 divided by the units per em, so dividing 1000 by it recovers them: a scale
    // of 0.48828125 gives 2048.
    face.UnitsPerEm = static_cast<int>(std::lround(1000.0f / scale));
    return face;
}

const TTypeface& TypefaceFor(const TFont& font) {
    // The order must agree with what FaceIndex returns. The array never moves, which lets GlyphFor
    // use a typeface's address as part of its key.
    static const std::array<TTypeface, 8> faces = {
        LoadTypeface(kLiberationSerifRegular), LoadTypeface(kLiberationSerifBold),
        LoadTypeface(kLiberationSerifItalic),  LoadTypeface(kLiberationSerifBoldItalic),
        LoadTypeface(kLiberationSansRegular),  LoadTypeface(kLiberationSansBold),
        LoadTypeface(kLiberationSansItalic),   LoadTypeface(kLiberationSansBoldItalic)};
    return faces[FaceIndex(font)];
}

// Cell metrics in whole pixels, rounded outwards as the classic text metrics are. The symbol
// face's cell is one pixel taller above the baseline.
struct TCellMetrics {
    int Ascent;
    int Descent;
};

TCellMetrics CellMetrics(const TFont& font) {
    const TTypeface& face = TypefaceFor(font);
    const double perUnit = static_cast<double>(font.Height) / face.UnitsPerEm;
    // The small subtraction keeps floating-point noise from adding a row. With 2048 units per em,
    // 1536 units at height 16 make exactly 12 pixels, and a result a hair above 12 must not become
    // 13.
    int ascent = static_cast<int>(std::ceil(face.Ascent * perUnit - 1e-9));
    const int descent = static_cast<int>(std::ceil(face.Descent * perUnit - 1e-9));
    if (font.Name == TFontName::Symbol) ascent += 1;
    return {ascent, descent};
}

struct TGlyph {
    // One byte per pixel, row by row from the top without padding; empty for a glyph without ink.
    std::vector<unsigned char> Coverage;
    int Width = 0;
    int Height = 0;
    int OffsetX = 0; // from the pen position to the coverage's left column
    int OffsetY = 0; // from the baseline to the coverage's top row
    float Advance = 0.0f;
};

// The colour is no part of the key, since only coverage is stored and DrawText applies the colour.
// The returned reference stays valid while further glyphs are added, because inserting into a
// std::map moves no element.
const TGlyph& GlyphFor(const TFont& font, char32_t codepoint) {
    using TKey = std::tuple<const TTypeface*, int, char32_t>;
    static std::map<TKey, TGlyph> cache;
    const TTypeface& face = TypefaceFor(font);
    const TKey key{&face, font.Height, codepoint};
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    const float scale =
        stbtt_ScaleForMappingEmToPixels(&face.Info, static_cast<float>(font.Height));
    const int cp = static_cast<int>(codepoint);
    TGlyph glyph;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face.Info, cp, &advance, &bearing);
    glyph.Advance = static_cast<float>(advance) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is relative to the pen position on the baseline with y growing downwards, so y0 is
    // negative for a glyph that rises above the baseline.
    stbtt_GetCodepointBitmapBox(&face.Info, cp, scale, scale, &x0, &y0, &x1, &y1);
    glyph.Width = x1 - x0;
    glyph.Height = y1 - y0;
    glyph.OffsetX = x0;
    glyph.OffsetY = y0;
    // A space has an empty box: it gets no bitmap but still moves the pen by its advance.
    if (glyph.Width > 0 && glyph.Height > 0) {
        glyph.Coverage.resize(static_cast<std::size_t>(glyph.Width * glyph.Height));
        stbtt_MakeCodepointBitmap(&face.Info, glyph.Coverage.data(), glyph.Width, glyph.Height,
                                  glyph.Width, scale, scale, cp);
    }
    return cache.emplace(key, std::move(glyph)).first->second;
}

} // namespace

// Glyph index 0 is the font's missing-glyph entry. The code point is looked up as given, without
// the mapping of ShownCodepoints.
bool HasGlyph(const TFont& font, char32_t codepoint) {
    return stbtt_FindGlyphIndex(&TypefaceFor(font).Info, static_cast<int>(codepoint)) != 0;
}

TTextExtent MeasureText(const TFont& font, std::string_view utf8) {
    const TCellMetrics cell = CellMetrics(font);
    float pen = 0.0f;
    for (char32_t c : ShownCodepoints(font, utf8))
        pen += GlyphFor(font, c).Advance;
    // Rounding happens once, on the sum: three advances of 5.4 give 16, not the 15 of rounding
    // each.
    return {static_cast<int>(std::lround(pen)), cell.Ascent + cell.Descent, cell.Ascent};
}

void DrawText(TBitmap& target, const TRect& clip, int x, int y, const TFont& font,
              std::string_view utf8) {
    // Cutting the clip to the bitmap keeps the pixel loop from touching anything outside the
    // target.
    const TRect area = Intersect(clip, target.Rect());
    const int baseline = y + CellMetrics(font).Ascent;
    float pen = 0.0f;
    for (char32_t c : ShownCodepoints(font, utf8)) {
        const TGlyph& g = GlyphFor(font, c);
        const int left = x + static_cast<int>(std::lround(pen)) + g.OffsetX;
        const int top = baseline + g.OffsetY;
        for (int gy = 0; gy < g.Height; ++gy) {
            for (int gx = 0; gx < g.Width; ++gx) {
                const int px = left + gx, py = top + gy;
                const int a = g.Coverage[static_cast<std::size_t>(gy * g.Width + gx)];
                if (a == 0 || !area.Contains(px, py)) continue;
                target.SetPixel(px, py, Blend(font.Color, target.Pixel(px, py), a));
            }
        }
        pen += g.Advance;
    }
}

} // namespace ui
