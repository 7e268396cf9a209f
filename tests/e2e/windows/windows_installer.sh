#!/usr/bin/env bash
# The installer under wine: /S installs silently for all users (wine's user is an
# administrator), with the program, the licences, the teachers' guide and "ČTI MĚ.txt", Start-menu
# entries of the program and the guide, and an entry among the installed programs with its
# publisher; the installed program starts from there and shows the headless start
# frame. Installing and uninstalling while the program runs never leave a half: a program that
# answers is closed and replaced or removed; one that does not (stopped here) ends them with
# status 3 and everything as it was; a program file held open (here by the program showing its
# help in a message box, which is not the window they look for) ends them with status 4. /D=
# installs into a folder with Czech letters, for all users and for the current user. The
# uninstaller, silent too, removes everything the installer put there.
# usage: with-display.sh windows_installer.sh PREFIX INSTALLER HEADLESS WORKDIR
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all
installer=$2 headless=$3 work=$4
# The installer's program, as `make windows` writes it beside the installer.
built=$(dirname "$installer")/astabilni-obvod.exe
source "$(dirname "$0")/../window-lib.sh"
mkdir -p "$work"
folder="$WINEPREFIX/drive_c/Program Files/Astabilní obvod"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Astabilní obvod.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\AstabilniObvod'
# The uninstaller in place, which is waited for and returns its own exit status (without _?= it
# returns at once and goes on from a copy of itself). The words of the folder are separate
# arguments, so that wine passes them unquoted, as typed at a command prompt.
uninstall_in_place() {
  local words
  read -r -a words <<<"_?=C:\\Program Files\\Astabilní obvod"
  wine "$folder/uninstall.exe" /S "${words[@]}"
}
# expect_status WANT WHAT COMMAND...
expect_status() {
  local want=$1 what=$2 status=0
  shift 2
  "$@" || status=$?
  echo "$what: exit status $status"
  [ "$status" = "$want" ] || { echo "expected exit status $want" >&2; exit 1; }
}
# What is installed, to compare before and after: each file's checksum, the menu entry and the
# entry among the installed programs.
installed() {
  (cd "$folder" && md5sum -- *)
  ls "$menu"
  wine reg query "$key" | tr -d '\r' | grep -a String
}
expect_unchanged() { # WHAT
  installed >"$work/after.txt" 2>&1 || true
  diff "$work/before.txt" "$work/after.txt" || { echo "$1 changed the installation" >&2; exit 1; }
  echo "$1 left the installation as it was"
}
# wine_pid: the Linux process of the installed program that wine runs in this prefix; another
# run of this test beside this one (another build folder) has one of the same name.
wine_pid() {
  local pid
  for pid in $(pgrep -f 'Astabilní obvod[\/]astabilni-obvod\.exe$'); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
      echo "$pid"
  done | tail -n 1 || true
}

