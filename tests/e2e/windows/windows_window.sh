#!/usr/bin/env bash
# The Windows program under wine shows the headless driver's pixels: the start frame, the frame
# after START, a run and STOP, and after a click on a spin arrow; a press that leaves the
# window before its release clicks nothing; four steps of Ctrl+Plus (1.25, 1.5, 1.75, 2) double
# the window and Ctrl+0 brings back its start size; F11 shows the design centred at the largest
# scale the screen holds, whole or fractional, as the headless driver draws it at that scale, on
# white, a click there lands on the design pixel under the pointer, and F11 again (held down, it toggles
# once) gives back the window at its factor; closing ends it with status 0. At a density of
# FACTOR × 96 dpi the client area is the headless frame enlarged FACTOR times, every pixel a
# block, and clicks land on the design pixel under them.
# usage: with-display.sh windows_window.sh PREFIX PROGRAM HEADLESS WORKDIR FACTOR
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all
program=$2 headless=$3 work=$4 factor=$5
source "$(dirname "$0")/../window-lib.sh"
mkdir -p "$work"
width=$((client_w * factor)) height=$((client_h * factor))
client_size() {
  xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

start_wine_window "$program"
size=$(client_size)
echo "client area: $size"
[ "$size" = "${width}x${height}" ]

# The headless frame after the commands so far, enlarged by pixel replication.
history=()
expected() { # NAME
  printf '%s\n' "${history[@]}" "png $work/$1-1x.png" | "$headless"
  convert "$work/$1-1x.png" -sample "$((100 * factor))%" "$work/$1-expected.png"
}
shot() { import -window "$window" -crop "${width}x${height}+0+0" +repage "$work/$1.png"; }
window_x() { echo $(($1 * factor + factor / 2)); }
click() { # X Y in design pixels
  xdotool mousemove --window "$window" "$(window_x "$1")" "$(window_x "$2")" click 1
  sleep 0.5
  history+=("click $1 $2")
}
check() { # NAME: the window shows the headless frame of the history
  shot "$1"
  expected "$1"
  same_picture "$work/$1.png" "$work/$1-expected.png"
}

check start

# A spin arrow: R2 one step up changes its value and the readout.
click 101 46
check spin
if same_picture "$work/spin.png" "$work/start.png" >/dev/null; then
  echo "the spin click changed nothing" >&2
  exit 1
fi

# A press on START that is released outside the window ends without a click.
xdotool mousemove --window "$window" "$(window_x 56)" "$(window_x 20)" mousedown 1
sleep 0.3
xdotool mousemove --window "$window" "$((width + 40))" "$((height / 2))"
sleep 0.2
xdotool mouseup 1
sleep 0.5
check released-outside

if [ "$factor" = 1 ]; then
  # START, about two seconds, STOP: the plots of some whole number of ticks (200 ms each).
  xdotool mousemove --window "$window" 56 20 click 1
  sleep 2
  xdotool mousemove --window "$window" 56 20 click 1
  sleep 0.5
  shot stopped
  matched=
  for ticks in $(seq 1 15); do
    printf '%s\n' "${history[@]}" "click 56 20" "advance $((ticks * 200))" "click 56 20" \
      "png $work/ticks-$ticks.png" | "$headless"
    if same_picture "$work/stopped.png" "$work/ticks-$ticks.png" >/dev/null; then
      matched=$ticks
      break
    fi
  done
  [ -n "$matched" ] || { echo "the stopped window matches no tick count" >&2; exit 1; }
  echo "the stopped window shows the frame after $matched ticks"
  history+=("click 56 20" "advance $((matched * 200))" "click 56 20")

  # Four steps of Ctrl+Plus double the window, every pixel a 2 x 2 block; Ctrl+0 returns to
  # 1:1. A click on the schematic, which does nothing, gives the window the keyboard.
  click 300 150
  xdotool key ctrl+KP_Add ctrl+KP_Add ctrl+KP_Add ctrl+KP_Add
  sleep 1
  size=$(client_size)
  echo "after Ctrl+Plus: $size"
  [ "$size" = "1234x1266" ]
  import -window "$window" -crop 1234x1266+0+0 +repage "$work/zoomed.png"
  printf '%s\n' "${history[@]}" "png $work/zoomed-1x.png" | "$headless"
  convert "$work/zoomed-1x.png" -sample 200% "$work/zoomed-expected.png"
  same_picture "$work/zoomed.png" "$work/zoomed-expected.png"
  xdotool key ctrl+0
  sleep 1
  size=$(client_size)
  echo "after Ctrl+0: $size"
  [ "$size" = "$client_size_text" ]
fi

# F11: a borderless window over the whole screen (no window manager needed), the design at the
# largest scale that fits: the side that limits filled, the other in the design's aspect,
# rounded, centred on white; the scale as the headless driver takes it, with digits enough to
# give the same sizes.
read -r screen_width screen_height < <(xwininfo -root |
  awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
read -r pw ph left top scale < <(fitted_picture "$screen_width" "$screen_height")
click 300 150 # on the schematic, which does nothing: the window has the keyboard
xdotool key F11
sleep 1
size=$(client_size)
echo "after F11: $size, the design ${pw}x${ph} from ($left, $top), scale $scale"
[ "$size" = "${screen_width}x${screen_height}" ]
# R3's down arrow (UpDown4 covers design x 93-109, y 106-130), under the pointer at this
# scale: the window pixel under the centre of design pixel (101, 124). The click matters: one
# that missed would leave the frame of before it.
printf '%s\n' "scale $scale" "${history[@]}" "png $work/full-unclicked.png" | "$headless"
xdotool mousemove --window "$window" $((left + 203 * pw / 1234)) $((top + 249 * ph / 1266)) \
  click 1
sleep 0.5
history+=("click 101 124")
import -window "$window" "$work/full-screen.png"
convert "$work/full-screen.png" -crop "${pw}x${ph}+$left+$top" +repage "$work/full.png"
printf '%s\n' "scale $scale" "${history[@]}" "png $work/full-expected.png" | "$headless"
same_picture "$work/full.png" "$work/full-expected.png"
if same_picture "$work/full-unclicked.png" "$work/full-expected.png" >/dev/null; then
  echo "the click on R3 would change nothing" >&2
  exit 1
fi
# Around the design every pixel is white.
convert "$work/full-screen.png" -fill white \
  -draw "rectangle $left,$top $((left + pw - 1)),$((top + ph - 1))" \
  "$work/full-margins.png"
convert -size "${screen_width}x${screen_height}" xc:white "$work/white.png"
same_picture "$work/full-margins.png" "$work/white.png"
# F11 held down (the keyboard repeats it after about 0.6 s) toggles once: back to the window at
# the factor it had, all the while it is held.
xdotool keydown F11
sleep 0.5
held=()
for _ in $(seq 1 10); do
  held+=("$(client_size)")
  sleep 0.15
done
xdotool keyup F11
sleep 0.5
echo "while F11 is held: $(printf '%s\n' "${held[@]}" | sort | uniq -c | xargs)"
for size in "${held[@]}" "$(client_size)"; do
  [ "$size" = "${width}x${height}" ]
done
check windowed

# Alt+F4 closes the window as its close button does; the program ends with status 0.
xdotool key --window "$window" alt+F4 2>/dev/null
trap - EXIT
status=0
timeout 20 tail --pid=$app -f /dev/null || { echo "the program did not end" >&2; kill $app; exit 1; }
wait $app || status=$?
echo "exit status after closing: $status"
[ "$status" = 0 ]
