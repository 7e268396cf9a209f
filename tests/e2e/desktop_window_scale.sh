#!/usr/bin/env bash
# The window at fractional scales (under a window manager): three steps of Ctrl+Plus give 1.75,
# whose picture equals the headless driver's at that scale and where a click on a spin arrow
# acts; resized by another program to 400 x 300 it shows the whole picture at the largest scale
# that fits, centred; Ctrl+0 gives back the start size and the design's own pixels.
# usage: with-display.sh --dpi 96 desktop_window_scale.sh DESKTOP_PROGRAM HEADLESS WORKDIR
set -euo pipefail
desktop=$1 headless=$2 work=$3
source "$(dirname "$0")/window-lib.sh"
mkdir -p "$work"
start_window_under_openbox "$desktop"

key() { xdotool key --window "$window" "$@"; }
history=()
# expect NAME SCALE GEOMETRY: the window's pixels in GEOMETRY equal the headless picture at
# SCALE after the history.
expect() {
  printf '%s\n' "scale $2" "${history[@]}" "png $work/$1-expected.png" | "$headless"
  caught_up
  wait_for_picture "$work/$1-window.png" "$work/$1-expected.png" "$3"
}

zoom_through ctrl+plus 771x791 926x950 1080x1108
expect zoomed 1.75 1080x1108+0+0
# R3's down arrow (UpDown4 covers design x 93-109, y 106-130): the centre of design pixel
# (101, 124) lies at window (203 * 1080 / 1234, 249 * 1108 / 1266), rounded down.
xdotool mousemove --window "$window" 177 217 click 1
history+=("click 101 124")
expect arrow 1.75 1080x1108+0+0
printf '%s\n' "scale 1.75" "png $work/unclicked.png" | "$headless"
if same_picture "$work/unclicked.png" "$work/arrow-expected.png" >/dev/null; then
  echo "the click on the arrow would change nothing" >&2
  exit 1
fi

# 400 x 300 holds the picture 300 / 633 times: 292 x 300 from (54, 0).
timeout 20 xdotool windowsize --sync "$window" 400 300
expect_size 400x300
expect small 0.473933649 292x300+54+0
import -window "$window" "$work/small-all.png"
convert "$work/small-all.png" -fill white -draw "rectangle 54,0 345,299" "$work/small-margins.png"
convert -size 400x300 xc:white "$work/white.png"
same_picture "$work/small-margins.png" "$work/white.png"

# Ctrl+0: the start size, whatever size the window had.
key ctrl+0
expect_size "$client_size_text"
expect back 1 "${client_size_text}+0+0"
