#!/usr/bin/python3
"""What a screen reader finds of the real window over AT-SPI, asked through pyatspi as Orca
asks: the application and its window, the six controls with their roles, names, values and
states, the two readouts, and what keys typed into the window tell: the focus moving, R2's
value and its readout changing, START becoming STOP, and the notices of START, of the first
switching and of STOP.

usage: desktop_accessibility.py WINDOW_ID
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

window = sys.argv[1]
events = []


def record(event):
    name = event.source.name if event.source is not None else None
    events.append((event.type, name, event.detail1, event.any_data))


def pump(seconds=0.0):
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


def wait_for(what, predicate, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        found = predicate()
        if found:
            return found
        time.sleep(0.05)
    print(f"waited {seconds} s in vain for {what}; events: {events}", file=sys.stderr)
    sys.exit(1)


def expect(what, actual, wanted):
    print(f"{what}: {actual!r}")
    if actual != wanted:
        print(f"  expected {wanted!r}", file=sys.stderr)
        sys.exit(1)


def key(*names):
    subprocess.run(["xdotool", "key", "--window", window, *names], check=True)


def applications():
    return [app for app in pyatspi.Registry.getDesktop(0)
            if app is not None and app.name == "Astabilní obvod"]


def application():
    found = applications()
    return found[0] if found else None


def event_seen(kind, source=None, data=None):
    return any(e[0] == kind and (source is None or e[1] == source) and
               (data is None or e[3] == data) for e in events)


for kind in ("object:state-changed:focused", "object:state-changed:showing",
             "object:state-changed:pressed", "object:property-change:accessible-name",
             "object:property-change:accessible-value", "focus:"):
    pyatspi.Registry.registerEventListener(record, kind)

app = wait_for("the application on the accessibility bus", application)
# Registered once: the registry, started by the program's own request, is not asked again.
pump(0.5)
expect("applications of that name", len(applications()), 1)
expect("application", (app.getRole(), app.childCount), (pyatspi.ROLE_APPLICATION, 1))
frame = app[0]
expect("window", (frame.getRole(), frame.name), (pyatspi.ROLE_FRAME, "Astabilní obvod"))

# The controls in the order Tab visits them, then the readouts and the notification.
children = list(frame)
shown = [(c.getRole(), c.name) for c in children]
expect("children", shown, [
    (pyatspi.ROLE_PUSH_BUTTON, "START"),
    (pyatspi.ROLE_SPIN_BUTTON, "Odpor R2"),
    (pyatspi.ROLE_SPIN_BUTTON, "Kondenzátor C2"),
    (pyatspi.ROLE_SPIN_BUTTON, "Odpor R3"),
    (pyatspi.ROLE_SPIN_BUTTON, "Kondenzátor C1"),
    (pyatspi.ROLE_TOGGLE_BUTTON, "Zpomalení"),
    (pyatspi.ROLE_LABEL, "R2 krát C2 krát logaritmus dvou je 10,4 sekundy"),
    (pyatspi.ROLE_LABEL, "R3 krát C1 krát logaritmus dvou je 6,9 sekundy"),
    (pyatspi.ROLE_NOTIFICATION, ""),
])
start, r2, c2, r3, c1, slow, readout_t2, readout_t1, notice = children


def value(control):
    v = control.queryValue()
    return (v.currentValue, v.minimumValue, v.maximumValue, v.minimumIncrement,
            control.getAttributes())


expect("R2", value(r2), (300.0, 100.0, 500.0, 100.0, ["valuetext:300 kiloohmů"]))
expect("C2", value(c2), (50.0, 20.0, 100.0, 10.0, ["valuetext:50 mikrofaradů"]))
expect("R3", value(r3), (200.0, 100.0, 500.0, 100.0, ["valuetext:200 kiloohmů"]))
expect("C1", value(c1), (50.0, 20.0, 100.0, 10.0, ["valuetext:50 mikrofaradů"]))
for control in (start, r2, c2, r3, c1, slow):
    states = control.getState()
    expect(f"{control.name} focusable, not focused",
           (states.contains(pyatspi.STATE_FOCUSABLE), states.contains(pyatspi.STATE_FOCUSED)),
           (True, False))
# START's extents lie inside the window's.
outer = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
inner = start.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
expect("START inside the window",
       outer.x <= inner.x and inner.x + inner.width <= outer.x + outer.width and
       outer.y <= inner.y and inner.y + inner.height <= outer.y + outer.height and
       inner.width > 0, True)

# Tab twice: START, then R2 has the focus; Down steps R2 from 300 to 200 kΩ, and T2's readout
# becomes 200 kΩ · 50 µF · ln 2 = 6,9 s (which also makes the first switching come sooner).
key("Tab")
wait_for("START focused", lambda: event_seen("object:state-changed:focused", "START"))
expect("START focused", start.getState().contains(pyatspi.STATE_FOCUSED), True)
key("Tab")
wait_for("R2 focused", lambda: event_seen("object:state-changed:focused", "Odpor R2"))
expect("START no longer focused", start.getState().contains(pyatspi.STATE_FOCUSED), False)
key("Down")
wait_for("R2's value to change",
         lambda: event_seen("object:property-change:accessible-value", "Odpor R2"))
expect("R2 after Down", value(r2), (200.0, 100.0, 500.0, 100.0, ["valuetext:200 kiloohmů"]))
wait_for("T2's readout to change", lambda: readout_t2.name.endswith("6,9 sekundy"))
expect("T2's readout", readout_t2.name, "R2 krát C2 krát logaritmus dvou je 6,9 sekundy")

# Back to START and Space: the button is named STOP, and the notification tells of the run
# and of the transistor that conducts first, then of the first switching.
key("shift+Tab", "space")
wait_for("START to become STOP",
         lambda: event_seen("object:property-change:accessible-name", None, "STOP"))
expect("the button's name", start.name, "STOP")
wait_for("the notice of the run", lambda: notice.name.startswith("Obvod běží."))
expect("the notice of the run", notice.name, "Obvod běží. Vede T2, T1 je zavřený.")
expect("notification showing", notice.getState().contains(pyatspi.STATE_SHOWING), True)
wait_for("the notice of the switching", lambda: notice.name.startswith("Přepnul"), 30)
expect("the notice of the switching", notice.name, "Přepnul: vede T1, T2 je zavřený.")
key("space")
wait_for("the notice of STOP", lambda: notice.name == "Obvod je zastavený.")
expect("the button's name after STOP", start.name, "START")

# The slow motion button pressed through its action, as a screen reader's user would.
action = slow.queryAction()
expect("Zpomalení's action", (action.nActions, action.getName(0)), (1, "click"))
action.doAction(0)
wait_for("Zpomalení pressed", lambda: event_seen("object:state-changed:pressed", "Zpomalení"))
expect("Zpomalení pressed", slow.getState().contains(pyatspi.STATE_PRESSED), True)

# Full screen, at the fractional scale that fits the screen: START's rectangle is where the
# window shows it, so a click in its middle (as a magnifier or Orca's mouse review finds it)
# presses START.
screen_width, screen_height = (int(v) for v in subprocess.run(
    ["xdotool", "getdisplaygeometry"], check=True, capture_output=True, text=True).stdout.split())
key("F11")
wait_for("the window to fill the screen", lambda: (
    lambda e: (e.width, e.height) == (screen_width, screen_height))(
        frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)))
box = start.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
print(f"START on the full screen: {box.x},{box.y} {box.width}x{box.height}")
expect("START over twice as large as at 1:1",
       box.width > 2 * inner.width and box.height > 2 * inner.height, True)
subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
                str(box.y + box.height // 2), "click", "1"], check=True)
wait_for("a click in START's middle to start the circuit", lambda: start.name == "STOP")
key("space")
wait_for("STOP", lambda: start.name == "START")
print("ok")
