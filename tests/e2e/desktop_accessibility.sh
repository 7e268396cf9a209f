#!/usr/bin/env bash
# The real window under a screen reader's bus: in a session of its own (dbus-run-session) with
# the accessibility bus running, the program registers its window there and
# desktop_accessibility.py finds it as Orca would and follows keys typed into it, in a window
# and on the full screen. While it is stopped it uses no processor time, bus or no bus.
# usage: with-display.sh --dpi 96 desktop_accessibility.sh DESKTOP_PROGRAM HEADLESS_PROGRAM WORKDIR
set -euo pipefail
if [ -z "${ASTABILNI_OWN_SESSION:-}" ]; then
  ASTABILNI_OWN_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
desktop=$1 work=$3
here=$(dirname "$0")
source "$here/window-lib.sh"
source "$here/accessibility-lib.sh"
mkdir -p "$work"
# Nothing of the user's own accessibility bus may leak in.
unset AT_SPI_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
launcher=$!
wait_until "the accessibility bus to start" accessibility_bus_running
# Under a window manager, which the full screen at the end needs.
start_window_under_openbox "$desktop" 2>"$work/stderr"
trap 'stop_window; kill $wm $launcher 2>/dev/null || true' EXIT
xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
caught_up
expect_idle "$app"
/usr/bin/python3 "$here/desktop_accessibility.py" "$window"
expect_idle "$app"
if [ -s "$work/stderr" ]; then
  echo "the program printed:" >&2
  cat "$work/stderr" >&2
  exit 1
fi
