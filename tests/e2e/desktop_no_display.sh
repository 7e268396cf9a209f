#!/usr/bin/env bash
# Without a display the program says so in one line of its own and exits 1, instead of running
# with a window nobody can see, and no library speaks before it: whether a display is named that
# does not answer or none is, with XDG_RUNTIME_DIR (where the Wayland library looks) set, unset
# or not an absolute path.
# usage: desktop_no_display.sh DESKTOP_PROGRAM
set -uo pipefail
desktop=$1
runtime=$(mktemp -d)
trap 'rmdir "$runtime"' EXIT
failures=0

# The environment of each case, on top of one with none of these variables; then the reason
# the line must give after "no display is available".
while IFS='|' read -r -u 4 environment reason; do
  # shellcheck disable=SC2086 # the environment is a list of words
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
    $environment timeout 20 "$desktop" 2>&1 >/dev/null)
  status=$?
  echo "${environment:-nothing set}: status $status, said: $err"
  expected="astabilni-obvod: cannot open the window: no display is available$reason"
  if [ "$status" -ne 1 ] || [ "$err" != "$expected" ]; then
    echo "expected status 1 and the one line \"$expected\"" >&2
    failures=$((failures + 1))
  fi
done 4<<EOF
| (DISPLAY is not set)
DISPLAY=| (DISPLAY is not set)
XDG_RUNTIME_DIR=/nonexistent|
XDG_RUNTIME_DIR=$runtime|
WAYLAND_DISPLAY=wayland-0| (DISPLAY is not set, and the Wayland display cannot be found without XDG_RUNTIME_DIR)
DISPLAY=:9999| (the display :9999 cannot be reached)
DISPLAY=:9999 XDG_RUNTIME_DIR=relative| (the display :9999 cannot be reached)
DISPLAY=:9999 WAYLAND_DISPLAY=wayland-0| (the display :9999 cannot be reached)
DISPLAY=:9999 XDG_RUNTIME_DIR=$runtime|
EOF
[ $failures -eq 0 ]
