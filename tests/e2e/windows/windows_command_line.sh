#!/usr/bin/env bash
# The Windows program's command line under wine, as the Linux program's
# (desktop_command_line.sh): --help and --version answer on standard output and exit 0,
# anything else is named on standard error with status 2, in UTF-8 as typed. None of them
# opens a window, so none needs a display. (Without a stream to write to, the answer is shown
# in a message box: windows_installer.sh sees that one.)
# usage: windows_command_line.sh PREFIX PROGRAM
set -uo pipefail
prefix=$1 program=$2
run=$(dirname "$0")/../../../cmake/wine-run.sh
failed=0
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
# check EXPECTED_STATUS STDOUT_PATTERN STDERR_LINE ARGUMENT...
check() {
  local want=$1 outPattern=$2 errLine=$3 out err status
  shift 3
  out=$(env -u DISPLAY timeout 60 "$run" "$prefix" "$program" "$@" 2>"$errors" | tr -d '\r')
  status=${PIPESTATUS[0]}
  err=$(tr -d '\r' <"$errors")
  echo "$* -> status $status, stdout: ${out%%$'\n'*}, stderr: ${err:-nothing}"
  if [ "$status" -ne "$want" ] || ! grep -q -- "$outPattern" <<<"$out" || [ "$err" != "$errLine" ]; then
    echo "  FAILED: expected status $want, out /$outPattern/, err '$errLine'"
    failed=1
  fi
}
check 0 '^Usage: astabilni-obvod \[--help | --version\]$' '' --help
check 0 '^Opens the window of Astabilní obvod' '' -h
check 0 '^astabilni-obvod [0-9][0-9.]*$' '' --version
check 2 '^$' "astabilni-obvod: unknown option '--bogus' (see astabilni-obvod --help)" --bogus
check 2 '^$' "astabilni-obvod: unknown option '--zpomalení' (see astabilni-obvod --help)" \
  --version --zpomalení
check 2 '^$' "astabilni-obvod: unexpected argument 'obvod 1.txt' (see astabilni-obvod --help)" \
  'obvod 1.txt'
exit $failed
