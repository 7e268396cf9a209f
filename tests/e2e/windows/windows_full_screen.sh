#!/usr/bin/env bash
# The Windows program under wine in full screen on the screens of a classroom: F11 covers the
# screen and shows the design at the largest scale that fits, whole or fractional, its height
# (or width) filling the screen's, centred on white; the picture equals the headless driver's
# at that scale, and a click on a spin arrow and on START acts there.
# usage: with-display.sh --dpi 96 --screen WxH windows_full_screen.sh PREFIX PROGRAM HEADLESS WORKDIR
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all
program=$2 headless=$3 work=$4
source "$(dirname "$0")/../window-lib.sh"
mkdir -p "$work"
start_wine_window "$program"

read -r sw sh < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
read -r pw ph left top scale < <(fitted_picture "$sw" "$sh")
echo "screen ${sw}x${sh}: the picture ${pw}x${ph} from ($left, $top), scale $scale"
client_size() {
  xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}
# The window pixel under the centre of design pixel (X, Y).
click() {
  xdotool mousemove --window "$window" $((left + (2 * $1 + 1) * pw / 1234)) \
    $((top + (2 * $2 + 1) * ph / 1266)) click 1
  sleep 0.5
}
history=()
shot() {
  import -window "$window" "$work/$1-screen.png"
  convert "$work/$1-screen.png" -crop "${pw}x${ph}+$left+$top" +repage "$work/$1.png"
}
check() { # NAME: the picture equals the headless one at the scale after the history
  shot "$1"
  printf '%s\n' "scale $scale" "${history[@]}" "png $work/$1-expected.png" | "$headless"
  same_picture "$work/$1.png" "$work/$1-expected.png"
}

# A click on the schematic, which does nothing, gives the window the keyboard.
xdotool mousemove --window "$window" 300 150 click 1
sleep 0.5
xdotool key F11
sleep 1
size=$(client_size)
echo "after F11: $size"
[ "$size" = "${sw}x${sh}" ]
check full
convert "$work/full-screen.png" -fill white \
  -draw "rectangle $left,$top $((left + pw - 1)),$((top + ph - 1))" "$work/margins.png"
convert -size "${sw}x${sh}" xc:white "$work/white.png"
same_picture "$work/margins.png" "$work/white.png"

# R2's up arrow.
click 101 46
history+=("click 101 46")
check spin
if same_picture "$work/spin.png" "$work/full.png" >/dev/null; then
  echo "the click on the arrow changed nothing" >&2
  exit 1
fi

# START, a moment, STOP: the picture of some whole number of ticks (200 ms each).
click 56 20
sleep 1
click 56 20
shot stopped
matched=
for ticks in $(seq 1 30); do
  printf '%s\n' "scale $scale" "${history[@]}" "click 56 20" "advance $((ticks * 200))" \
    "click 56 20" "png $work/ticks.png" | "$headless"
  if same_picture "$work/stopped.png" "$work/ticks.png" >/dev/null; then
    matched=$ticks
    break
  fi
done
[ -n "$matched" ] || { echo "the stopped picture matches no tick count" >&2; exit 1; }
echo "START and STOP acted: the picture after $matched ticks"

xdotool key --window "$window" alt+F4 2>/dev/null
trap - EXIT
status=0
timeout 20 tail --pid=$app -f /dev/null || { echo "the program did not end" >&2; kill $app; exit 1; }
wait $app || status=$?
echo "exit status after closing: $status"
[ "$status" = 0 ]
