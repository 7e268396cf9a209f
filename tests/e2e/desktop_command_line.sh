#!/usr/bin/env bash
# The desktop program's command line, as a user types it: --help and --version answer on
# standard output and exit 0, anything else is refused in one line on standard error with
# status 2. None of them needs a display, so none of them opens a window.
# usage: desktop_command_line.sh DESKTOP_PROGRAM
set -uo pipefail
desktop=$1
failed=0
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
# check EXPECTED_STATUS STDOUT_PATTERN STDERR_PATTERN ARGUMENT...
check() {
  local want=$1 outPattern=$2 errPattern=$3 out err status
  shift 3
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$desktop" "$@" 2>"$errors")
  status=$?
  err=$(cat "$errors")
  echo "$* -> status $status, stdout: ${out%%$'\n'*}, stderr: ${err:-nothing}"
  if [ "$status" -ne "$want" ] || ! grep -q -- "$outPattern" <<<"$out" ||
     ! grep -qx -- "$errPattern" <<<"$err"; then
    echo "  FAILED: expected status $want, out /$outPattern/, err /$errPattern/"
    failed=1
  fi
}
check 0 '^Usage: astabilni-obvod \[--help | --version\]$' '' --help
check 0 '^Usage: astabilni-obvod' '' -h
check 0 '^astabilni-obvod [0-9][0-9.]*$' '' --version
check 2 '^$' "astabilni-obvod: unknown option '--fullscreen' (see astabilni-obvod --help)" \
  --fullscreen
check 2 '^$' "astabilni-obvod: unexpected argument 'obvod.txt' (see astabilni-obvod --help)" \
  obvod.txt
exit $failed
