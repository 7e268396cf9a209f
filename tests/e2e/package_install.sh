#!/usr/bin/env bash
# The Debian package built by CPack from this build: it holds the program, its menu entry, its
# icon, its AppStream description, the fonts' licence and the teachers' guide and nothing else, it depends on the shared
# libraries the program links, apt can resolve it, and once unpacked into a scratch root its
# description finds its menu entry, the entry's icon is there, and the entry's command starts
# the unpacked program, whose window carries the entry's class and the icon and shows the start
# frame.
# usage: with-display.sh --dpi 96 package_install.sh CPACK BUILD_DIR HEADLESS_PROGRAM WORKDIR
set -euo pipefail
cpack=$1 build=$2 headless=$3 work=$4
source "$(dirname "$0")/window-lib.sh"
id=io.github.astabilni_obvod.AstabilniObvod
rm -rf "$work"
mkdir -p "$work"

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/deb/astabilni-obvod_*.deb)
echo "package: $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Package)" = "astabilni-obvod" ]

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
for library in libc6 libstdc++6 libsdl2-2.0-0 libx11-6; do
  echo "$names" | grep -qx "$library" || { echo "no dependency on $library"; exit 1; }
done

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
expected=$(sort <<LIST
./usr/bin/astabilni-obvod
./usr/share/applications/$id.desktop
./usr/share/metainfo/$id.metainfo.xml
./usr/share/doc/astabilni-obvod/copyright
./usr/share/doc/astabilni-obvod/changelog.gz
./usr/share/doc/astabilni-obvod/ucitel.html
./usr/share/doc-base/astabilni-obvod
./usr/share/man/man1/astabilni-obvod.1.gz
./usr/share/icons/hicolor/scalable/apps/$id.svg
$(for size in 16 24 32 48 64 128 256; do echo "./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"; done)
LIST
)
echo "files:"
echo "$files"
[ "$files" = "$expected" ]

# Debian's own checks of a package: no error and no warning (the notes are printed, and pass).
lintian_status=0
lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v "running with root privileges" "$work/lintian.log" || true
[ "$lintian_status" -eq 0 ] || { echo "lintian: status $lintian_status"; exit 1; }

# Every dependency resolves on this system; nothing is installed.
apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; exit 1; }
grep -q "^Inst astabilni-obvod" "$work/apt.log"

root=$work/root
dpkg -x "$deb" "$root"
# The copyright file carries both licences: the program's and the embedded fonts'.
licence=$root/usr/share/doc/astabilni-obvod/copyright
grep -q "^License: MIT$" "$licence"
grep -q "Permission is hereby granted, free of charge" "$licence"
grep -q "SIL OPEN FONT LICENSE Version 1.1" "$licence"
grep -q "Copyright (c) 2012 Red Hat, Inc. with Reserved Font Name Liberation." "$licence"
# The teachers' guide is the one this build made, and needs nothing beside it.
cmp "$root/usr/share/doc/astabilni-obvod/ucitel.html" "$build/docs/ucitel.html"
grep -q '<img alt="[^"]*" width="[0-9]*" height="[0-9]*" src="data:image/png;base64,' \
  "$root/usr/share/doc/astabilni-obvod/ucitel.html"

# The unpacked description finds its menu entry, as a software centre would look for it.
appstreamcli validate-tree --no-net "$root"
# A distribution's catalogue made from the unpacked tree holds the program with its icon, and
# the composer finds nothing above a note in it.
appstreamcli compose --no-net --origin=astabilni-obvod --result-root="$work/catalogue" \
  --hints-dir="$work/hints" "$root"
catalogue=$(gzip -dc "$work/catalogue/usr/share/swcatalog/xml/astabilni-obvod.xml.gz")
grep -q "<id>$id</id>" <<<"$catalogue"
for size in 64 128; do
  grep -q "<icon type=\"cached\" width=\"$size\" height=\"$size\">$id.png</icon>" <<<"$catalogue"
  [ -f "$work/catalogue/usr/share/swcatalog/icons/astabilni-obvod/${size}x${size}/$id.png" ]
done
hints=$work/hints/astabilni-obvod.hints.yaml
for tag in $(sed -n '/^- Unit:/,$ s/^ *- tag: //p' "$hints"); do
  severity=$(grep -A1 -x -- "- Tag: $tag" "$hints" | sed -n 's/^  Severity: //p')
  echo "composer: $tag ($severity)"
  case $severity in error | warning) exit 1 ;; esac
done

entry=$root/usr/share/applications/$id.desktop
# The entry's icon is in the unpacked icon theme, as the menu looks it up.
icon=$(sed -n 's/^Icon=//p' "$entry")
echo "menu icon: $icon"
[ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ]
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ]
command=$(sed -n 's/^Exec=//p' "$entry")
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
echo "menu command: $command, window class: $class"
# shellcheck disable=SC2086 # the command is split into words as a launcher splits it
window_class=$class
PATH="$root/usr/bin:$PATH" start_window $command
program=$(readlink "/proc/$(xdotool getwindowpid "$window")/exe")
echo "window of $program: $(xdotool getwindowname "$window")"
[ "$program" = "$(readlink -f "$root/usr/bin/astabilni-obvod")" ]
[ "$(xdotool getwindowname "$window")" = "Astabilní obvod" ]
# The window carries the program's icon for the task bar.
# The whole property is read into a file first: it is large, and a reader that stops after its
# first line would end xprop with a broken pipe.
xprop -id "$window" _NET_WM_ICON >"$work/icon.txt"
head -n 1 "$work/icon.txt"
head -n 1 "$work/icon.txt" | grep -q 'Icon (64 x 64):'
echo "png $work/headless.png" | "$headless"
wait_for_picture "$work/installed.png" "$work/headless.png"
