#!/usr/bin/env bash
# The desktop window's processor time and wake-ups while it stands stopped, while it runs and
# while it runs in slow motion, each over SECONDS of real time. A stopped window blocks in its
# event wait and should use no time at all; a running one should wake about once per tick.
# usage: window_cpu.sh DESKTOP_PROGRAM [SECONDS]   (needs an X display: see with-display.sh)
set -euo pipefail
desktop=$1 seconds=${2:-10}
source "$(dirname "$0")/../tests/e2e/window-lib.sh"
hz=$(getconf CLK_TCK)

# Processor time of all the program's threads in clock ticks; the context switches of the
# main thread (the event loop) and of all threads together (a GL driver may add its own).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
main_switches() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$app/status"; }
switches() {
  cat /proc/"$app"/task/*/status | awk '/^voluntary_ctxt_switches/ {n += $2} END {print n}'
}

measure() { # measure LABEL
  local t0 m0 s0 t1 m1 s1
  t0=$(cpu_ticks) m0=$(main_switches) s0=$(switches)
  sleep "$seconds"
  t1=$(cpu_ticks) m1=$(main_switches) s1=$(switches)
  awk -v l="$1" -v t=$((t1 - t0)) -v m=$((m1 - m0)) -v s=$((s1 - s0)) -v hz="$hz" \
      -v d="$seconds" -v n="$(ls /proc/$app/task | wc -l)" 'BEGIN {
    printf "%-22s %5.2f s CPU in %d s (%5.2f %%); wake-ups: event loop %4d (%5.1f/s), " \
           "all %2d threads %5d\n", l, t / hz, d, 100 * t / hz / d, m, m / d, n, s }'
}

start_window "$desktop"
sleep 1
measure "stopped"
xdotool mousemove --window "$window" 56 20 click 1 # START
sleep 1
measure "running (200 ms tick)"
xdotool mousemove --window "$window" 56 244 click 1 # slow motion
sleep 1
measure "slow motion (600 ms)"
xdotool mousemove --window "$window" 56 20 click 1 # STOP
sleep 1
measure "stopped again"
awk '/^VmRSS|^VmHWM/ {printf "%s %d KiB  ", $1, $2} END {print ""}' "/proc/$app/status"
