#!/usr/bin/env bash
# A spin arrow held down while the window loses the pointer, because the window is unmapped or
# another window takes the focus, stops stepping at once and comes up; the stopped window then
# sleeps. The frame must be the headless driver's after the press, at most a few repeats and a
# release, never the one after the arrow ran on to its limit.
# usage: desktop_lost_press.sh DESKTOP_PROGRAM HEADLESS_PROGRAM WORKDIR
set -euo pipefail
desktop=$1 headless=$2 work=$3
source "$(dirname "$0")/window-lib.sh"
mkdir -p "$work"
arrow_x=101 arrow_y=76 # the up arrow of UpDown3 (C2): 50 µF, then 60, 70, ... up to 100

# Another client's window to give the focus to.
xmessage -geometry +700+100 "another window" &
other_app=$!
other=$(find_window --class '^Xmessage$')

wakeups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$app/status"; }

# The frames of an arrow let go within a few repeats of the press (400 ms, then every 100 ms).
held_times=(0 400 500 600)
for held in "${held_times[@]}"; do
  printf 'press %d %d\nadvance %d\nrelease 0 300\npng %s\n' $arrow_x $arrow_y $held \
    "$work/headless-$held.png" | "$headless"
done
# matching_hold FILE: prints the hold whose frame FILE shows, and fails when there is none.
matching_hold() {
  local held
  for held in "${held_times[@]}"; do
    if same_picture "$1" "$work/headless-$held.png"; then
      echo "$held" >"$work/matched"
      return 0
    fi
  done
  return 1
}

for loss in unmap focus; do
  start_window "$desktop"
  trap 'stop_window; kill $other_app 2>/dev/null || true' EXIT
  # The press and the loss reach the program together: it is stopped while both happen, so
  # however slowly this machine runs the commands, the loss comes right after the press.
  kill -STOP "$app"
  xdotool mousemove --window "$window" $arrow_x $arrow_y mousedown 1
  if [ $loss = unmap ]; then xdotool windowunmap --sync "$window"; else xdotool windowfocus "$other"; fi
  kill -CONT "$app"
  # Held on long enough for the arrow to step from 60 to its limit of 100, were it still held.
  sleep 1.5
  xdotool mouseup 1
  [ $loss = unmap ] && xdotool windowmap --sync "$window"
  # The window shows a let-go arrow once it has caught up; one that still repeats never does.
  for _ in $(seq 1 40); do
    snapshot "$work/$loss.png"
    if matching_hold "$work/$loss.png" >/dev/null; then break; fi
    sleep 0.5
  done
  matching_hold "$work/$loss.png" ||
    { echo "$loss: the frame is no arrow let go within 600 ms" >&2; exit 1; }
  echo "$loss: the arrow was let go after $(cat "$work/matched") ms"
  before=$(wakeups)
  sleep 1
  woke=$(($(wakeups) - before))
  echo "$loss: the stopped window woke $woke times in a second"
  snapshot "$work/$loss-later.png"
  stop_window
  [ $woke -le 2 ] || { echo "$loss: the window keeps waking: the arrow still repeats" >&2; exit 1; }
  same_picture "$work/$loss-later.png" "$work/$loss.png" ||
    { echo "$loss: the frame changed after the arrow was let go" >&2; exit 1; }
done
