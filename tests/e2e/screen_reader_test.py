# SPDX-License-Identifier: GPL-3.0-or-later
# The built program as a screen reader sees it: through the AT-SPI bus, with pyatspi.
# Switches an option on and off, runs the default Start from the keyboard, then a slow run
# that is stopped and reset, the large scale, the option error box and the about box, and
# checks the names, roles (the options are check boxes), states, the drawing area's
# description and the time display's announcements.
#
#   screen_reader_test.py ORBLINE ORBLINE-TRACE
#
# It needs an X server (xvfb-run) and a session and accessibility bus (with-atspi.sh).
import csv
import io
import math
import os
import re
import subprocess
import sys
import time
import unittest

import pyatspi
from gi.repository import GLib

PROGRAM = None
TRACE = None
TITLE = "Earth Satellite Simulation"


def pump(seconds=0.0):
    """Delivers the pending AT-SPI events, for at least the given time."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def states(acc):
    return {pyatspi.stateToString(s) for s in acc.getState().getStates()}


def find(root, role, name=None, timeout=15.0):
    """The first object below root with this role (and name), waiting for it."""
    end = time.monotonic() + timeout
    while True:
        hit = pyatspi.findDescendant(
            root, lambda a: a is not None and a.getRoleName() == role
            and (name is None or a.name == name))
        if hit is not None or time.monotonic() > end:
            return hit
        pump(0.1)


def wait_for(condition, timeout=60.0):
    end = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > end:
            return False
        pump(0.1)
    return True


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True,
                          text=True).stdout.strip()


def x_window(name, timeout=15.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        out = subprocess.run(["xdotool", "search", "--name", "^%s$" % re.escape(name)],
                             capture_output=True, text=True).stdout.split()
        if out:
            return out[-1]
        time.sleep(0.05)
    raise AssertionError("no window named %r" % name)


def keys(window_name, *sequence):
    """Focuses the window (there is no window manager to do it) and presses the keys, a
    little apart, as a user does: a menu opened during a run takes its time to appear."""
    window = x_window(window_name)
    xdotool("windowfocus", "--sync", window)
    for k in sequence:
        xdotool("key", k)
        time.sleep(0.2)


def find_window(role, name, timeout=15.0):
    """A top-level window of the program. The AT-SPI client keeps the list of an
    application's windows while it listens to events, and Qt does not report a new one
    there (a screen reader learns of it from its activation): read the list afresh."""
    desktop = pyatspi.Registry.getDesktop(0)
    end = time.monotonic() + timeout
    while True:
        desktop.clear_cache()
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.getRoleName() == role and window.name == name:
                    return window
        if time.monotonic() >= end:
            return None
        pump(0.1)


def find_box(name, timeout=15.0):
    """A message box: Qt presents it as an alert or as a dialog."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for role in ("alert", "dialog"):
            box = find_window(role, name, 0)
            if box is not None:
                return box
        pump(0.1)
    return None


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def expected_distances(speed, duration):
    """Nearest and farthest distance from the surface of the points the run draws, km:
    the launch point and every position but the last, which is never drawn."""
    out = subprocess.run([TRACE, "--speed", speed, "--duration", duration],
                         capture_output=True, text=True, check=True).stdout
    rows = list(csv.DictReader(io.StringIO(out)))
    drawn = [6690.0] + [math.hypot(float(r["x"]), float(r["y"])) / 1000.0 for r in rows[:-1]]
    return round(min(drawn) - 6370.0), round(max(drawn) - 6370.0), rows[-1]["t"]


