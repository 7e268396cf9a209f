#!/usr/bin/env bash
# Measuring in the real window, by key and by mouse, on a paused run: M shows the cursors on the
# last two switchings with their readouts, a click on the plots moves the nearer cursor there, a
# drag with the button held takes a cursor along, Shift+Right steps cursor 1 a point, and
# Escape gives back the paused picture exactly; each as the headless driver shows it. The
# Windows program (a .exe) runs under wine in the wine prefix PREFIX.
# usage: with-display.sh --dpi 96 desktop_measure.sh DESKTOP_PROGRAM HEADLESS_PROGRAM WORKDIR [PREFIX]
set -euo pipefail
desktop=$1 headless=$2 work=$3
source "$(dirname "$0")/window-lib.sh"
mkdir -p "$work"
# A language chosen on this computer stays out of the test: the window starts in Czech.
export XDG_CONFIG_HOME="$work/config"
start_program "$desktop" "${4:-}"
key() { xdotool key --window "$window" "$@"; }

# A run of some seconds, so that both transistors have switched and the traces show it.
pause_a_run 6
ticks=$(paused_ticks "$work/paused.png" "$work")
echo "paused after $ticks ticks"

# expect NAME COMMANDS...: after the same start and pause, the window equals the headless frame
# after COMMANDS.
expect() {
  local name=$1
  shift
  printf '%s\n' "click 56 20" "advance $((ticks * 200))" pause "$@" "png $work/$name-expected.png" |
    "$headless"
  caught_up
  wait_for_picture "$work/$name.png" "$work/$name-expected.png"
}
script=("key M")
key m
expect on "${script[@]}"
# Point 100 of the traces lies at window column 20 + 2 * 100 - 1.
xdotool mousemove --window "$window" 219 300 click 1
script+=("click 219 300")
expect click "${script[@]}"
# A drag from point 200 to point 240 on the lower plots.
xdotool mousemove --window "$window" 419 560 mousedown 1
xdotool mousemove --window "$window" 450 560
xdotool mousemove --window "$window" 499 560 mouseup 1
script+=("press 419 560" "move 450 560" "move 499 560" "release 499 560")
expect drag "${script[@]}"
key shift+Right
script+=("key Shift+Right")
expect step "${script[@]}"
if same_picture "$work/step.png" "$work/paused.png" >/dev/null; then
  echo "measuring changed nothing of the picture" >&2
  exit 1
fi
key Escape
caught_up
wait_for_picture "$work/off.png" "$work/paused.png"
