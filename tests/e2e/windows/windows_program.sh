#!/usr/bin/env bash
# The Windows program is small enough to send (at most 1 MB) and needs no DLL beyond those of
# Windows itself: everything else is linked into it. Active Accessibility (oleacc) and the COM
# that carries its objects to a screen reader (ole32, oleaut32) and the common dialogs (comdlg32)
# are part of every Windows.
# usage: windows_program.sh PROGRAM
set -euo pipefail
program=$1
bytes=$(stat -c %s "$program")
echo "$(basename "$program"): $bytes bytes"
[ "$bytes" -le $((1024 * 1024)) ] || { echo "larger than 1 MB" >&2; exit 1; }
dlls=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p' | sort -f)
echo "imports:" $dlls
for dll in $dlls; do
  case ${dll,,} in
    kernel32.dll | user32.dll | gdi32.dll | msvcrt.dll | advapi32.dll | shell32.dll) ;;
    comdlg32.dll) ;; # the Save As dialog
    oleacc.dll | ole32.dll | oleaut32.dll) ;;
    *) echo "needs a DLL that Windows does not bring: $dll" >&2; exit 1 ;;
  esac
done
