#!/usr/bin/env bash
# Saving from the real window under a window manager, with the user's folders in the test's
# work folder (HOME, XDG_PICTURES_DIR, XDG_DOCUMENTS_DIR): Ctrl+S writes into the pictures
# folder a PNG equal to the headless driver's png of the same moment, at 1:1 and one zoom step
# up (scale 1.25), Ctrl+E into the documents folder a CSV equal to its csv, and neither file
# replaces another; the note of the save goes after five seconds and leaves the frame as it
# was. A pictures folder that cannot be written (named then in user-dirs.dirs, which the
# window reads at each save) shows the error note as the headless driver shows it. The tests
# may run as root, who writes into a folder without write bits, so that folder lies under a
# regular file (ENOTDIR), which nobody can write into.
# usage: with-display.sh --dpi 96 desktop_save.sh DESKTOP_PROGRAM HEADLESS_PROGRAM WORKDIR
set -euo pipefail
desktop=$1 headless=$2 work=$3
source "$(dirname "$0")/window-lib.sh"
rm -rf "$work"
mkdir -p "$work/home" "$work/pictures" "$work/documents"
export HOME=$work/home XDG_PICTURES_DIR=$work/pictures XDG_DOCUMENTS_DIR=$work/documents
unset XDG_CONFIG_HOME
start_window_under_openbox "$desktop"
key() { xdotool key --window "$window" "$@"; }

# newest FOLDER COUNT: waits until FOLDER holds COUNT files and prints the newest. The saver's
# temporary file (hidden, beside the file it becomes) is not counted: while it is there the new
# file is not.
holds() { [ "$(ls "$1" | wc -l)" = "$2" ]; }
newest() {
  wait_until "$2 files in $1" holds "$1" "$2"
  echo "$1/$(ls -t "$1" | head -n 1)"
}

# A run, paused; the ticks before the pause found as desktop_pause does.
pause_a_run 2
ticks=$(paused_ticks "$work/paused.png" "$work")
moment=("click 56 20" "advance $((ticks * 200))" pause)
printf '%s\n' "${moment[@]}" "png $work/expected-1x.png" "csv $work/expected.csv" \
  "scale 1.25" "png $work/expected-zoomed.png" | "$headless"

key ctrl+s
picture=$(newest "$work/pictures" 1)
echo "saved: $picture"
[[ $(basename "$picture") =~ ^astabilni-obvod-[0-9]{4}(-[0-9]{2}){5}\.png$ ]] ||
  { echo "an unexpected name: $picture" >&2; exit 1; }
same_picture "$picture" "$work/expected-1x.png"
# The note shows, and goes after five seconds, leaving the paused frame.
caught_up
snapshot "$work/note.png"
if same_picture "$work/note.png" "$work/paused.png" >/dev/null; then
  echo "the window shows no note of the save" >&2
  exit 1
fi
key ctrl+e
data=$(newest "$work/documents" 1)
echo "saved: $data"
cmp "$data" "$work/expected.csv"
sleep 5
wait_for_picture "$work/note-gone.png" "$work/paused.png"

key ctrl+plus
expect_size 771x791
key ctrl+s
zoomed=$(newest "$work/pictures" 2)
echo "saved: $zoomed"
[ "$zoomed" != "$picture" ] || { echo "the second picture replaced the first" >&2; exit 1; }
same_picture "$zoomed" "$work/expected-zoomed.png"
same_picture "$picture" "$work/expected-1x.png"

# A pictures folder under a regular file, named in user-dirs.dirs, which the window reads at
# each save: it says why, in red, as the headless driver draws it; nothing is written.
echo OLD >"$work/file"
mkdir -p "$HOME/.config"
echo "XDG_PICTURES_DIR=\"$work/file/pictures\"" >"$HOME/.config/user-dirs.dirs"
key ctrl+0
expect_size "$client_size_text"
sleep 5
wait_for_picture "$work/note-gone-again.png" "$work/paused.png"
printf '%s\n' "${moment[@]}" "saveto $work/file/pictures" "key Ctrl+s" \
  "png $work/failed-expected.png" | "$headless"
key ctrl+s
wait_for_picture "$work/failed.png" "$work/failed-expected.png"
[ "$(cat "$work/file")" = OLD ] || { echo "the file was changed" >&2; exit 1; }
holds "$work/pictures" 2 || { echo "something more was written" >&2; exit 1; }