expect_status 0 "silent installation" wine "$installer" /S
for f in astabilni-obvod.exe LICENSE.txt Liberation-Fonts.txt ucitel.html "ČTI MĚ.txt" uninstall.exe; do
  [ -f "$folder/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
[ -f "$menu" ] || { echo "no Start-menu entry" >&2; exit 1; }
guide_menu="${menu%/*}/Astabilní obvod – příručka pro učitele.lnk"
[ -f "$guide_menu" ] || { echo "no Start-menu entry of the guide" >&2; exit 1; }
# The readme as Windows reads a text file: the UTF-8 mark and CRLF line ends only.
head -c 3 "$folder/ČTI MĚ.txt" | cmp -s - <(printf '\xef\xbb\xbf') ||
  { echo "ČTI MĚ.txt has no UTF-8 mark" >&2; exit 1; }
if tr -d '\r' <"$folder/ČTI MĚ.txt" | cmp -s - "$folder/ČTI MĚ.txt" ||
   [ "$(grep -c $'\r$' "$folder/ČTI MĚ.txt")" != "$(wc -l <"$folder/ČTI MĚ.txt")" ]; then
  echo "ČTI MĚ.txt does not end its lines with CRLF" >&2
  exit 1
fi
grep -q '<img alt="[^"]*" width="[0-9]*" height="[0-9]*" src="data:image/png;base64,' \
  "$folder/ucitel.html" || { echo "the installed guide has no embedded picture" >&2; exit 1; }
wine reg export "$key" "$work/entry.reg" /y >/dev/null 2>&1
publisher=$(iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | tr -d '\r' |
  sed -n 's/^"Publisher"="\(.*\)"$/\1/p')
echo "publisher among the installed programs: $publisher"
[ "$publisher" = "Vývojáři programu Astabilní obvod" ] || { echo "wrong publisher" >&2; exit 1; }
listed=$(wine reg query "$key" /v QuietUninstallString | tr -d '\r' | grep -a QuietUninstallString)
echo "listed among the installed programs: $listed"
# Marked (bytes after its end, which Windows ignores), so that a replaced program shows.
printf 'old' >>"$folder/astabilni-obvod.exe"

start_wine_window "$folder/astabilni-obvod.exe"
snapshot "$work/installed.png"
echo "png $work/headless.png" | "$headless"
same_picture "$work/installed.png" "$work/headless.png"

# Installing again while it runs: the program is asked to close, ends with status 0, and is
# replaced.
expect_status 0 "silent installation while the program runs" wine "$installer" /S
status=0
timeout 20 tail --pid=$app -f /dev/null || { echo "the program did not end" >&2; exit 1; }
wait $app || status=$?
trap - EXIT
echo "the program ended with status $status"
[ "$status" = 0 ]
cmp "$folder/astabilni-obvod.exe" "$built"
echo "the program was replaced"

# A program that does not answer (stopped) is given five seconds, then the installer and the
# uninstaller give up and change nothing.
printf 'old' >>"$folder/astabilni-obvod.exe"
start_wine_window "$folder/astabilni-obvod.exe"
pid=$(wine_pid)
[ -n "$pid" ] || { echo "no process of the program" >&2; exit 1; }
kill -STOP "$pid"
# Should a check fail while it is stopped, it goes on before it is killed, or it waits for ever.
trap 'kill -CONT "$pid" 2>/dev/null; kill $app 2>/dev/null && wait $app 2>/dev/null || true' EXIT
installed >"$work/before.txt"
expect_status 3 "silent installation while the program does not answer" wine "$installer" /S
expect_unchanged "the installer"
expect_status 3 "silent uninstallation while the program does not answer" uninstall_in_place
expect_unchanged "the uninstaller"
kill -CONT "$pid"
xdotool key --window "$window" alt+F4 2>/dev/null
timeout 20 tail --pid=$app -f /dev/null
trap - EXIT

# The program showing its help in a message box holds its file open but has no window of its
# own: the file can be neither replaced nor removed, and nothing is. Started by `start`, it has
# no stream to write to and no console, so it takes the box.
installed >"$work/before.txt"
wine start /wait /unix "$folder/astabilni-obvod.exe" --help &
helper=$!
box=$(find_window --onlyvisible --name '^Astabilní obvod$') || { echo "no message box with the help appeared" >&2; exit 1; }
expect_status 4 "silent installation while the program file is held" wine "$installer" /S
expect_unchanged "the installer"
expect_status 4 "silent uninstallation while the program file is held" uninstall_in_place
expect_unchanged "the uninstaller"
# OK closes the box; the help ends with status 0.
xdotool key Return
timeout 20 tail --pid=$helper -f /dev/null || { echo "the message box did not close" >&2; exit 1; }
expect_status 0 "the help in a message box" wait $helper

# Uninstalling while the program runs: it is closed and everything goes. The uninstaller runs
# on from a copy of itself and returns at once; wait for it to finish.
start_wine_window "$folder/astabilni-obvod.exe"
wine "$folder/uninstall.exe" /S
timeout 20 tail --pid=$app -f /dev/null || { echo "the program did not end" >&2; exit 1; }
trap - EXIT
status=0
wait $app || status=$?
echo "the program ended with status $status"
[ "$status" = 0 ]
both_gone() { [ ! -e "$1" ] && [ ! -e "$2" ]; }
uninstalled() { # FOLDER MENU_ENTRY KEY
  local leftover
  wait_until "the uninstaller to finish" both_gone "$1" "$2"
  WINEDEBUG=-all wineserver -w
  leftover=$(find "$WINEPREFIX/drive_c" -iname '*astabilni*' -o -name 'Astabilní obvod*' |
    head -n 5)
  [ -z "$leftover" ] || { echo "left after uninstalling: $leftover" >&2; exit 1; }
  [ ! -e "$1" ] || { echo "left after uninstalling: $1" >&2; exit 1; }
  if wine reg query "$3" >/dev/null 2>&1; then
    echo "still listed among the installed programs: $3" >&2
    exit 1
  fi
  if wine reg query "${3%%\\*}\\Software\\AstabilniObvod" >/dev/null 2>&1; then
    echo "the installer's own registry key is left" >&2
    exit 1
  fi
  echo "uninstalled: no file, menu entry or registry key left"
}
uninstalled "$folder" "$menu" "$key"

# /D= (the last argument, unquoted) chooses the folder, for all users and for the current
# user; the entry among the installed programs names it (reg export writes UTF-16, which reg
# query would narrow to the console's code page).
install_into() { # WINDOWS_FOLDER LINUX_FOLDER KEY MENU_ENTRY INSTALLER_ARGUMENTS...
  local windows=$1 linux=$2 entry=$3 menu=$4 words location
  shift 4
  read -r -a words <<<"/D=$windows"
  expect_status 0 "silent installation $* /D=$windows" wine "$installer" /S "$@" "${words[@]}"
  cmp "$linux/astabilni-obvod.exe" "$built"
  [ -f "$menu" ] || { echo "no Start-menu entry" >&2; exit 1; }
  wine reg export "$entry" "$work/entry.reg" /y >/dev/null 2>&1
  location=$(iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | tr -d '\r' |
    sed -n 's/^"InstallLocation"="\(.*\)"$/\1/p')
  echo "installed into $location"
  [ "$location" = "${windows//\\/\\\\}" ] || { echo "expected $windows" >&2; exit 1; }
  wine "$linux/uninstall.exe" /S
  uninstalled "$linux" "$menu" "$entry"
}
install_into 'C:\Škola\Obvod' "$WINEPREFIX/drive_c/Škola/Obvod" "$key" "$menu" /AllUsers
user_menu="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Astabilní obvod.lnk"
install_into 'C:\Učebna\Žák 1' "$WINEPREFIX/drive_c/Učebna/Žák 1" "${key/HKLM/HKCU}" \
  "$user_menu" /CurrentUser
