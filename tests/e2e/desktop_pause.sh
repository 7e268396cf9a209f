#!/usr/bin/env bash
# Pausing and stepping in the real window: P holds the picture (two snapshots a second apart
# are the same, and equal the headless driver's after some whole number of ticks and a pause),
# Left steps back, a right-click opens the context menu, Escape closes it, "." steps forward
# and P goes on with the run; each as the headless driver shows it. The Windows program (a .exe)
# runs under wine in the wine prefix PREFIX.
# usage: with-display.sh --dpi 96 desktop_pause.sh DESKTOP_PROGRAM HEADLESS_PROGRAM WORKDIR [PREFIX]
set -euo pipefail
desktop=$1 headless=$2 work=$3
source "$(dirname "$0")/window-lib.sh"
mkdir -p "$work"
# A language chosen on this computer stays out of the test: the window starts in Czech.
export XDG_CONFIG_HOME="$work/config"
start_program "$desktop" "${4:-}"
key() { xdotool key --window "$window" "$@"; }

pause_a_run 2
sleep 1
snapshot "$work/paused-later.png"
same_picture "$work/paused.png" "$work/paused-later.png" || {
  echo "the paused picture moved on" >&2
  exit 1
}
ticks=$(paused_ticks "$work/paused.png" "$work")
echo "paused after $ticks ticks"

# expect NAME COMMANDS...: after the same start and pause, the window equals the headless frame
# after COMMANDS.
expect() {
  local name=$1
  shift
  printf '%s\n' "click 56 20" "advance $((ticks * 200))" pause "$@" "png $work/$name-expected.png" |
    "$headless" || true # a step back that finds no tick only says so
  caught_up
  wait_for_picture "$work/$name.png" "$work/$name-expected.png"
}
key Left
expect back back
xdotool mousemove --window "$window" 300 440 click 3
# The window's menu offers the languages, as the headless driver's does once told one.
expect menu back "lang cs" "rclick 300 440"
key Escape
key period
expect step back step
key p
sleep 1
snapshot "$work/resumed.png"
if same_picture "$work/resumed.png" "$work/step.png" >/dev/null; then
  echo "the run did not go on after P" >&2
  exit 1
fi
