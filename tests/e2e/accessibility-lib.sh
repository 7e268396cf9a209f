# shellcheck shell=bash
# Shared steps of the accessibility tests of the real window; the tests source this file after
# window-lib.sh.

# accessibility_bus_running: whether the session bus has an owner of org.a11y.Bus, the
# accessibility bus's launcher. Asking this activates nothing.
accessibility_bus_running() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
}

# cpu_ticks PID: the processor time the process has used so far, in clock ticks.
cpu_ticks() {
  awk '{print $14 + $15}' "/proc/$1/stat"
}

# expect_idle PID: the stopped program uses no processor time over 2 s; a tick (10 ms) is
# allowed for the measurement's own timing.
expect_idle() {
  local before after
  before=$(cpu_ticks "$1")
  sleep 2
  after=$(cpu_ticks "$1")
  echo "processor time while stopped, over 2 s: $((after - before)) ticks"
  [ $((after - before)) -le 1 ] || { echo "the stopped program used the processor" >&2; return 1; }
}
