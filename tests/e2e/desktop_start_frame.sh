#!/usr/bin/env bash
# The real window's start frame equals the headless driver's, pixel for pixel.
# usage: desktop_start_frame.sh DESKTOP_PROGRAM HEADLESS_PROGRAM WORKDIR
set -euo pipefail
desktop=$1 headless=$2 work=$3
mkdir -p "$work"
"$desktop" &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --class "^astabilni-obvod$" | head -n 1)
title=$(xdotool getwindowname "$window")
echo "window title: $title"
[ "$title" = "Astabilní obvod" ]
sleep 0.5
import -window "$window" -crop 617x633+0+0 +repage "$work/desktop.png"
echo "png $work/headless.png" | "$headless"
differing=$(compare -metric AE "$work/desktop.png" "$work/headless.png" null: 2>&1 || true)
echo "differing pixels: $differing"
[ "$differing" = "0" ]
