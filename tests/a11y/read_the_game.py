#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running game through AT-SPI, as a screen reader such as Orca
does: the accessibility bus gives the game's tree of objects, their names,
roles and states, and the events they send. The player's keys go to the
game's window through the X server, as a keyboard's would.

    read_the_game.py

Expects the game started on DISPLAY with a fresh home, in Slovak, and
AT-SPI's bus on the session bus. It starts a computer game with F2, reads
the cells of the current row and the palette, types a row (blocking a cube
with "-" on the way), confirms it with Enter, and waits for the
announcement of the evaluated row; then it reads the row's markers and the
status bar. Ends with 0 when everything was read as expected, 1 otherwise.
"""

import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

TITLE = "Mastermind Dorvanta"
failures = []
events = []


def check(ok, what):
    print(("ok     " if ok else "FAILED ") + what, flush=True)
    if not ok:
        failures.append(what)


def pump(seconds):
    """Lets the bus's events in for `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(condition, seconds, step=0.1):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(step)
        value = condition()
        if value:
            return value
    return condition()


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Dorvanta":
            return app
    return None


def walk(accessible):
    yield accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def shown(app):
    """(name, role, description, focused) of every object a reader sees."""
    objects = []
    for a in walk(app):
        states = a.getState()
        if not states.contains(pyatspi.STATE_SHOWING):
            continue
        objects.append((a.name, a.getRoleName(), a.description,
                        states.contains(pyatspi.STATE_FOCUSED)))
    return objects


def named(objects, name, role):
    return [o for o in objects if o[0] == name and o[1] == role]


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def on_event(event):
    try:
        events.append((event.type, event.source.name, event.source.getRoleName(),
                       str(event.any_data)))
    except Exception:  # an object gone meanwhile
        pass


def main():
    app = wait_for(game, 30, 0.5)
    if app is None:
        print("SKIPPED: the game did not appear on the accessibility bus")
        return 77
    pyatspi.Registry.registerEventListener(
        on_event, "object:property-change:accessible-name", "object:state-changed:focused",
        "object:property-change:accessible-description")
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", TITLE],
                            capture_output=True, text=True, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    pump(0.5)

    keys("F2")
    focused = wait_for(lambda: [o for o in shown(app) if o[3] and o[0].startswith("Riadok 1")], 10)
    check(bool(focused) and focused[0][0] == "Riadok 1, pozícia 1: prázdna",
          "F2 gives the focus to the first cell of row 1: %s" % (focused[0][0] if focused else None))
    objects = shown(app)
    for i in range(1, 8):
        check(len(named(objects, "Riadok 1, pozícia %d: prázdna" % i, "table cell")) == 1,
              "cell %d of the current row is read" % i)
    for k in range(1, 20):
        check(len(named(objects, "Kocka palety %d" % k, "push button")) == 1,
              "palette cube %d is read" % k)
    check(bool([o for o in objects if re.fullmatch(r"Skóre: \d+", o[0]) and o[1] == "label"]),
          "the score of the status bar is read")
    check(len(named(objects, "Obľúbená hra č. 1", "push button")) == 1,
          "the first favourite button is read")

    # "-" and 5 block cube 5; then a row of seven cubes, 12 in two digits.
    keys("minus", "5")
    blocked = wait_for(lambda: named(shown(app), "Kocka palety 5, blokovaná", "push button"), 5)
    check(bool(blocked), "palette cube 5 is read as blocked")
    row = [1, 2, 3, 4, 12, 6, 7]
    for i, cube in enumerate(row):
        keys(*list(str(cube)))
        if i + 1 < len(row):
            keys("Right")
    last = "Riadok 1, pozícia 7: kocka 7"
    typed = wait_for(lambda: named(shown(app), last, "table cell"), 5)
    check(bool(typed), "the typed cubes are read in their cells")
    objects = shown(app)
    for i, cube in enumerate(row):
        check(len(named(objects, "Riadok 1, pozícia %d: kocka %d" % (i + 1, cube),
                        "table cell")) >= 1, "cell %d is read with cube %d" % (i + 1, cube))
    check(len(named(objects, "Kocka palety 12, na doske", "push button")) == 1,
          "palette cube 12 is read as standing on the board")

    events.clear()
    keys("Return")
    pattern = re.compile(r"Riadok 1: zásahy \d, mimo \d")

    def announcement():
        for kind, name, role, data in events:
            if kind.startswith("object:property-change:accessible-name") and \
                    role == "notification" and pattern.fullmatch(name):
                return name
        return None

    said = wait_for(announcement, 10)
    check(said is not None, "the evaluated row is announced: %s" % said)
    objects = shown(app)
    check(said is not None and len(named(objects, said, "label")) == 1,
          "the row's markers are read as announced")
    focus = [o for o in objects if o[3]]
    check(bool(focus) and focus[0][0] == "Riadok 2, pozícia 1: prázdna" and focus[0][2] == said,
          "the first cell of row 2 has the focus and says the row: %s" % (focus[:1],))
    check(len(named(objects, "Riadok 1, pozícia 5: kocka 12", "table cell")) == 1,
          "the evaluated row's cells are read")

    if failures:
        print("%d checks failed" % len(failures))
        return 1
    print("every check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
