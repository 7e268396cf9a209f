# Shared steps of the end-to-end tests of the real window; the tests source this file.

# The window's client size, which the build takes from app/FormDesign.h and gives every test
# here as ASTABILNI_CLIENT_SIZE (W x H): client_w and client_h.
IFS=x read -r client_w client_h <<<"${ASTABILNI_CLIENT_SIZE:?the build gives the client size}"
client_size_text="${client_w}x${client_h}"

# start_window_under_openbox COMMAND...: starts openbox (its words go to $work/openbox.log,
# shown if it never takes the screen; started again should it quit before), then the window as
# start_window does, and gives it the focus. Sets $wm besides; both are stopped on exit.
start_window_under_openbox() {
  start_wm() {
    openbox --sm-disable >>"$work/openbox.log" 2>&1 &
    wm=$!
  }
  # The window manager has taken the screen once it names its check window on the root window.
  wm_started() {
    if ! kill -0 "$wm" 2>/dev/null; then
      echo "the window manager quit; starting it again" >&2
      start_wm
      return 1
    fi
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #'
  }
  : >"$work/openbox.log"
  start_wm
  trap 'kill $wm 2>/dev/null || true' EXIT
  wait_until "the window manager to start" wm_started || { cat "$work/openbox.log" >&2; exit 1; }
  start_window "$@"
  trap 'stop_window; kill $wm 2>/dev/null || true' EXIT
  timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
}

# fitted_picture SW SH: the picture that fills a screen of SW x SH, the side that limits
# filled, the other in the design's aspect, rounded: its width, height, left and top, and the
# scale as the headless driver takes it, with digits enough to give the same sizes.
fitted_picture() {
  awk -v sw="$1" -v sh="$2" -v cw="$client_w" -v ch="$client_h" 'BEGIN {
  if (sw * ch <= sh * cw) { w = sw; h = int((2 * sw * ch + cw) / (2 * cw)) }
  else { h = sh; w = int((2 * sh * cw + ch) / (2 * ch)) }
  printf "%d %d %d %d %.9f\n", w, h, int((sw - w) / 2), int((sh - h) / 2), h / ch }'
}

# find_window SEARCH...: prints the first window that `xdotool search SEARCH...` names, trying
# again every 50 ms for up to 30 s (or find_seconds). A window that closes while xdotool walks
# the tree (wine maps and drops helper windows as it starts) ends that search with an X error;
# the next one goes on.
find_window() {
  local deadline=$((SECONDS + ${find_seconds:-30})) found
  while :; do
    found=$(xdotool search "$@" 2>/dev/null | head -n 1) || true
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# start_window COMMAND...: starts the program and waits until its window (of class
# $window_class, astabilni-obvod unless set) is mapped and drawn. Sets $app and $window; the
# program is stopped when the test exits.
start_window() {
  "$@" &
  app=$!
  trap stop_window EXIT
  local class="^${window_class:-astabilni-obvod}$" asked
  # Under the load of the whole test run openbox has been seen to leave a new window unmapped
  # for good: the program had asked for the map (SDL was waiting for its MapNotify), and the
  # window stood as a child of the root where SDL had put it. After 15 s the map is asked for
  # once more, which the window manager is given again.
  window=$(find_seconds=15 find_window --onlyvisible --class "$class") || {
    for asked in $(xdotool search --class "$class" 2>/dev/null); do
      echo "the window $asked is not shown after 15 s; asking for its map again" >&2
      xdotool windowmap "$asked" 2>/dev/null || true
    done
    window=$(find_window --onlyvisible --class "$class")
  } || {
    # What there was to see, for a setup that went wrong under load.
    echo "no window appeared; the program is $(ps -o stat=,wchan= -p "$app" 2>/dev/null ||
      echo gone); its windows:" >&2
    xwininfo -root -tree 2>&1 | grep -i astabilni >&2 || true
    return 1
  }
  caught_up
}

# wait_until WHAT COMMAND...: runs COMMAND every 50 ms until it succeeds, and fails after 30 s
# with a message that it waited in vain for WHAT. A loaded machine may be slow to answer; a
# fixed pause would be too short there and wasted time everywhere else.
wait_until() {
  local what=$1 deadline=$((SECONDS + 30))
  shift
  until "$@"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "waited 30 s in vain for $what" >&2
      return 1
    fi
    sleep 0.05
  done
}

# caught_up: waits until the program has dealt with every event that reached its window before
# the call, and has drawn what they changed. A patch of magenta is laid over the window's
# top-left corner and taken away again: xrefresh's window is one that the window manager does
# not manage and that takes no focus, so the program notices nothing but the expose. Our window
# has no background of its own, so the patch stays in its pixels until the program answers that
# expose, which it reads after everything sent to it before. No other window may cover that
# corner.
caught_up() {
  local left top
  read -r left top < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')
  xrefresh -geometry "4x4+$left+$top" -solid magenta
  wait_until "the window to draw its uncovered corner again" patch_gone
}

# patch_gone: whether the window's top-left corner shows none of caught_up's magenta; not while
# its pixels cannot be read (the window is being resized).
patch_gone() {
  local magenta
  magenta=$(import -window "$window" -crop 4x4+0+0 +repage png:- 2>/dev/null |
    convert png:- -fill black +opaque magenta -format '%[fx:maxima.r]' info: 2>/dev/null) &&
    [ "$magenta" = 0 ]
}

