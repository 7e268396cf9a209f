#!/usr/bin/env bash
# The window ended from outside ends the program within 5 s with one line of its own instead
# of Xlib's dump or a hang: destroyed by another program (xdotool windowclose) with status 0,
# on a bare X server and under two window managers, stopped, running and on a full screen, and
# destroyed together with the window manager's frame around it; its display gone (the X server
# stopped) with status 3.
# usage: desktop_ended_from_outside.sh DESKTOP_PROGRAM WORKDIR
set -uo pipefail
desktop=$1 work=$2
source "$(dirname "$0")/window-lib.sh"
mkdir -p "$work/home"
failures=0

# Window manager, state of the window, how it ends: "close" destroys the window, "frame" the
# window manager's frame around it (and with it the window), "server" stops the X server.
cases="none stopped close
none running close
none fullscreen close
none stopped server
none running server
openbox stopped close
openbox running close
openbox fullscreen close
openbox stopped frame
openbox running server
fluxbox stopped close
fluxbox running close
fluxbox fullscreen close
fluxbox running frame"

# start_wm NAME: the window manager, its settings and what it says kept in the work folder.
start_wm() {
  case $1 in
    openbox) HOME="$work/home" openbox --sm-disable >>"$work/wm.log" 2>&1 & ;;
    fluxbox) HOME="$work/home" fluxbox >>"$work/wm.log" 2>&1 & ;;
  esac
  wm=$!
}
# wm_started NAME: whether it has taken the screen (it names its check window on the root
# window); one that quit before that is started again.
wm_started() {
  if ! kill -0 "$wm" 2>/dev/null; then
    echo "$1 quit; starting it again" >&2
    start_wm "$1"
    return 1
  fi
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #'
}

# abandon WHAT REASON: says why the case failed before its end, and stops what it started.
abandon() {
  echo "$1: $2" >&2
  [ -n "${app:-}" ] && kill -KILL "$app" 2>/dev/null
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  return 1
}

# run_case WM STATE HOW: starts the window on a private Xvfb (1024 x 768) under WM, brings it
# into STATE and ends it HOW; fails unless the program ends in time with the expected status
# and line.
run_case() {
  local what="$1, $2, $3" number target said status=
  app='' wm=''
  number=$(mktemp)
  # -noreset, as in with-display.sh: a client connecting as the last one leaves stays connected.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$number" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 1 200); do [ -s "$number" ] && break; sleep 0.05; done
  [ -s "$number" ] || { rm -f "$number"; abandon "$what" "Xvfb did not start"; return 1; }
  DISPLAY=":$(cat "$number")"
  export DISPLAY
  rm -f "$number"
  if [ "$1" != none ]; then
    : >"$work/wm.log"
    start_wm "$1"
    wait_until "$1 to start" wm_started "$1" ||
      { cat "$work/wm.log" >&2; abandon "$what" "no window manager"; return 1; }
  fi
  "$desktop" 2>"$work/err" &
  app=$!
  if ! window=$(find_window --onlyvisible --class '^astabilni-obvod$'); then
    # A setup that went wrong, not a verdict on the program's end: what there is to see of it
    # is shown, and the case is tried again once (status 2).
    echo "$what: alive: $(kill -0 "$app" 2>/dev/null && echo yes || echo no), said: $(cat "$work/err")" >&2
    xwininfo -root -tree 2>&1 | grep -i astabilni >&2 || true
    abandon "$what" "no window appeared"
    return 2
  fi
  caught_up || { abandon "$what" "the window was not drawn"; return 1; }
  case $2 in
    running) xdotool mousemove --window "$window" 56 20 click 1 ;;
    # With no window manager to grant it the window keeps its size, but SDL has asked for a
    # full screen and leaves it as the window goes.
    fullscreen) xdotool key --window "$window" F11
                [ "$1" = none ] || wait_until "the full screen" has_size 1024x768 ||
                  { abandon "$what" "no full screen"; return 1; } ;;
  esac
  caught_up || { abandon "$what" "the window was not drawn"; return 1; }
  case $3 in
    close) xdotool windowclose "$window" ;;
    frame)
      target=$(xwininfo -id "$window" -tree | awk '/Parent window id/ {print $4}')
      if [ "$target" = "$(xwininfo -root | awk '/Window id:/ {print $4}')" ]; then
        abandon "$what" "$1 put no frame around the window"
        return 1
      fi
      xdotool windowclose "$target" ;;
    server) kill "$xvfb" ;;
  esac
  for _ in $(seq 1 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$app" 2>/dev/null; then
    echo "$what: the program did not end within 5 s" >&2
    # SDL answers SIGTERM with a request to quit, which a program stuck in a wait never reads.
    kill -KILL "$app"
  fi
  wait "$app" || status=$?
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  said=$(cat "$work/err")
  echo "$what: status ${status:-0}, said: $said"
  local expected_status=0 expected="astabilni-obvod: the window was closed by another program"
  if [ "$3" = server ]; then
    expected_status=3 expected="astabilni-obvod: the connection to the display $DISPLAY was lost"
  fi
  if [ "${status:-0}" -ne "$expected_status" ] || [ "$said" != "$expected" ]; then
    echo "$what: expected status $expected_status and the one line \"$expected\"" >&2
    return 1
  fi
}

# The cases come on their own descriptor, so that nothing a case runs can read them.
while read -r -u 4 wm_name state how; do
  result=0
  run_case "$wm_name" "$state" "$how" || result=$?
  if [ $result -eq 2 ]; then
    echo "$wm_name, $state, $how: once more" >&2
    result=0
    run_case "$wm_name" "$state" "$how" || result=$?
  fi
  [ $result -eq 0 ] || failures=$((failures + 1))
done 4<<<"$cases"
[ $failures -eq 0 ]
