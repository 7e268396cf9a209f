/*
 * Turns a font description into a face number, and a caption into the code points to be looked up
 * in that face. The two answers are independent: the face follows from name and style, the Greek
 * substitution from the charset alone. Captions are decoded first and substituted after, one code
 * point for one.
 */
#include "ui/FontFaces.h"

#include <array>

namespace ui {
namespace {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        // The mask keeps the payload bits of the lead byte: for E2 82 AC, extra is 2 and the mask
        // 0x0F, so cp runs 0x2, 0x82, 0x20AC.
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

std::size_t FaceIndex(const TFont& font) {
    const std::size_t family = font.Name == TFontName::MSSansSerif ? 4 : 0;
    // Bold adds 1 and italic 2, so sans bold italic is 4 + 1 + 2 = 7. The symbol font shares the
    // serif family.
    return family + (font.Bold ? 1u : 0u) + (font.Italic ? 2u : 0u);
}

std::string_view FaceName(std::size_t face) {
    // The order has to match the numbers FaceIndex gives; face must be below FaceCount, as the
    // lookup does not check it.
    static constexpr std::array<std::string_view, FaceCount> names = {
        "LiberationSerif-Regular",    "LiberationSerif-Bold",     "LiberationSerif-Italic",
        "LiberationSerif-BoldItalic", "LiberationSans-Regular",   "LiberationSans-Bold",
        "LiberationSans-Italic",      "LiberationSans-BoldItalic"};
    return names[face];
}

std::u32string ShownCodepoints(const TFont& font, std::string_view utf8) {
    std::u32string cps = DecodeUtf8(utf8);
    if (font.Charset == TCharset::Symbol) {
        for (char32_t& c : cps)
            c = SymbolToGreek(c);
    }
    return cps;
}

std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        // Capital omega, 0x3A9, splits into 0xE and 0x29 and becomes CE A9.
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

} // namespace ui
