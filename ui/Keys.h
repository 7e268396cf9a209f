// Keys as the backends hand them to the form: the few that the window's controls answer (Tab
// moves the focus, Space and Return press a button, the arrows and the page keys step a spin
// control, Home and End set it to its least and greatest value) and the zoom keys that the desktop
// windows answer themselves. Names follow X11's key symbols ("Tab", "space", "Return", "Up",
// "Prior", ...) with "Shift+" and "Ctrl+" in front, in any case, so that a line of the headless
// driver reads like an xdotool command.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

enum class TKey { Tab, Space, Return, Up, Down, Prior, Next, Home, End, Plus, Minus, Zero, F11 };

struct TKeyStroke {
    TKey Key = TKey::Tab;
    bool Shift = false;
    bool Ctrl = false;
    bool operator==(const TKeyStroke&) const = default;
};

// The key named, e.g. "Tab", "Shift+Tab", "space", "ctrl+plus"; nothing for an unknown name or
// a modifier that is not "Shift" or "Ctrl".
std::optional<TKeyStroke> ParseKeyName(std::string_view name);
// The name that ParseKeyName reads back, e.g. "Shift+Tab".
std::string KeyName(const TKeyStroke& stroke);

} // namespace ui
