#!/usr/bin/env bash
# Makes the wine prefixes of one test run in FOLDER: FOLDER/96 by one `wineboot -i` (about 5 s),
# and FOLDER/192, a copy of it whose screen density is 192 dpi (wine takes the density from its
# registry, not from the X server).
# usage: wine-prefix.sh FOLDER
set -euo pipefail
folder=$1
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$folder"
mkdir -p "$folder"
WINEPREFIX="$folder/96" wineboot -i >/dev/null 2>&1
WINEPREFIX="$folder/96" wineserver -w
cp -a "$folder/96" "$folder/192"
WINEPREFIX="$folder/192" wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
  /d 192 /f >/dev/null 2>&1
WINEPREFIX="$folder/192" wineserver -w
echo "wine prefixes ready in $folder"
