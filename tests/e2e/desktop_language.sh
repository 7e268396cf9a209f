#!/usr/bin/env bash
# The remembered language in the real window: a fresh user starts in Czech; English chosen in
# the window's menu is English at once, is written to the user's settings, and is the language
# of the next start; --lang cs then still starts in Czech and leaves the choice as it was.
# Each frame as the headless driver shows it.
# usage: with-display.sh --dpi 96 desktop_language.sh DESKTOP_PROGRAM HEADLESS_PROGRAM WORKDIR
set -euo pipefail
desktop=$1 headless=$2 work=$3
source "$(dirname "$0")/window-lib.sh"
mkdir -p "$work"
rm -rf "$work/config"
export XDG_CONFIG_HOME="$work/config"
choice="$work/config/astabilni-obvod/jazyk"

# expect NAME COMMANDS...: the window equals the headless frame after COMMANDS.
expect() {
  local name=$1
  shift
  printf '%s\n' "$@" "png $work/$name-expected.png" | "$headless"
  caught_up
  wait_for_picture "$work/$name.png" "$work/$name-expected.png"
}
key() { xdotool key --window "$window" "$@"; }

start_window "$desktop"
expect czech
xdotool mousemove --window "$window" 300 440 click 3
expect menu "lang cs" "rclick 300 440"
# The languages are the menu's last entries: up from none chosen wraps round to English.
key Up Return
expect english "lang en"
[ "$(cat "$choice")" = en ] || { echo "the choice was not remembered: $(cat "$choice")" >&2; exit 1; }
stop_window

start_window "$desktop"
expect english-again "lang en"
stop_window

start_window "$desktop" --lang cs
expect czech-again
stop_window
[ "$(cat "$choice")" = en ] || { echo "--lang changed the remembered choice" >&2; exit 1; }
echo "the remembered language: ok"
