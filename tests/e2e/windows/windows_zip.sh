#!/usr/bin/env bash
# The zip for computers where nothing may be installed: one folder that holds the program, the
# teachers' guide, "ČTI MĚ.txt" and the licences and nothing else; a name that is not ASCII marked
# as UTF-8 (general purpose flag bit 11), so that Windows' own unpacking shows "ČTI MĚ.txt" as it is
# written; the readme in Czech with CRLF line ends and the UTF-8 mark, as Notepad reads it; the
# program and the guide the same bytes as those the build made.
# usage: windows_zip.sh ZIP PROGRAM GUIDE
set -euo pipefail
zip=$1 program=$2 guide=$3
/usr/bin/python3 - "$zip" "$program" "$guide" <<'PY'
import sys, zipfile

path, program, guide = sys.argv[1:]
archive = zipfile.ZipFile(path)
folder = path.rsplit("/", 1)[-1].removesuffix("-windows.zip")
names = sorted(i.filename for i in archive.infolist())
print("\n".join(names))
expected = sorted([f"{folder}/"] + [f"{folder}/{n}" for n in (
    "astabilni-obvod.exe", "ucitel.html", "ČTI MĚ.txt", "LICENSE.txt", "Liberation-Fonts.txt")])
assert names == expected, f"expected {expected}"
for info in archive.infolist():
    if not info.filename.isascii():
        assert info.flag_bits & 0x800, f"{info.filename}: its name is not marked as UTF-8"
readme = archive.read(f"{folder}/ČTI MĚ.txt")
assert readme.startswith(b"\xef\xbb\xbf"), "ČTI MĚ.txt has no UTF-8 mark"
text = readme[3:].decode("utf-8")
lines = text.split("\r\n")
assert "\n" not in text.replace("\r\n", ""), "ČTI MĚ.txt has a line end that is not CRLF"
assert text.endswith("\r\n")
for words in ("Další informace", "Přesto spustit", "/S", "/D=", "ucitel.html"):
    assert words in text, f"ČTI MĚ.txt does not say {words!r}"
with open(program, "rb") as f:
    assert archive.read(f"{folder}/astabilni-obvod.exe") == f.read(), "another program"
with open(guide, "rb") as f:
    assert archive.read(f"{folder}/ucitel.html") == f.read(), "another guide"
print(f"{path}: {len(names)} names, those not ASCII marked as UTF-8, ČTI MĚ.txt of {len(lines) - 1} CRLF lines")
PY
