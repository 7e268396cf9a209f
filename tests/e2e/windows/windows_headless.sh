#!/usr/bin/env bash
# The headless driver built for Windows, under wine, writes the same frames as the native one,
# and a malformed line ends it with its message and status 2.
# usage: windows_headless.sh PREFIX WINDOWS_HEADLESS NATIVE_HEADLESS WORKDIR
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all
windows=$2 native=$3 work=$4
mkdir -p "$work"
source "$(dirname "$0")/../window-lib.sh"
session() { # PREFIX: a run, slow motion, a spin change and a key, with a frame after each
  printf '%s\n' "png $1-start.png" "click 56 20" "advance 3000" "png $1-run.png" \
    "click 44 244" "advance 4200" "click 101 46" "png $1-spin.png" "key Tab" "key Down" \
    "click 56 20" "advance 5000" "png $1-end.png"
}
session "$work/windows" | wine "$windows"
session "$work/native" | "$native"
for frame in start run spin end; do
  same_picture "$work/windows-$frame.png" "$work/native-$frame.png"
done
set +e
printf 'state\nadvance 200\njump 1 2\n' | wine "$windows" >/dev/null 2>"$work/err.txt"
status=$?
set -e
echo "status $status, message: $(tr -d '\r' <"$work/err.txt")"
[ "$status" = 2 ]
[ "$(tr -d '\r' <"$work/err.txt")" = "astabilni-headless: line 3: jump: unknown command" ]
