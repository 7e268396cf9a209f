#!/usr/bin/env bash
# The Windows program under wine as a screen reader sees it: our client program reads its
# accessible objects while it runs (platform/win32/AccessibleCheck.cpp says what it checks),
# then closes it; the program ends with status 0.
# usage: with-display.sh windows_accessible.sh PREFIX PROGRAM CHECKER
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all
program=$2 checker=$3
# shellcheck source=SCRIPTDIR/../window-lib.sh
source "$(dirname "$0")/../window-lib.sh"

start_wine_window "$program"
checked=0
timeout 120 wine "$checker" || checked=$?
trap - EXIT
status=0
timeout 20 tail --pid="$app" -f /dev/null || { echo "the program did not end" >&2; kill "$app"; exit 1; }
wait "$app" || status=$?
echo "exit status after closing: $status"
[ "$checked" = 0 ] || { echo "the accessibility check failed (status $checked)" >&2; exit 1; }
[ "$status" = 0 ]
