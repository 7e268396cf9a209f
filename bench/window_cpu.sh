#!/usr/bin/env bash
# The desktop window's processor time and wake-ups while it stands stopped, while it runs and
# while it runs in slow motion, each over SECONDS of real time, and the X server's time beside
# it. A stopped window blocks in its event wait and should use no time at all; a running one
# should wake about once per tick. Running, the time per tick is also given in copies of a
# 617 x 633 frame, timed by BENCH_PROGRAM's BM_CopyFrame in the same run. With "full" last it
# then also runs in full screen (F11, under a window manager that the caller started), the
# picture at the largest scale the screen holds.
# usage: window_cpu.sh DESKTOP_PROGRAM [SECONDS [BENCH_PROGRAM [full]]]   (needs an X display:
# see with-display.sh, which tells the private X server's process in ASTABILNI_X_SERVER_PID)
set -euo pipefail
desktop=$1 seconds=${2:-10} bench=${3:-} full=${4:-}
source "$(dirname "$0")/../tests/e2e/window-lib.sh"

# The X server of $DISPLAY: the one with-display.sh started, or a server process whose command
# line names the display.
xserver=${ASTABILNI_X_SERVER_PID:-}
if [ -z "$xserver" ]; then
  xserver=$(pgrep -a 'Xvfb|Xorg|Xwayland' | awk -v d="${DISPLAY%.*}" \
    '{for (i = 3; i <= NF; i++) if ($i == d) {print $1; exit}}' || true)
fi

# Nanoseconds on a processor of all threads of a process, from the scheduler's own counters
# (/proc/PID/stat counts in 10 ms steps, far too coarse for a tick of a fraction of one).
cpu_ns() { [ -n "$1" ] && cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{n += $1} END {printf "%.0f\n", n}' || echo 0; }
# The context switches of the main thread (the event loop) and of all threads together.
main_switches() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$app/status"; }
switches() {
  cat /proc/"$app"/task/*/status | awk '/^voluntary_ctxt_switches/ {n += $2} END {printf "%.0f\n", n}'
}

# The median time of one frame copy in nanoseconds, or 0 without the benchmark program.
copy_ns=0
if [ -n "$bench" ]; then
  copy_json=$(mktemp)
  "$bench" --benchmark_filter='^BM_CopyFrame$' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_out="$copy_json" \
    --benchmark_out_format=json >/dev/null 2>&1
  copy_ns=$(python3 -c 'import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
print(next(r["real_time"] for r in runs if r.get("aggregate_name") == "median"))' "$copy_json")
  rm -f "$copy_json"
  awk -v c="$copy_ns" 'BEGIN {printf "a frame copy (BM_CopyFrame, median of 5): %.1f us\n", c / 1e3}'
fi

measure() { # measure LABEL TICK_MS (0 when stopped)
  local a0 x0 m0 s0 a1 x1 m1 s1
  a0=$(cpu_ns "$app") x0=$(cpu_ns "$xserver") m0=$(main_switches) s0=$(switches)
  sleep "$seconds"
  a1=$(cpu_ns "$app") x1=$(cpu_ns "$xserver") m1=$(main_switches) s1=$(switches)
  awk -v l="$1" -v a=$((a1 - a0)) -v x=$((x1 - x0)) -v m=$((m1 - m0)) -v s=$((s1 - s0)) \
      -v d="$seconds" -v tick="$2" -v copy="$copy_ns" -v n="$(ls /proc/$app/task | wc -l)" \
      -v xs="${xserver:-}" 'BEGIN {
    printf "%-22s program %6.3f s CPU in %d s (%5.2f %%), X server %s; wake-ups: event loop " \
           "%4d (%5.1f/s), all %2d threads %5d\n", l, a / 1e9, d, 100 * a / 1e9 / d,
           xs == "" ? "not found" : sprintf("%6.3f s", x / 1e9), m, m / d, n, s
    if (tick > 0) {
      ticks = d * 1000 / tick
      printf "%-22s per tick: program %6.1f us", "", a / ticks / 1e3
      if (copy > 0) printf " (%5.1f frame copies)", a / ticks / copy
      if (xs != "") {
        printf ", X server %6.1f us", x / ticks / 1e3
        if (copy > 0) printf " (%5.1f frame copies)", x / ticks / copy
      }
      printf "\n"
    } }'
}

start_window "$desktop"
sleep 1
measure "stopped" 0
xdotool mousemove --window "$window" 56 20 click 1 # START
sleep 1
measure "running (200 ms tick)" 200
xdotool mousemove --window "$window" 56 244 click 1 # slow motion
sleep 1
measure "slow motion (600 ms)" 600
xdotool mousemove --window "$window" 56 20 click 1 # STOP
sleep 1
measure "stopped again" 0
if [ "$full" = full ]; then
  read -r sw sh < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
  xdotool key --window "$window" F11
  sleep 2
  # START's and the slow motion's centres at the scale of the full screen (see
  # tests/e2e/desktop_full_screen.sh).
  read -r x y slow < <(awk -v sw="$sw" -v sh="$sh" 'BEGIN {
    if (sw * 633 <= sh * 617) { w = sw; h = int((2 * sw * 633 + 617) / (2 * 617)) }
    else { h = sh; w = int((2 * sh * 617 + 633) / (2 * 633)) }
    top = int((sh - h) / 2)
    printf "%d %d %d\n", int((sw - w) / 2) + int(113 * w / 1234), top + int(41 * h / 1266),
      top + int(489 * h / 1266) }')
  xdotool mousemove --window "$window" "$x" "$slow" click 1 # slow motion off
  xdotool mousemove --window "$window" "$x" "$y" click 1 # START
  sleep 1
  measure "running, full screen ${sw}x${sh}" 200
  xdotool mousemove --window "$window" "$x" "$y" click 1 # STOP
fi
awk '/^VmRSS|^VmHWM/ {printf "%s %d KiB  ", $1, $2} END {print ""}' "/proc/$app/status"
