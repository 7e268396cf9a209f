#!/usr/bin/env bash
# Full screen on the screens of a classroom (under a window manager, which full screens need):
# F11 shows the design at the largest scale that fits, whole or fractional, its height (or
# width) filling the screen's, centred on white; the picture equals the headless driver's at
# that scale, a click on a spin arrow and on START acts there, and F11 again gives back the
# window at the design's size.
# usage: with-display.sh --dpi 96 --screen WxH desktop_full_screen.sh DESKTOP HEADLESS WORKDIR
set -euo pipefail
desktop=$1 headless=$2 work=$3
source "$(dirname "$0")/window-lib.sh"
mkdir -p "$work"
start_window_under_openbox "$desktop"

read -r sw sh < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
read -r pw ph left top scale < <(fitted_picture "$sw" "$sh")
echo "screen ${sw}x${sh}: the picture ${pw}x${ph} from ($left, $top), scale $scale"

key() { xdotool key --window "$window" "$@"; }
# The window pixel under the centre of design pixel (X, Y).
window_x() { echo $((left + (2 * $1 + 1) * pw / (2 * client_w))); }
window_y() { echo $((top + (2 * $1 + 1) * ph / (2 * client_h))); }
click() { xdotool mousemove --window "$window" "$(window_x "$1")" "$(window_y "$2")" click 1; }
history=()
# expect NAME: the screen shows the headless picture at the scale after the history, on white.
expect() {
  printf '%s\n' "scale $scale" "${history[@]}" "png $work/$1-expected.png" | "$headless"
  caught_up
  wait_for_picture "$work/$1-window.png" "$work/$1-expected.png" "${pw}x${ph}+$left+$top"
}

key F11
expect_size "${sw}x${sh}"
echo "the picture's height: $ph of the screen's $sh"
expect full
import -window "$window" "$work/full-screen.png"
convert "$work/full-screen.png" -fill white \
  -draw "rectangle $left,$top $((left + pw - 1)),$((top + ph - 1))" "$work/margins.png"
convert -size "${sw}x${sh}" xc:white "$work/white.png"
same_picture "$work/margins.png" "$work/white.png"

# R2's up arrow (UpDown2 covers design x 93-109, y 42-66; the up arrow its upper half).
click 101 46
history+=("click 101 46")
expect spin
if same_picture "$work/spin-expected.png" "$work/full-expected.png" >/dev/null; then
  echo "the click on the arrow would change nothing" >&2
  exit 1
fi

# START, a moment, STOP: the picture of some whole number of ticks (200 ms each).
click 56 20
sleep 1
click 56 20
caught_up
import -window "$window" -crop "${pw}x${ph}+$left+$top" +repage "$work/stopped.png"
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
history+=("click 56 20" "advance $((matched * 200))" "click 56 20")

key F11
expect_size "$client_size_text"
printf '%s\n' "${history[@]}" "png $work/windowed-expected.png" | "$headless"
caught_up
wait_for_picture "$work/windowed-window.png" "$work/windowed-expected.png"
