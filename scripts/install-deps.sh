#!/usr/bin/env bash
# Installs the Debian packages that building (and, with "test", testing) needs, when they are
# missing. As root it uses apt-get; otherwise it names the packages to install and stops.
set -euo pipefail

build_packages=(cmake g++ make pkg-config libsdl2-dev libstb-dev fonts-liberation2)
test_packages=(googletest libgtest-dev libbenchmark-dev xvfb xdotool imagemagick x11-utils)

wanted=("${build_packages[@]}")
case "${1:-build}" in
  build) ;;
  test) wanted+=("${test_packages[@]}") ;;
  *) echo "install-deps.sh: unknown set '${1}' (expected build or test)" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Please install these Debian packages first: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
