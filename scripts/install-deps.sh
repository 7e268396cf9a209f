#!/usr/bin/env bash
# Installs the Debian packages that building (with "web", building the web page too; with
# "package", packaging; with "windows", the Windows build; with "test", testing everything)
# needs, when they are missing. As root it uses apt-get; otherwise it names the packages to
# install and stops. "test" also installs the browser tests' npm packages (Playwright's core,
# axe-core, puppeteer-core for Firefox) from their lock file.
set -euo pipefail

build_packages=(cmake g++ make pkg-config libsdl2-dev libx11-dev libdbus-1-dev libstb-dev
                fonts-liberation2 libharfbuzz-bin)
# python3-markdown: the teachers' guide from Markdown to HTML (docs/build_guide.py), and with it
# Debian's python3, which also packs the Windows zip.
build_packages+=(python3-markdown)
# x11-xserver-utils: xrefresh, whose expose tells the window tests when the program has caught up.
# fluxbox: a second window manager beside openbox for the window destroyed from outside.
# dbus-daemon, dbus-bin, at-spi2-core, python3-pyatspi: a session with the accessibility bus, and
# pyatspi to ask it what a screen reader finds of the window.
test_packages=(googletest libgtest-dev libbenchmark-dev xvfb xdotool imagemagick x11-utils openbox
               fluxbox x11-xserver-utils desktop-file-utils appstream appstream-compose lintian clang-14
               libclang-rt-14-dev librsvg2-bin libxml2-utils dbus-daemon dbus-bin at-spi2-core
               python3-pyatspi)
package_packages=(dpkg-dev file)
web_packages=(emscripten)
# wine64 runs the 64-bit Windows programs; wine brings the `wine` command that starts them.
windows_packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools googletest wine wine64 nsis zip)
# The page's browser tests run in the three engines its users have: Chromium, Firefox (driven over
# WebDriver BiDi) and WebKitGTK (MiniBrowser, driven by WebKitWebDriver).
browser_test_packages=(chromium firefox-esr webkit2gtk-driver)

wanted=("${build_packages[@]}")
case "${1:-build}" in
  build) ;;
  web) wanted+=("${web_packages[@]}") ;;
  package) wanted+=("${package_packages[@]}") ;;
  windows) wanted+=("${windows_packages[@]}") ;;
  test) wanted+=("${test_packages[@]}" "${web_packages[@]}" "${browser_test_packages[@]}"
                 "${package_packages[@]}" "${windows_packages[@]}")
        command -v npm >/dev/null || wanted+=(npm) ;;
  *) echo "install-deps.sh: unknown set '${1}' (expected build, web, package, windows or test)" >&2
     exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Please install these Debian packages first: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "${1:-build}" = test ]; then
  browser_test="$(cd "$(dirname "$0")/.." && pwd)/tests/e2e/web"
  if [ ! -d "$browser_test/node_modules/playwright-core" ] ||
     [ ! -d "$browser_test/node_modules/axe-core" ] ||
     [ ! -d "$browser_test/node_modules/puppeteer-core" ]; then
    echo "Installing the browser test's npm packages"
    npm ci --prefix "$browser_test" --no-audit --no-fund --loglevel=error
  fi
fi
