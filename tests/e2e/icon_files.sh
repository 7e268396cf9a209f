#!/usr/bin/env bash
# The icon files that the build wrote: a PNG of each size of the icon theme with transparency,
# the SVG, which draws the same picture, and the Windows icon made of the PNGs; and the tool
# that writes them refuses a malformed command line.
# usage: icon_files.sh ICON_TOOL ICON_DIR APP_ID WORKDIR
set -euo pipefail
tool=$(realpath "$1") icons=$2 id=$3 work=$4
rm -rf "$work"
mkdir -p "$work"

for size in 16 24 32 48 64 128 256; do
  png=$icons/hicolor/${size}x${size}/apps/$id.png
  read -r geometry channels <<<"$(identify -format '%wx%h %[channels]\n' "$png")"
  echo "$(basename "$(dirname "$(dirname "$png")")"): $geometry $channels"
  [ "$geometry" = "${size}x${size}" ]
  [ "$channels" = "srgba" ]
done

svg=$icons/hicolor/scalable/apps/$id.svg
xmllint --noout "$svg"
# Drawn by another renderer, the SVG gives the picture of the same size, up to anti-aliasing.
rsvg-convert -w 256 -h 256 "$svg" -o "$work/svg-256.png"
error=$(compare -metric RMSE "$work/svg-256.png" "$icons/hicolor/256x256/apps/$id.png" null: 2>&1 |
        sed 's/.*(\(.*\))/\1/' || true)
echo "SVG against the 256-pixel PNG: RMSE $error"
awk -v e="$error" 'BEGIN { exit !(e < 0.03) }'

sizes=$(identify -format '%wx%h ' "$icons/$id.ico")
echo "Windows icon: $sizes"
[ "$sizes" = "16x16 24x24 32x32 48x48 64x64 128x128 256x256 " ]

# refused STATUS MESSAGE ARGUMENT...: the tool refuses the command line with the message.
refused() {
  local want=$1 message=$2 status=0
  shift 2
  (cd "$work" && "$tool" "$@") 2>"$work/err" || status=$?
  echo "astabilni-icon $* -> status $status: $(head -n 1 "$work/err")"
  [ "$status" -eq "$want" ] && [ "$(head -n 1 "$work/err")" = "astabilni-icon: $message" ]
}
refused 2 "no command"
refused 2 "unknown command 'jpeg'" jpeg x
refused 2 "png: expects SIZE and FILE" png 32
refused 2 "png: SIZE must be a whole number from 1 to 1024, not '0'" png 0 x
refused 2 "png: SIZE must be a whole number from 1 to 1024, not '32px'" png 32px x
refused 2 "svg: expects one FILE" svg
refused 1 "cannot write none/x.svg: No such file or directory" svg none/x.svg
[ ! -e "$work/x" ]
