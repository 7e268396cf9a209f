#!/usr/bin/env bash
# The installer under wine: /S installs silently for all users (wine's user is an
# administrator), with the program, the licences, a Start-menu entry and an entry among the
# installed programs; the installed program starts from there and shows the headless start
# frame; the uninstaller, silent too, removes everything the installer put there.
# usage: with-display.sh windows_installer.sh PREFIX INSTALLER HEADLESS WORKDIR
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all
installer=$2 headless=$3 work=$4
source "$(dirname "$0")/../window-lib.sh"
mkdir -p "$work"
folder="$WINEPREFIX/drive_c/Program Files/Astabilní obvod"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Astabilní obvod.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\AstabilniObvod'

wine "$installer" /S
for f in astabilni-obvod.exe LICENSE.txt Liberation-Fonts.txt uninstall.exe; do
  [ -f "$folder/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
[ -f "$menu" ] || { echo "no Start-menu entry" >&2; exit 1; }
listed=$(wine reg query "$key" /v QuietUninstallString | tr -d '\r' | grep -a QuietUninstallString)
echo "listed among the installed programs: $listed"

start_wine_window "$folder/astabilni-obvod.exe"
snapshot "$work/installed.png"
echo "png $work/headless.png" | "$headless"
same_picture "$work/installed.png" "$work/headless.png"
xdotool key --window "$window" alt+F4 2>/dev/null
timeout 20 tail --pid=$app -f /dev/null
trap - EXIT

# The uninstaller runs on from a copy of itself and returns at once; wait for it to finish.
wine "$folder/uninstall.exe" /S
for _ in $(seq 1 100); do
  [ -e "$folder" ] || [ -e "$menu" ] || break
  sleep 0.2
done
WINEDEBUG=-all wineserver -w
leftover=$(find "$WINEPREFIX/drive_c" -iname '*astabilni*' -o -name 'Astabilní obvod*' | head -n 5)
[ -z "$leftover" ] || { echo "left after uninstalling: $leftover" >&2; exit 1; }
if wine reg query "$key" >/dev/null 2>&1; then
  echo "still listed among the installed programs" >&2
  exit 1
fi
if wine reg query 'HKLM\Software\AstabilniObvod' >/dev/null 2>&1; then
  echo "the installer's own registry key is left" >&2
  exit 1
fi
echo "uninstalled: no file, menu entry or registry key left"
