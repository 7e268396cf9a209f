#!/usr/bin/env bash
# What the desktop knows the real window by: both title properties read "Astabilní obvod" in
# the encodings their types name, a search by name finds the window, its class is the menu
# entry's StartupWMClass, and it carries the program's icon.
# usage: desktop_identity.sh DESKTOP_PROGRAM HEADLESS_PROGRAM WORKDIR
set -euo pipefail
desktop=$1
source "$(dirname "$0")/window-lib.sh"
entry=$(dirname "$0")/../../packaging/io.github.astabilni_obvod.AstabilniObvod.desktop
# xprop decodes each property by its type into the locale's characters.
export LC_ALL=C.UTF-8
start_window "$desktop"

property() { xprop -id "$window" "$1"; }
echo "$(property WM_NAME)"
echo "$(property _NET_WM_NAME)"
grep -Eqx 'WM_NAME\((STRING|COMPOUND_TEXT)\) = "Astabilní obvod"' <<<"$(property WM_NAME)"
grep -qx '_NET_WM_NAME(UTF8_STRING) = "Astabilní obvod"' <<<"$(property _NET_WM_NAME)"
found=$(xdotool search --name '^Astabilní obvod$')
echo "found by name: $found (window $window)"
grep -qx "$window" <<<"$found"

class=$(sed -n 's/^StartupWMClass=//p' "$entry")
echo "$(property WM_CLASS), StartupWMClass=$class"
[ "$(property WM_CLASS)" = "WM_CLASS(STRING) = \"$class\", \"$class\"" ]

# The program's icon, 64 pixels, in which the light yellow of T2's lit circle (0xFFFFFF80).
icon=$(xprop -id "$window" -notype 32c _NET_WM_ICON)
echo "_NET_WM_ICON: ${icon:0:40}..."
[[ "$icon" == "_NET_WM_ICON = 64, 64, "* ]]
grep -q ", 4294967168," <<<"$icon"
