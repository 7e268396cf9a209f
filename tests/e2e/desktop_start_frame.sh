#!/usr/bin/env bash
# The real window's start frame equals the headless driver's, pixel for pixel.
# usage: desktop_start_frame.sh DESKTOP_PROGRAM HEADLESS_PROGRAM WORKDIR
set -euo pipefail
desktop=$1 headless=$2 work=$3
source "$(dirname "$0")/window-lib.sh"
mkdir -p "$work"
start_window "$desktop"
title=$(xdotool getwindowname "$window")
echo "window title: $title"
[ "$title" = "Astabilní obvod" ]
echo "png $work/headless.png" | "$headless"
wait_for_picture "$work/desktop.png" "$work/headless.png"
