#!/usr/bin/env bash
# After START, a run of real time and STOP, the real window shows the headless driver's frame
# after some whole number of ticks. The window does not tell how many ticks it ran, so the
# test looks for the count among those that the time allows (each tick is 200 ms).
# usage: desktop_running_frame.sh DESKTOP_PROGRAM HEADLESS_PROGRAM WORKDIR
set -euo pipefail
desktop=$1 headless=$2 work=$3
mkdir -p "$work"
"$desktop" &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --class "^astabilni-obvod$" | head -n 1)
sleep 0.5
import -window "$window" -crop 617x633+0+0 +repage "$work/desktop-start.png"
xdotool mousemove --window "$window" 56 20 click 1
sleep 2
xdotool mousemove --window "$window" 56 20 click 1
sleep 0.5
import -window "$window" -crop 617x633+0+0 +repage "$work/desktop-stopped.png"
differing=$(compare -metric AE "$work/desktop-start.png" "$work/desktop-stopped.png" null: 2>&1 || true)
echo "pixels changed by the run: $differing"
[ "$differing" != "0" ]
# Two seconds are about ten ticks; a loaded machine runs fewer, or clicks STOP a little late.
for ticks in $(seq 1 15); do
  printf 'click 56 20\nadvance %d\nclick 56 20\npng %s\n' $((ticks * 200)) "$work/headless-$ticks.png" \
    | "$headless"
  differing=$(compare -metric AE "$work/desktop-stopped.png" "$work/headless-$ticks.png" null: 2>&1 || true)
  echo "after $ticks ticks: $differing differing pixels"
  if [ "$differing" = "0" ]; then exit 0; fi
done
echo "the stopped window matches no tick count" >&2
exit 1