class ScreenReader(unittest.TestCase):
    def setUp(self):
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.program = subprocess.Popen([PROGRAM], env=env)
        self.announced = []  # (time of receipt, text) of the time display
        self.checks = []  # (name, checked) of the check-state changes reported
        self.listener = lambda e: self.on_text(e)
        self.check_listener = lambda e: self.checks.append((e.source.name if e.source else None,
                                                            e.detail1))
        pyatspi.Registry.registerEventListener(self.listener, "object:text-changed:insert")
        pyatspi.Registry.registerEventListener(self.check_listener, "object:state-changed:checked")
        self.described = []  # descriptions of the drawing area, as their changes are reported
        self.description_listener = lambda e: self.described.append(
            e.source.description if e.source is not None and e.source.name == "Orbit" else None)
        pyatspi.Registry.registerEventListener(self.description_listener,
                                               "object:property-change:accessible-description")
        self.listening = True
        self.frame = find_window("frame", TITLE, 30)
        self.assertIsNotNone(self.frame, "the main window is on the accessibility bus")

    def stop_listening(self):
        if self.listening:
            pyatspi.Registry.deregisterEventListener(self.listener, "object:text-changed:insert")
            pyatspi.Registry.deregisterEventListener(self.check_listener,
                                                     "object:state-changed:checked")
            pyatspi.Registry.deregisterEventListener(
                self.description_listener, "object:property-change:accessible-description")
            self.listening = False

    def tearDown(self):
        self.stop_listening()
        if self.program.poll() is None:
            self.program.kill()
        self.program.wait()

    def on_text(self, event):
        if event.source is not None and event.source.name == "Elapsed time":
            self.announced.append((time.monotonic(), event.any_data))

    def item(self, name):
        """An item of a drop-down menu: a menu item, or a check box for an option."""
        end = time.monotonic() + 15.0
        while True:
            found = pyatspi.findDescendant(
                self.frame, lambda a: a is not None and a.name == name
                and a.getRoleName() in ("menu item", "check box"))
            if found is not None or time.monotonic() > end:
                break
            pump(0.1)
        self.assertIsNotNone(found, name)
        return found

    def choose(self, menu, *item_keys):
        """Opens a menu of the menu bar with Alt and its mnemonic, waits until it shows and
        chooses an item by its mnemonic."""
        popup = find(self.item(menu), "popup menu")
        for _ in range(5):
            keys(TITLE, "alt+" + menu[0].lower())
            if wait_for(lambda: "showing" in states(popup), 2):
                break
            keys(TITLE, "Escape")
        self.assertIn("showing", states(popup), "the menu %s opens" % menu)
        for k in item_keys:
            xdotool("key", k)

    def assert_available(self, available, unavailable):
        for name in available:
            self.assertIn("enabled", states(self.item(name)), name)
        for name in unavailable:
            self.assertNotIn("enabled", states(self.item(name)), name)

    def assert_options(self, checked):
        # An option is a check box in its menu, switched on or off, and reports checked
        # exactly when its check mark shows.
        menu = find(self.item("Options"), "popup menu")
        for index, name in enumerate(("Large scale", "Ticks (every 500s)", "One revolution")):
            option = self.item(name)
            self.assertEqual(option.getRoleName(), "check box", name)
            self.assertEqual(option.getIndexInParent(), index, name)
            self.assertEqual(menu[index].name, name)
            self.assertEqual("checked" in states(option), name in checked, name)
        self.assertEqual(self.item("Motion").getRoleName(), "menu item", "Motion is a command")

    def answer(self, title, prompt, initial, *sequence):
        dialog = find_window("dialog", title)
        self.assertIsNotNone(dialog, "dialog %r" % title)
        field = find(dialog, "text", prompt)
        self.assertIsNotNone(field, "the field of %r is named %r" % (title, prompt))
        self.assertEqual(text_of(field), initial)
        keys(title, *sequence)

    def assert_main_window_has_focus(self):
        self.assertTrue(wait_for(lambda: "active" in states(self.frame), 10),
                        "the main window is active again")
        self.assertTrue(wait_for(lambda: "focused" in states(self.picture), 10),
                        "the drawing area has the keyboard focus")

    def test_a_listener_follows_the_runs(self):
        self.picture = find(self.frame, "image", "Orbit")
        self.assertIsNotNone(self.picture, "the drawing area is an image named Orbit")
        clock = find(self.frame, "status bar", "Elapsed time")
        self.assertIsNotNone(clock, "the time display is one element named Elapsed time")
        self.assertEqual(clock.childCount, 0, "its labels are not presented on their own")
        self.assertTrue(wait_for(lambda: text_of(clock) == "0 s", 10), text_of(clock))

        before = self.picture.description
        self.assertIn("small scale", before)
        self.assertIn("30000 km left of the Earth's centre to 8000 km right of it", before)
        self.assertIn("No path is drawn.", before)
        self.assert_available(["Start", "Clear Screen", "Large scale", "Motion", "Exit"],
                              ["Stop", "Resume", "Reset"])
        self.assert_options([])
        # One revolution switched on and off again through its check box, as a screen
        # reader's command presses it.
        revolution = self.item("One revolution")
        action = revolution.queryAction()
        self.assertEqual([action.getName(i) for i in range(action.nActions)], ["Press", "Toggle"])
        action.doAction(0)
        self.assertTrue(wait_for(lambda: ("One revolution", 1) in self.checks, 10), self.checks)
        self.assert_options(["One revolution"])
        action.doAction(1)
        self.assertTrue(wait_for(lambda: ("One revolution", 0) in self.checks, 10), self.checks)
        self.assert_options([])

        # Start with the dialogs' defaults, after a refused key: the line under the field
        # becomes the field's description, reported as it changes, and an alert.
        self.choose("Simulate", "s")
        self.answer("Speed horizontal, 320 km above earth", "Initial speed in km/s", "9.5",
                    "End", "x")
        dialog = find_window("dialog", "Speed horizontal, 320 km above earth")
        field = find(dialog, "text", "Initial speed in km/s")
        refusal = "Type a number, such as 9.5"
        self.assertTrue(wait_for(lambda: field.description == refusal, 10), field.description)
        self.assertIsNotNone(find(dialog, "alert", refusal, 5), "the line is an alert")
        self.assertEqual(text_of(field), "9.5")
        keys("Speed horizontal, 320 km above earth", "Return")
        self.answer("Duration in real time", "Total time in s", "16000", "Return")
        del self.announced[:]
        del self.described[:]
        started = time.monotonic()
        self.assertTrue(wait_for(lambda: "ended" in self.picture.description),
                        self.picture.description)
        nearest, farthest, last = expected_distances("9.5", "16000")
        after = self.picture.description
        self.assertIn("launched at 9.5 km/s", after)
        self.assertIn("the run ended after %s s: the time was up." % last, after)
        self.assertIn("Nearest to the Earth's surface %d km, farthest %d km." %
                      (nearest, farthest), after)
        self.assertEqual(text_of(clock), "16020 s")
        pump(0.5)
        # The change is reported, not only there to be read: once at the launch and once at
        # the end, not at every step.
        self.assertIn(after, self.described)
        self.assertLessEqual(len(self.described), 2, self.described)
        self.assert_announced_sparingly(started, "16020 s")
        self.assert_available(["Start", "Large scale"], ["Stop", "Reset"])

        # A slow run, stopped after some 6 s and reset.
        self.choose("Options", "m")
        self.answer("Select delayed motion", "Relative speed (1..100)", "100",
                    "ctrl+a", "1", "0", "Return")
        self.choose("Simulate", "s")
        self.answer("Speed horizontal, 320 km above earth", "Initial speed in km/s", "9.5",
                    "Return")
        self.answer("Duration in real time", "Total time in s", "16000", "Return")
        del self.announced[:]
        started = time.monotonic()
        self.assertTrue(wait_for(lambda: "in progress" in self.picture.description, 10),
                        self.picture.description)
        self.assertIn("The path of an earlier run is also drawn.", self.picture.description)
        self.assert_available(["Stop"], ["Start", "Reset", "Large scale"])
        pump(6.5)
        # Stop through the item's action, as a screen reader's command would press it.
        stop_item = self.item("Stop")
        action = stop_item.queryAction()
        self.assertEqual(action.getName(0), "Press")
        action.doAction(0)
        self.assertTrue(wait_for(lambda: "stopped" in self.picture.description, 10),
                        self.picture.description)
        pump(0.5)
        shown = text_of(clock)
        self.assertRegex(shown, r"^[1-9][0-9]* s$")
        self.assertIn("the run is stopped after %s." % shown, self.picture.description)
        self.assert_announced_sparingly(started, shown)
        self.assertGreaterEqual(len(self.announced), 2, "a run of 6 s is announced on its way")
        self.assert_available(["Resume", "Reset"], ["Start", "Stop"])

        self.choose("Simulate", "t")
        self.assertTrue(wait_for(lambda: "reset" in self.picture.description, 10))
        self.assertIn("the run was reset after %s." % shown, self.picture.description)
        self.assertTrue(wait_for(lambda: text_of(clock) == "0 s", 10), text_of(clock))
        self.assert_available(["Start", "Large scale"], ["Stop", "Resume", "Reset"])

        # Large scale on: the scene alone, drawn anew.
        self.choose("Options", "l")
        self.assertTrue(wait_for(lambda: "large scale" in self.picture.description, 10))
        self.assertIn("300000 km left of the Earth's centre", self.picture.description)
        self.assertIn("No path is drawn.", self.picture.description)
        self.assert_options(["Large scale"])
        # A screen reader that keeps the states it has read learns of the change.
        self.assertTrue(wait_for(lambda: ("Large scale", 1) in self.checks, 10), self.checks)
        self.assert_available([], ["Ticks (every 500s)"])
        self.assert_main_window_has_focus()

        # Back to the small scale, ticks on, and the large scale refused in a box.
        self.choose("Options", "l")
        self.choose("Options", "t")
        self.assertTrue(wait_for(lambda: "checked" in states(self.item("Ticks (every 500s)"))))
        self.assertTrue(wait_for(lambda: ("Large scale", 0) in self.checks, 10), self.checks)
        self.assert_options(["Ticks (every 500s)"])
        self.choose("Options", "l")
        box = find_box("Option error")
        self.assertIsNotNone(box, "the option error box")
        self.assertIsNotNone(find(box, "label", "No ticks allowed for large scale"),
                             "its text is readable")
        keys("Option error", "Return")
        self.assert_main_window_has_focus()
        self.assert_options(["Ticks (every 500s)"])

        # About has no mnemonic: it is the last item.
        self.choose("File", "Up", "Return")
        about = find_window("dialog", "About")
        self.assertIsNotNone(about, "the about box is named")
        labels = [a.name for a in pyatspi.findAllDescendants(about,
                                                             lambda a: a.getRoleName() == "label")]
        self.assertIn("Version %s\nJuly 2004" % os.environ["ORBLINE_VERSION"], labels)
        self.assertTrue(any(l.startswith("ORBLINE\nEarth satellite simulation") for l in labels),
                        labels)
        ok = find(about, "push button", "OK")
        self.assertIsNotNone(ok)
        ok.queryAction().doAction(0)
        self.assert_main_window_has_focus()

        self.choose("File", "e")
        self.assertEqual(self.program.wait(20), 0)

    def assert_announced_sparingly(self, started, final):
        """The time display told of its changes at most once every 5 s, the last one at
        once with the final time."""
        texts = [t for _, t in self.announced]
        self.assertTrue(texts, "the time display announces its value")
        self.assertEqual(texts[-1], final)
        times = [started] + [when for when, _ in self.announced[:-1]]
        for a, b in zip(times[1:], times[2:]):
            self.assertGreater(b - a, 4.0, "announcements %s" % self.announced)
        # The first and the last, and one per 5 s between them; the receipt times that the
        # bound uses come a little late.
        elapsed = self.announced[-1][0] - started
        self.assertLessEqual(len(texts), 3 + elapsed / 5.0, "announcements %s" % texts)


if __name__ == "__main__":
    PROGRAM, TRACE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
