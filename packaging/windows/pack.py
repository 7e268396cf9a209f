#!/usr/bin/python3
"""What the Windows downloads are made of, written the way Windows reads them.

usage: pack.py text SOURCE OUTPUT
         a text file of the repository (UTF-8, LF) for Windows: CRLF line ends and the UTF-8
         mark, so that Notepad of every version shows its Czech letters
       pack.py zip OUTPUT FOLDER FILE=NAME...
         a zip with one folder FOLDER that holds each FILE under NAME; a name that is not ASCII
         is stored in UTF-8 and marked so (general purpose flag bit 11), as Windows' own
         unpacking needs it to show a name like "ČTI MĚ.txt" (zip 3.0 sets no such mark)
"""

import os
import sys
import time
import zipfile


def fail(message):
    print(f"pack.py: {message}", file=sys.stderr)
    sys.exit(1)


def replace(output, write):
    partial = output + ".part"
    try:
        write(partial)
        os.replace(partial, output)
    except OSError as error:
        fail(f"cannot write {output}: {error}")


def text(source, output):
    with open(source, encoding="utf-8") as f:
        lines = f.read().splitlines()

    def write(path):
        with open(path, "w", encoding="utf-8-sig", newline="\r\n") as f:
            f.write("\n".join(lines) + "\n")

    replace(output, write)


def pack(output, folder, members):
    entries = []
    for member in members:
        source, sep, name = member.rpartition("=")
        if not sep or not source or not name or "/" in name:
            fail(f"'{member}' is not FILE=NAME")
        if not os.path.isfile(source):
            fail(f"no file {source}")
        entries.append((source, f"{folder}/{name}"))

    def write(path):
        with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
            # The folder, with the time of its newest file.
            newest = max(os.path.getmtime(source) for source, _ in entries)
            directory = zipfile.ZipInfo(folder + "/", time.localtime(newest)[:6])
            directory.external_attr = (0o40755 << 16) | 0x10
            z.writestr(directory, b"")
            # Python stores a name that is not ASCII in UTF-8 and sets bit 11 for it; an ASCII
            # name reads the same in every code page.
            for source, name in entries:
                z.write(source, name)

    replace(output, write)


def main(argv):
    if len(argv) == 4 and argv[1] == "text":
        text(argv[2], argv[3])
    elif len(argv) >= 5 and argv[1] == "zip":
        pack(argv[2], argv[3], argv[4:])
    else:
        fail("usage: pack.py text SOURCE OUTPUT | pack.py zip OUTPUT FOLDER FILE=NAME...")


if __name__ == "__main__":
    main(sys.argv)
