#!/usr/bin/env bash
# The window's size follows the density the window system reports: the desktop's chosen
# density (Xft.dpi) where it is set, the screen's own otherwise, in whole factors that fit the
# screen.
# usage: desktop_density.sh DESKTOP_PROGRAM
set -euo pipefail
desktop=$1
here=$(cd "$(dirname "$0")" && pwd)

# Opens the window on the display in DISPLAY, with Xft.dpi set when given, and prints its size.
window_size() { # [XFT_DPI]
  # The server forgets its root window's properties when its last client leaves; one stays.
  xprop -root -spy _ASTABILNI_NONE >/dev/null 2>&1 &
  local hold=$!
  sleep 0.2
  if [ -n "${1:-}" ]; then
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$1"
  fi
  "$desktop" &
  local app=$!
  local window
  window=$(timeout 20 xdotool search --sync --class "^astabilni-obvod$" | head -n 1)
  xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
  kill $app $hold
  wait $app $hold 2>/dev/null || true
}
export -f window_size
export desktop

failed=0
# The window's client size, from the build (app/FormDesign.h).
IFS=x read -r client_w client_h <<<"${ASTABILNI_CLIENT_SIZE:?the build gives the client size}"
while read -r screen xft factor what; do
  [ "$xft" = "-" ] && xft=
  expected="$((client_w * factor))x$((client_h * factor))"
  size=$("$here/with-display.sh" --dpi "$screen" bash -c 'window_size "$1"' _ "$xft")
  echo "screen $screen dpi, Xft.dpi ${xft:-unset}: $size ($what)"
  [ "$size" = "$expected" ] || { echo "  expected $expected"; failed=1; }
done <<'CASES'
96 - 1 a normal screen
192 - 2 a screen of twice the density
96 192 2 the desktop scaled to 200 %
192 96 1 the desktop kept at 100 % on a dense screen
144 - 1 one and a half times the density
96 288 2 three times, which does not fit a 1920 x 1440 screen
CASES
exit $failed