# window_size: the window's width x height.
window_size() {
  xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# has_size WIDTHxHEIGHT: whether the window has that size.
has_size() { [ "$(window_size)" = "$1" ]; }

# expect_size WIDTHxHEIGHT: waits for the window to take that size (a window manager may take a
# while to grant it) and for the program to catch up, and fails unless the window then still
# has that size: the keys sent after the one that resized it must not have resized it again.
expect_size() {
  wait_until "the window to become $1" has_size "$1" ||
    { echo "it is $(window_size)" >&2; return 1; }
  caught_up
  echo "window size: $(window_size)"
  has_size "$1" || { echo "the window did not stay $1" >&2; return 1; }
}

# start_program PROGRAM [PREFIX]: the Linux window as start_window starts it, or a Windows
# program (a .exe) under wine in the wine prefix PREFIX as start_wine_window does.
start_program() {
  if [[ $1 == *.exe ]]; then
    export WINEPREFIX=$2 WINEDEBUG=-all
    start_wine_window "$1"
  else
    start_window "$1"
  fi
}

# pause_a_run SECONDS: clicks START, lets the circuit run for SECONDS, pauses it with P (through
# the test's own key function) and keeps the paused picture as $work/paused.png.
pause_a_run() {
  xdotool mousemove --window "$window" 56 20 click 1
  sleep "$1"
  key p
  caught_up
  snapshot "$work/paused.png"
}

# paused_ticks PAUSED_PNG WORKDIR: how many ticks of 200 ms the run had had when the window
# showed PAUSED_PNG after START, a wait and P (the window does not say; the headless driver's
# frames after 1 to 60 ticks and a pause are compared with it), or fails.
paused_ticks() {
  local n
  for n in $(seq 1 60); do
    printf 'click 56 20\nadvance %d\npause\npng %s\n' $((n * 200)) "$2/headless-$n.png" | "$headless"
    if same_picture "$1" "$2/headless-$n.png" >/dev/null; then
      echo "$n"
      return 0
    fi
  done
  echo "the paused window matches no tick count" >&2
  return 1
}

# zoom_through KEY SIZE...: presses KEY (ctrl+plus, ctrl+minus) once for each SIZE, and waits
# for the window to take that size before the next press, as a person looks before pressing
# again. Chords typed faster than that come apart: when the window manager moves the focus as
# it resizes, SDL sets its modifiers from the keyboard's state at that moment, which xdotool has
# long since released, and the next "+" arrives without its Ctrl.
zoom_through() {
  local key=$1 size
  shift
  for size in "$@"; do
    xdotool key --window "$window" "$key"
    expect_size "$size"
  done
}

# stop_window: asks the program to quit, as the desktop does at logout, and fails the test
# unless it ends with status 0; under the sanitizers a fault found at exit shows there.
stop_window() {
  local status=0
  # A program that the test stopped (SIGSTOP) would never act on the request.
  kill -CONT "$app" 2>/dev/null || true
  kill "$app" 2>/dev/null || true
  # A program that never reached its event loop would never act on the request either.
  if ! timeout 20 tail --pid="$app" -f /dev/null 2>/dev/null; then
    echo "the program did not end within 20 s of being asked; killed" >&2
    kill -KILL "$app" 2>/dev/null || true
  fi
  wait "$app" 2>/dev/null || status=$?
  # 127: the test has waited for the program itself.
  if [ "$status" -ne 0 ] && [ "$status" -ne 127 ]; then
    echo "the program ended with status $status" >&2
    exit 1
  fi
}

# snapshot FILE [GEOMETRY]: the window's pixels, by default the design's client area.
snapshot() {
  import -window "$window" -crop "${2:-${client_size_text}+0+0}" +repage "$1"
}

# wait_for_picture FILE EXPECTED [GEOMETRY]: takes the window's pixels into FILE until they
# equal EXPECTED, for up to 30 s: a loaded machine may draw late. Prints the last comparison.
wait_for_picture() {
  local _
  for _ in $(seq 1 60); do
    snapshot "$1" "${3:-}" || true # not yet shown
    if same_picture "$1" "$2" >/dev/null; then break; fi
    sleep 0.5
  done
  same_picture "$1" "$2"
}

# same_picture A B: prints how many pixels differ and succeeds when none does.
same_picture() {
  local differing
  differing=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  echo "$(basename "$1") against $(basename "$2"): $differing differing pixels"
  [ "$differing" = "0" ]
}

# start_wine_window PROGRAM [ARGUMENTS...]: starts a Windows program under wine and waits for its
# window. Wine maps a helper window of its own too; ours is the visible one with our caption.
# Sets $app and $window; the program is killed when the test exits early.
start_wine_window() {
  wine "$@" &
  app=$!
  trap 'kill $app 2>/dev/null && wait $app 2>/dev/null || true' EXIT
  window=$(find_window --onlyvisible --name '^Astabilní obvod$') ||
    { echo "no window of $1 appeared" >&2; return 1; }
  sleep 1
}
