#!/usr/bin/env bash
# Without an accessibility bus the window starts and runs as it always has, and says nothing:
# in a session whose bus could start the accessibility bus's launcher but has not (the
# program must not start it), and with no session bus at all. START runs the circuit, the
# stopped program uses no processor time, and it ends with status 0.
# usage: with-display.sh --dpi 96 desktop_accessibility_absent.sh DESKTOP_PROGRAM HEADLESS_PROGRAM WORKDIR
set -euo pipefail
if [ -z "${ASTABILNI_OWN_SESSION:-}" ]; then
  ASTABILNI_OWN_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
desktop=$1 work=$3
here=$(dirname "$0")
source "$here/window-lib.sh"
source "$here/accessibility-lib.sh"
mkdir -p "$work"
unset AT_SPI_BUS_ADDRESS

# run_once CASE WHAT [ENV...]: starts the program under env ENV..., checks that it idles while
# stopped, that START changes the picture, and that it printed nothing.
run_once() {
  local case=$1
  echo "$2"
  shift 2
  start_window env "$@" "$desktop" 2>"$work/$case.stderr"
  expect_idle "$app"
  snapshot "$work/$case-stopped.png"
  xdotool mousemove --window "$window" 56 20 click 1
  sleep 1
  snapshot "$work/$case-running.png"
  if same_picture "$work/$case-stopped.png" "$work/$case-running.png"; then
    echo "START changed nothing" >&2
    return 1
  fi
  xdotool mousemove --window "$window" 56 20 click 1
  caught_up
  stop_window
  trap - EXIT
  if [ -s "$work/$case.stderr" ]; then
    echo "the program printed:" >&2
    cat "$work/$case.stderr" >&2
    return 1
  fi
}

run_once session "a session bus without the accessibility bus"
if accessibility_bus_running; then
  echo "the program started the accessibility bus" >&2
  exit 1
fi
echo "the accessibility bus is still not running"
run_once no-session "no session bus" -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR
