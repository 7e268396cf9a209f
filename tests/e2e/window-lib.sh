# Shared steps of the end-to-end tests of the real window; the tests source this file.

# start_window COMMAND...: starts the program and waits until its window (of class
# $window_class, astabilni-obvod unless set) is mapped and drawn. Sets $app and $window; the
# program is stopped when the test exits.
start_window() {
  "$@" &
  app=$!
  trap stop_window EXIT
  window=$(timeout 20 xdotool search --sync --onlyvisible \
    --class "^${window_class:-astabilni-obvod}$" | head -n 1)
  [ -n "$window" ] || { echo "no window appeared" >&2; return 1; }
  sleep 0.5
}

# stop_window: asks the program to quit, as the desktop does at logout, and fails the test
# unless it ends with status 0; under the sanitizers a fault found at exit shows there.
stop_window() {
  local status=0
  # A program that the test stopped (SIGSTOP) would never act on the request.
  kill -CONT "$app" 2>/dev/null || true
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || status=$?
  # 127: the test has waited for the program itself.
  if [ "$status" -ne 0 ] && [ "$status" -ne 127 ]; then
    echo "the program ended with status $status" >&2
    exit 1
  fi
}

# snapshot FILE [GEOMETRY]: the window's pixels, by default the design's 617 x 633 client area.
snapshot() {
  import -window "$window" -crop "${2:-617x633+0+0}" +repage "$1"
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
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Astabilní obvod$' | head -n 1)
  [ -n "$window" ] || { echo "no window of $1 appeared" >&2; return 1; }
  sleep 1
}
