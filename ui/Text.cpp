#include "ui/Text.h"

#include <stb/stb_truetype.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <tuple>
#include <vector>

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

TTypeface LoadTypeface(const unsigned char* data) {
    TTypeface face;
    const int ok = stbtt_InitFont(&face.Info, data, stbtt_GetFontOffsetForIndex(data, 0));
    assert(ok && "an embedded font could not be parsed");
    (void)ok;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&face.Info, &face.Ascent, &face.Descent, &lineGap);
    face.Descent = -face.Descent;
    const float scale = stbtt_ScaleForMappingEmToPixels(&face.Info, 1000.0f);
    face.UnitsPerEm = static_cast<int>(std::lround(1000.0f / scale));
    return face;
}

// The serif face stands in for "Times New Roman" and for the Greek of "Symbol"; the sans face
// for "MS Sans Serif".
std::size_t FaceIndex(const TFont& font) {
    const std::size_t family = font.Name == TFontName::MSSansSerif ? 4 : 0;
    return family + (font.Bold ? 1u : 0u) + (font.Italic ? 2u : 0u);
}

const TTypeface& TypefaceFor(const TFont& font) {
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
    int ascent = static_cast<int>(std::ceil(face.Ascent * perUnit - 1e-9));
    const int descent = static_cast<int>(std::ceil(face.Descent * perUnit - 1e-9));
    if (font.Name == TFontName::Symbol) ascent += 1;
    return {ascent, descent};
}

struct TGlyph {
    std::vector<unsigned char> Coverage;
    int Width = 0;
    int Height = 0;
    int OffsetX = 0; // from the pen position to the coverage's left column
    int OffsetY = 0; // from the baseline to the coverage's top row
    float Advance = 0.0f;
};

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
    stbtt_GetCodepointBitmapBox(&face.Info, cp, scale, scale, &x0, &y0, &x1, &y1);
    glyph.Width = x1 - x0;
    glyph.Height = y1 - y0;
    glyph.OffsetX = x0;
    glyph.OffsetY = y0;
    if (glyph.Width > 0 && glyph.Height > 0) {
        glyph.Coverage.resize(static_cast<std::size_t>(glyph.Width * glyph.Height));
        stbtt_MakeCodepointBitmap(&face.Info, glyph.Coverage.data(), glyph.Width, glyph.Height,
                                  glyph.Width, scale, scale, cp);
    }
    return cache.emplace(key, std::move(glyph)).first->second;
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        ++i;
        for (; extra > 0 && i < s.size(); --extra, ++i) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        }
        out.push_back(cp);
    }
    return out;
}

// The classic symbol font puts the Greek alphabet on the Latin letters.
char32_t SymbolToGreek(char32_t c) {
    static constexpr char32_t upper[26] = {U'Α', U'Β', U'Χ', U'Δ', U'Ε', U'Φ', U'Γ', U'Η', U'Ι',
                                           U'ϑ', U'Κ', U'Λ', U'Μ', U'Ν', U'Ο', U'Π', U'Θ', U'Ρ',
                                           U'Σ', U'Τ', U'Υ', U'ς', U'Ω', U'Ξ', U'Ψ', U'Ζ'};
    static constexpr char32_t lower[26] = {U'α', U'β', U'χ', U'δ', U'ε', U'φ', U'γ', U'η', U'ι',
                                           U'ϕ', U'κ', U'λ', U'μ', U'ν', U'ο', U'π', U'θ', U'ρ',
                                           U'σ', U'τ', U'υ', U'ϖ', U'ω', U'ξ', U'ψ', U'ζ'};
    if (c >= U'A' && c <= U'Z') return upper[c - U'A'];
    if (c >= U'a' && c <= U'z') return lower[c - U'a'];
    return c;
}

} // namespace

std::u32string ShownCodepoints(const TFont& font, std::string_view utf8) {
    std::u32string cps = DecodeUtf8(utf8);
    if (font.Charset == TCharset::Symbol) {
        for (char32_t& c : cps)
            c = SymbolToGreek(c);
    }
    return cps;
}

bool HasGlyph(const TFont& font, char32_t codepoint) {
    return stbtt_FindGlyphIndex(&TypefaceFor(font).Info, static_cast<int>(codepoint)) != 0;
}

std::string_view FaceName(const TFont& font) {
    static constexpr std::array<std::string_view, 8> names = {
        "LiberationSerif-Regular",    "LiberationSerif-Bold",     "LiberationSerif-Italic",
        "LiberationSerif-BoldItalic", "LiberationSans-Regular",   "LiberationSans-Bold",
        "LiberationSans-Italic",      "LiberationSans-BoldItalic"};
    return names[FaceIndex(font)];
}

TTextExtent MeasureText(const TFont& font, std::string_view utf8) {
    const TCellMetrics cell = CellMetrics(font);
    float pen = 0.0f;
    for (char32_t c : ShownCodepoints(font, utf8))
        pen += GlyphFor(font, c).Advance;
    return {static_cast<int>(std::lround(pen)), cell.Ascent + cell.Descent, cell.Ascent};
}

void DrawText(TBitmap& target, const TRect& clip, int x, int y, const TFont& font,
              std::string_view utf8) {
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
