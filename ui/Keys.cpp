/*
 * Translates between key names and TKeyStroke values through one table, kKeyNames. ParseKeyName
 * takes modifiers off the front of the name and looks up what remains; KeyName goes the other way,
 * writing Ctrl, then Shift, then the first name in the key's row. Both directions depend on the
 * table, so a key added to TKey needs a row here.
 */
#include "ui/Keys.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ui {
namespace {

// Each key with the names it is known by; the first is the one written back.
struct TKeyNames {
    TKey Key;
    std::array<std::string_view, 3> Names;
};

// Name slots that a row does not fill are empty views, which KeyCalled has to skip: otherwise an
// empty name would match the first row and come back as Tab.
constexpr std::array<TKeyNames, 25> kKeyNames{{
    {TKey::Tab, {"Tab"}},
    {TKey::Space, {"space"}},
    {TKey::Return, {"Return", "Enter", "KP_Enter"}},
    {TKey::Up, {"Up"}},
    {TKey::Down, {"Down"}},
    {TKey::Prior, {"Prior", "Page_Up"}},
    {TKey::Next, {"Next", "Page_Down"}},
    {TKey::Home, {"Home"}},
    {TKey::End, {"End"}},
    {TKey::Plus, {"plus", "equal", "KP_Add"}},
    {TKey::Minus, {"minus", "KP_Subtract"}},
    {TKey::Zero, {"0", "KP_0"}},
    {TKey::F11, {"F11"}},
    {TKey::P, {"p"}},
    {TKey::Pause, {"Pause"}},
    {TKey::Left, {"Left"}},
    {TKey::Right, {"Right"}},
    {TKey::Period, {"period", "KP_Decimal"}},
    {TKey::Comma, {"comma"}},
    {TKey::Escape, {"Escape"}},
    {TKey::F10, {"F10"}},
    {TKey::Menu, {"Menu"}},
    {TKey::M, {"m"}},
    {TKey::S, {"s"}},
    {TKey::E, {"e"}},
}};

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is defined only for EOF and the values of unsigned char, so a negative
               // char must be cast first.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<TKey> KeyCalled(std::string_view name) {
    for (const TKeyNames& k : kKeyNames) {
        for (std::string_view n : k.Names) {
            if (!n.empty() && SameLetters(n, name)) return k.Key;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<TKeyStroke> ParseKeyName(std::string_view name) {
    TKeyStroke stroke;
    for (;;) {
        const std::size_t plus = name.find('+', 1); // a lone "+" is no modifier's end
        // A plus at the very end closes no modifier: "Ctrl+" stays whole and fails the lookup.
        // "Ctrl++" splits at index 4 and leaves "+", which is read as the plus key below.
        if (plus == std::string_view::npos || plus + 1 == name.size()) break;
        const std::string_view modifier = name.substr(0, plus);
        // The modifiers may come in either order, but one given twice falls through to the
        // failure, as in "Shift+Shift+Tab".
        if (SameLetters(modifier, "Shift") && !stroke.Shift) {
            stroke.Shift = true;
        } else if ((SameLetters(modifier, "Ctrl") || SameLetters(modifier, "Control")) &&
                   !stroke.Ctrl) {
            stroke.Ctrl = true;
        } else {
            return std::nullopt;
        }
        name.remove_prefix(plus + 1);
    }
    const std::optional<TKey> key = name == "+" ? std::optional(TKey::Plus) : KeyCalled(name);
    if (!key) return std::nullopt;
    stroke.Key = *key;
    return stroke;
}

std::string KeyName(const TKeyStroke& stroke) {
    std::string name = stroke.Ctrl ? "Ctrl+" : "";
    if (stroke.Shift) name += "Shift+";
    for (const TKeyNames& k : kKeyNames) {
        if (k.Key == stroke.Key) return name + std::string(k.Names[0]);
    }
    return name;
}

} // namespace ui
