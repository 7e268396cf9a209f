#!/usr/bin/env bash
# Runs a command with a working X display: the one in DISPLAY if it answers, otherwise a
# private Xvfb started here and stopped afterwards.
# usage: with-display.sh [--dpi DPI [--screen WIDTHxHEIGHT]] COMMAND...
# With --dpi the command always gets a private Xvfb of that density, 1920 x 1440 unless
# --screen gives another size.
set -euo pipefail
dpi=
screen=1920x1440
if [ "${1:-}" = "--dpi" ]; then
  dpi=$2
  shift 2
fi
if [ "${1:-}" = "--screen" ]; then
  screen=$2
  shift 2
fi
if [ -z "$dpi" ] && [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$@"
fi
# Xvfb picks a free display number itself and writes it to the file, so that tests running
# side by side never share a server. -noreset: by default the server resets when its last
# client leaves, and a client whose connection it accepted just before (the next xdotool as
# wine's desktop process ends) is dropped with it: "Can't open display". The check below is
# such a last client too.
number=$(mktemp)
if [ -n "$dpi" ]; then
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -dpi "$dpi" -nolisten tcp -noreset 3>"$number" >/dev/null 2>&1 &
else
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$number" >/dev/null 2>&1 &
fi
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$number"' EXIT
for _ in $(seq 1 200); do
  [ -s "$number" ] && DISPLAY=":$(cat "$number")" xdpyinfo >/dev/null 2>&1 && break
  sleep 0.05
done
[ -s "$number" ] || { echo "with-display.sh: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(cat "$number")" ASTABILNI_X_SERVER_PID=$xvfb "$@"
