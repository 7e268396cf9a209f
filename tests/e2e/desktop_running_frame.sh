#!/usr/bin/env bash
# After START, a run of real time and STOP, the real window shows the headless driver's frame
# after some whole number of ticks. The window does not tell how many ticks it ran, so the
# test looks for the count among those that the time allows (each tick is 200 ms).
# usage: desktop_running_frame.sh DESKTOP_PROGRAM HEADLESS_PROGRAM WORKDIR
set -euo pipefail
desktop=$1 headless=$2 work=$3
source "$(dirname "$0")/window-lib.sh"
mkdir -p "$work"
start_window "$desktop"
snapshot "$work/desktop-start.png"
xdotool mousemove --window "$window" 56 20 click 1
sleep 2
xdotool mousemove --window "$window" 56 20 click 1
sleep 0.5
snapshot "$work/desktop-stopped.png"
if same_picture "$work/desktop-start.png" "$work/desktop-stopped.png"; then
  echo "the run changed nothing" >&2
  exit 1
fi
# Two seconds are about ten ticks; a loaded machine runs fewer, or clicks STOP a little late.
for ticks in $(seq 1 15); do
  printf 'click 56 20\nadvance %d\nclick 56 20\npng %s\n' $((ticks * 200)) "$work/headless-$ticks.png" \
    | "$headless"
  if same_picture "$work/desktop-stopped.png" "$work/headless-$ticks.png"; then exit 0; fi
done
echo "the stopped window matches no tick count" >&2
exit 1
