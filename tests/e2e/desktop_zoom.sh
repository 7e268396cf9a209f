#!/usr/bin/env bash
# The zoom keys and the keyboard in the real window: four steps of Ctrl+Plus (1.25, 1.5, 1.75,
# 2) double it and it shows the headless frame doubled; a click there and keys there do what
# they do in the headless driver; Ctrl+Minus and Ctrl+0 bring it back to 1:1; F11 shows the
# design centred at the largest scale that fits on a white full screen (under a window manager,
# which full screens need), as the headless driver draws it at that scale, and a click there
# lands on the design pixel under the pointer; a key held while another window takes the focus
# does nothing.
# usage: with-display.sh --dpi 96 desktop_zoom.sh DESKTOP_PROGRAM HEADLESS_PROGRAM WORKDIR
set -euo pipefail
desktop=$1 headless=$2 work=$3
source "$(dirname "$0")/window-lib.sh"
mkdir -p "$work"
start_window_under_openbox "$desktop"

# What a key or a click does is awaited by expect_size (for a new size) or by expect (for the
# new pixels), each of which first lets the program catch up with everything sent to it.
key() { xdotool key --window "$window" "$@"; } # KEYS...: typed into the window
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; } # X Y: a window pixel
# expected NAME FACTOR COMMANDS...: the headless frame after COMMANDS, enlarged FACTOR times,
# as NAME-expected.png.
expected() {
  local name=$1 factor=$2
  shift 2
  printf '%s\n' "$@" "png $work/$name-1x.png" | "$headless"
  convert "$work/$name-1x.png" -sample "$((factor * 100))%" "$work/$name-expected.png"
}
# expect NAME FACTOR GEOMETRY COMMANDS...: the window's pixels in GEOMETRY equal that frame.
expect() {
  local name=$1 factor=$2 geometry=$3
  shift 3
  expected "$name" "$factor" "$@"
  caught_up
  snapshot "$work/$name-window.png" "$geometry"
  same_picture "$work/$name-window.png" "$work/$name-expected.png"
}

zoom_through ctrl+plus 771x791 926x950 1080x1108 1234x1266
expect start 2 1234x1266+0+0

# UpDown2 covers design x 93-109, y 42-66; its up arrow at design (101, 48) lies at window
# (202, 96) to (203, 97).
click 203 97
expect up 2 1234x1266+0+0 "click 101 48"

key Tab Tab Down Next
expect keys 2 1234x1266+0+0 "click 101 48" "key Tab" "key Tab" "key Down" "key Next"

zoom_through ctrl+minus 1080x1108 926x950 771x791 "$client_size_text"
expect back 1 "${client_size_text}+0+0" "click 101 48" "key Tab" "key Tab" "key Down" "key Next"
zoom_through ctrl+plus 771x791 926x950 1080x1108 1234x1266
# The 1920 x 1440 screen holds no more than twice the design: a fifth step changes nothing.
zoom_through ctrl+plus 1234x1266
key ctrl+0
expect_size "$client_size_text"

# Full screen: 1920 x 1440 holds the design 1440 / 633 times (1404 x 1440), centred from
# (258, 0), on white.
key F11
expect_size 1920x1440
# The up arrow of UpDown2 again: the centre of design pixel (101, 48) lies at window
# (258 + 203 * 1404 / 1234, 97 * 1440 / 1266), rounded down.
click 488 110
script=("click 101 48" "key Tab" "key Tab" "key Down" "key Next" "click 101 48")
printf '%s\n' "scale 2.274881517" "${script[@]}" "png $work/full-expected.png" | "$headless"
caught_up
snapshot "$work/full-window.png" 1404x1440+258+0
same_picture "$work/full-window.png" "$work/full-expected.png"
import -window "$window" "$work/full-screen.png"
margins=$(convert "$work/full-screen.png" -fill black -draw "rectangle 258,0 1661,1439" \
            -fill white -opaque white -format '%[fx:mean]' info:)
echo "mean brightness with the design blacked out: $margins"
# The margins are 1920 x 1440 less the picture's 1404 x 1440, all white.
awk -v m="$margins" 'BEGIN { want = 1 - (1404 * 1440) / (1920 * 1440); exit !(m > want - 1e-6 && m < want + 1e-6) }'
key F11
expect_size "$client_size_text"
expect windowed 1 "${client_size_text}+0+0" "${script[@]}"

# A key held while another window takes the focus is let go without its action: Space held on
# START while a second window opens does not start the run.
key shift+Tab
xdotool keydown --window "$window" space
caught_up # START is held down
"$desktop" &
other=$!
trap 'stop_window; kill $wm $other 2>/dev/null || true' EXIT
# The space comes up once the new window has the focus and this one has let go of START, so
# that the release goes there. The second window is moved off this one to let it be seen.
other_active() { [ "$(xdotool getactivewindow getwindowpid 2>/dev/null)" = "$other" ]; }
wait_until "the second window to take the focus" other_active
timeout 20 xdotool getactivewindow windowmove --sync 1200 700
expected held 1 "${script[@]}" "key Shift+Tab"
let_go() {
  caught_up && snapshot "$work/held-window.png" &&
    same_picture "$work/held-window.png" "$work/held-expected.png" >/dev/null
}
wait_until "START to come up when the window lost the focus" let_go
xdotool keyup space
kill $other
wait $other 2>/dev/null || true
expect held 1 "${client_size_text}+0+0" "${script[@]}" "key Shift+Tab"
