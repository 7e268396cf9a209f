#!/usr/bin/env bash
# Makes the wine prefixes of one test run in FOLDER: FOLDER/96 by one `wineboot -i` (about 5 s);
# FOLDER/192, a copy of it whose screen density is 192 dpi (wine takes the density from its
# registry, not from the X server); FOLDER/installer, a copy to install into; FOLDER/access,
# another copy at 192 dpi, for the window that a screen reader's client reads; FOLDER/WxH, one
# for the full screen on each screen size; FOLDER/console, another copy for the programs
# without a window; FOLDER/pause, one more for the window test of pausing, which runs beside
# the others; FOLDER/measure, for the window test of measuring; and FOLDER/save, one for the
# window test of saving. A prefix's wine processes share one desktop, which the first of them
# opens on its display, so programs without a display never share a prefix with a window.
# usage: wine-prefix.sh FOLDER
set -euo pipefail
folder=$1
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$folder"
mkdir -p "$folder"
WINEPREFIX="$folder/96" wineboot -i >/dev/null 2>&1
WINEPREFIX="$folder/96" wineserver -w
# Marked as made, so that cmake/wine-run.sh runs programs in it (and in its copies) at once.
touch "$folder/96/.prefix-made"
# The copies share the unchanging files (some 700 MB) by hard links; the registry, which wine
# rewrites, is copied.
for copy in 192 installer access console pause measure save 1920x1080 1366x768 3840x2160; do
  cp -al "$folder/96" "$folder/$copy"
  for hive in "$folder/$copy"/*.reg; do
    rm "$hive"
    cp "$folder/96/$(basename "$hive")" "$hive"
  done
done
for dense in 192 access; do
  WINEPREFIX="$folder/$dense" wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels \
    /t REG_DWORD /d 192 /f >/dev/null 2>&1
  WINEPREFIX="$folder/$dense" wineserver -w
done
# The console prefix serves several test programs at once. Its server is started here to stay
# up until a minute after its last program: a server that exits on its own as the last program
# ends can be found by one starting at that moment, which then fails with "recvmsg: Connection
# reset by peer".
WINEPREFIX="$folder/console" wineserver -p60 </dev/null >/dev/null 2>&1
echo "wine prefixes ready in $folder"
