// Keys as the backends hand them to the form: the few that the window's controls answer (Tab
// moves the focus, Space and Return press a button, the arrows and the page keys step a spin
// control, Home and End set its least and greatest value), the zoom keys that the desktop windows
// answer themselves, and the keys of pausing, stepping and the context menu, which the window
// answers. Names follow X11's key symbols ("Tab", "space", "Return", "Up", "Prior", ...) with
// "Shift+" and "Ctrl+" in front, in any case, so that a line of the headless driver reads like an
// xdotool command.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

enum class TKey {
    Tab,
    Space,
    Return,
    Up,
    Down,
    Prior,
    Next,
    Plus,
    Minus,
    Zero,
    F11,
    // The keys of pausing and stepping, and of the context menu.
    P,
    Pause,
    Left,
    Right,
    Period,
    Comma,
    Escape,
    F10,
    Menu,
    // The measuring mode.
    M,
    // Saving a picture (with Ctrl: S) and the data (with Ctrl: E).
    S,
    E,
    // A spin control's least and greatest value.
    Home,
    End,
};

struct TKeyStroke {
    TKey Key = TKey::Tab;
    bool Shift = false;
    bool Ctrl = false;
    bool operator==(const TKeyStroke&) const = default;
};

// Whether the platform's repeats of a held key act as further presses: they step a spin
// control or the paused run again, but must not toggle the pause or open the menu over again.
// The backends drop the repeats of the others.
constexpr bool RepeatActs(TKey key) {
    return key != TKey::P && key != TKey::Pause && key != TKey::Menu && key != TKey::F10 &&
           key != TKey::Escape && key != TKey::M && key != TKey::S && key != TKey::E;
}

// The key named, e.g. "Tab", "Shift+Tab", "space", "ctrl+plus"; nothing for an unknown name or
// a modifier that is not "Shift" or "Ctrl".
std::optional<TKeyStroke> ParseKeyName(std::string_view name);
// The name that ParseKeyName reads back, e.g. "Shift+Tab".
std::string KeyName(const TKeyStroke& stroke);

} // namespace ui
