#!/usr/bin/env bash
# Without a display the program says so in one line and exits non-zero, instead of running
# with a window nobody can see.
set -uo pipefail
desktop=$1
err=$(env -u WAYLAND_DISPLAY DISPLAY=:9999 timeout 20 "$desktop" 2>&1 >/dev/null)
status=$?
echo "status $status: $err"
[ "$status" -eq 1 ] && grep -qx "astabilni-obvod: cannot .*" <<<"$err"
