#!/usr/bin/env bash
# The window ended from outside, stopped and running, ends the program with one line of its
# own instead of Xlib's dump: destroyed by another program (xdotool windowclose) with status 0,
# its display gone (the X server stopped) with status 3.
# usage: desktop_ended_from_outside.sh DESKTOP_PROGRAM WORKDIR
set -uo pipefail
desktop=$1 work=$2
mkdir -p "$work"
failures=0

# check WHAT STATUS EXPECTED_STATUS EXPECTED_LINE: the program's status and all it printed.
check() {
  local said
  said=$(cat "$work/err")
  echo "$1: status $2, said: $said"
  if [ "$2" -ne "$3" ] || [ "$said" != "$4" ]; then
    echo "$1: expected status $3 and the one line \"$4\"" >&2
    failures=$((failures + 1))
  fi
}

# run_until_ended HOW STATE: starts the window on a private Xvfb, STOP or START, then ends it
# HOW (close or server); prints the program's exit status.
run_until_ended() {
  local number xvfb app window status
  number=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 1 200); do [ -s "$number" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$number")"
  "$desktop" 2>"$work/err" &
  app=$!
  window=$(timeout 20 xdotool search --sync --class '^astabilni-obvod$' | head -n 1)
  sleep 0.5
  if [ "$2" = running ]; then
    xdotool mousemove --window "$window" 56 20 click 1
    sleep 0.5
  fi
  if [ "$1" = close ]; then xdotool windowclose "$window"; else kill "$xvfb"; fi
  for _ in $(seq 1 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$app" 2>/dev/null; then
    echo "$1, $2: the program did not end" >&2
    kill "$app"
  fi
  wait "$app"
  status=$?
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -f "$number"
  return $status
}

for state in stopped running; do
  run_until_ended close $state
  check "windowclose, $state" $? 0 "astabilni-obvod: the window was closed by another program"
  run_until_ended server $state
  check "X server stopped, $state" $? 3 \
    "astabilni-obvod: the connection to the display $DISPLAY was lost"
done
[ $failures -eq 0 ]
