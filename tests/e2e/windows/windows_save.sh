#!/usr/bin/env bash
# Saving in the Windows program under wine, through the system's Save As dialog: the run is
# started and paused (the test finds after how many ticks, as the pause test does); Ctrl+S
# opens the dialog "Uložit obrázek", a full path typed into its file name field and Enter save
# the picture, which equals the headless driver's of that moment; after Ctrl+Plus the context
# menu's "Uložit obrázek" saves the picture at the window's new scale, equal to the headless
# driver's at that scale; Ctrl+E saves the data, equal to the headless driver's CSV of that
# moment. Each save shows its note in black; Cancel saves nothing and shows none. A save into a folder that cannot be written
# shows the note in red and writes nothing: the folder is a regular file here (the system
# answers ERROR_PATH_NOT_FOUND), since the test runs as root, for whom a folder without write
# permission takes new files all the same.
# usage: with-display.sh --dpi 96 windows_save.sh PREFIX PROGRAM HEADLESS WORKDIR
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all
program=$2 headless=$3 work=$4
source "$(dirname "$0")/../window-lib.sh"
rm -rf "$work"
mkdir -p "$work"
# The path as the dialog takes it: wine's drive Z: is the root of the file system.
windows_path() { local p=$1; echo "Z:${p//\//\\}"; }

start_wine_window "$program"
# (xdotool's warning that the X server names no focused window is noise here.)
key() { xdotool key --window "$window" "$@" 2> >(grep -v XGetInputFocus >&2); }

# The note of saving lies in the gap above the plots (app/FormDesign.h: SaveNoteLeft,
# SaveNoteTop, SaveNoteRight), one line of text high.
note_band=492x18+120+250
# note_colour FILE: "red" if the band of FILE holds red text, "black" if other text, else
# "none".
note_colour() {
  local red dark
  red=$(convert "$1" -crop "$note_band" +repage -fx 'r > 0.6 && g < 0.3 && b < 0.3' \
    -format '%[fx:maxima.r]' info:)
  dark=$(convert "$1" -crop "$note_band" +repage -fx 'r < 0.3 && g < 0.3 && b < 0.3' \
    -format '%[fx:maxima.r]' info:)
  if [ "$red" = 1 ]; then echo red; elif [ "$dark" = 1 ]; then echo black; else echo none; fi
}
# without_note FILE OUT: FILE with the note's band painted white, to compare the rest.
without_note() {
  convert "$1" -fill white -draw "rectangle 120,250 611,267" "$2"
}

pause_a_run 2
ticks=$(paused_ticks "$work/paused.png" "$work")
echo "paused after $ticks ticks"
moment=("click 56 20" "advance $((ticks * 200))" pause)

# save_in_dialog TITLE FILE: waits for the Save As dialog of that caption, replaces the name
# it proposes by FILE's full path and presses Enter; waits until the dialog has closed.
save_in_dialog() {
  local dialog
  dialog=$(find_window --onlyvisible --name "^$1\$") ||
    { echo "no dialog \"$1\" appeared" >&2; exit 1; }
  # Wine gives the dialog the focus and its name field the keyboard, with the proposed name
  # selected; the keys go there as a person's do (keys sent to a window of wine's dialog
  # itself do not reach its field).
  sleep 0.5
  {
    xdotool key ctrl+a BackSpace
    xdotool type --delay 20 "$(windows_path "$2")"
    xdotool key Return
  } 2> >(grep -v XGetInputFocus >&2)
  wait_until "the dialog \"$1\" to close" dialog_gone "$dialog"
  caught_up
}
dialog_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# expect_note COLOUR NAME: the window's note is in COLOUR; the window's pixels go to NAME.png.
expect_note() {
  snapshot "$work/$2.png"
  local colour
  colour=$(note_colour "$work/$2.png")
  echo "the note is $colour"
  [ "$colour" = "$1" ] || { echo "expected the note in $1" >&2; exit 1; }
}

# Ctrl+S at 1:1.
key ctrl+s
save_in_dialog "Uložit obrázek" "$work/obrazek.png"
printf '%s\n' "${moment[@]}" "png $work/obrazek-expected.png" | "$headless"
same_picture "$work/obrazek.png" "$work/obrazek-expected.png"
expect_note black note-picture
# The rest of the window is the paused frame still.
without_note "$work/note-picture.png" "$work/note-rest.png"
without_note "$work/obrazek-expected.png" "$work/obrazek-expected-rest.png"
same_picture "$work/note-rest.png" "$work/obrazek-expected-rest.png"

# Ctrl+E: the traces' data of the same moment.
key ctrl+e
save_in_dialog "Uložit data" "$work/data.csv"
printf '%s\n' "${moment[@]}" "csv $work/data-expected.csv" | "$headless"
cmp "$work/data.csv" "$work/data-expected.csv"
echo "data.csv equals the headless driver's CSV ($(wc -l <"$work/data.csv") lines)"
expect_note black note-data

# A folder that is a regular file: the red note, and nothing written.
echo "not a folder" >"$work/soubor"
key ctrl+e
save_in_dialog "Uložit data" "$work/soubor/data.csv"
expect_note red note-failed
[ "$(cat "$work/soubor")" = "not a folder" ]
if ls "$work"/soubor.* "$work"/*.tmp 2>/dev/null; then
  echo "a failed save left files behind" >&2
  exit 1
fi

# Cancel in the dialog: nothing is saved, and the earlier note goes without a new one.
key ctrl+s
dialog=$(find_window --onlyvisible --name '^Uložit obrázek$') ||
  { echo "no dialog to cancel appeared" >&2; exit 1; }
sleep 0.5
xdotool key Escape 2> >(grep -v XGetInputFocus >&2)
wait_until "the cancelled dialog to close" dialog_gone "$dialog"
caught_up
expect_note none note-cancelled
snapshot "$work/cancelled.png"
same_picture "$work/cancelled.png" "$work/obrazek-expected.png"

# One zoom step, then the context menu's "Uložit obrázek" (its fifth entry, app/Pausing.cpp):
# the picture at the window's scale.
key ctrl+plus
wait_until "the window to grow" sh -c "[ \"\$(xwininfo -id $window | awk '/Width:/ {print \$2}')\" -gt $client_w ]"
caught_up
read -r width height < <(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
scale=$(awk -v h="$height" -v ch="$client_h" 'BEGIN { printf "%.9f", h / ch }')
echo "window ${width}x${height}, scale $scale"
at_scale() { awk -v d="$1" -v s="$scale" 'BEGIN { printf "%d", (d + 0.5) * s }'; }
xdotool mousemove --window "$window" "$(at_scale 300)" "$(at_scale 100)" click 3
sleep 0.5
xdotool mousemove --window "$window" "$(at_scale 340)" "$(at_scale $((100 + 3 + 4 * 22 + 11)))" click 1
save_in_dialog "Uložit obrázek" "$work/zvetseny.png"
printf '%s\n' "${moment[@]}" "scale $scale" "png $work/zvetseny-expected.png" | "$headless"
identify -format '%wx%h\n' "$work/zvetseny.png"
same_picture "$work/zvetseny.png" "$work/zvetseny-expected.png"
