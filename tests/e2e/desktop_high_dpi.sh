#!/usr/bin/env bash
# On a screen of twice the design's density the real window shows the headless start frame at
# twice its size, every pixel a 2 x 2 block, and presses are mapped back to design pixels: the
# window pixels on the edges of UpDown2 press its arrows, their outer neighbours press nothing.
# usage: with-display.sh --dpi 192 desktop_high_dpi.sh DESKTOP_PROGRAM HEADLESS_PROGRAM WORKDIR
set -euo pipefail
desktop=$1 headless=$2 work=$3
source "$(dirname "$0")/window-lib.sh"
mkdir -p "$work"
start_window "$desktop"
expect_size 1234x1266

# The headless frames at 1:1, enlarged by pixel replication.
doubled() { # NAME COMMANDS...
  local name=$1
  shift
  printf '%s\n' "$@" "png $work/$name-1x.png" | "$headless"
  convert "$work/$name-1x.png" -sample 200% "$work/$name.png"
}
doubled start
doubled up "press 93 42"
doubled down "press 109 66"

same() { # A B [CROP]: exits the test unless the two pictures agree in every pixel
  local crop=${3:-1234x1266+0+0}
  convert "$1" -crop "$crop" +repage "$work/$(basename "$1" .png)-crop.png"
  convert "$2" -crop "$crop" +repage "$work/$(basename "$2" .png)-crop.png"
  echo "in $crop:"
  same_picture "$work/$(basename "$1" .png)-crop.png" "$work/$(basename "$2" .png)-crop.png"
}

import -window "$window" "$work/desktop.png"
same "$work/desktop.png" "$work/start.png"

# UpDown2 covers design pixels x 93-109, y 42-66: window pixels x 186-219, y 84-133.
spin=34x50+186+84
if same "$work/up.png" "$work/start.png" "$spin"; then
  echo "the pressed arrow does not show in the crop"
  exit 1
fi
while read -r x y expected what; do
  echo "press at $x, $y ($what)"
  xdotool mousemove --window "$window" "$x" "$y" mousedown 1
  caught_up # the press has been dealt with, also one that should change nothing
  import -window "$window" "$work/pressed.png"
  xdotool mouseup 1
  caught_up
  same "$work/pressed.png" "$work/$expected.png" "$spin"
done <<'CASES'
185 84 start left of the up arrow
186 84 up the up arrow's top-left pixel
219 133 down the down arrow's bottom-right pixel
220 133 start right of the down arrow
186 83 start above the up arrow
219 134 start below the down arrow
CASES
