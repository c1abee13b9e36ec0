"""What the tests that drive Quorvane through the accessibility bus (AT-SPI) share: finding its
application, windows and controls, waiting for them, and pressing buttons."""
import os
import sys
import time

import pyatspi


def fail(why):
    sys.exit(f"FAILED: {why}")


# Where the tests run many times slower than usual, as under emulation, so do the waits.
SLOWNESS = int(os.environ.get("QUORVANE_SLOWNESS", "1"))


def wait_for(what, find, seconds=10):
    """Waits for find() to give something; what (or what() at the end) names it."""
    end = time.monotonic() + seconds * SLOWNESS
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    fail(f"timed out waiting for {what() if callable(what) else what}")


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def named(node, name, role=None):
    return next((n for n in descendants(node)
                 if n.name == name and (role is None or n.getRole() == role)), None)


def application(name):
    return next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == name),
                None)


def top_level(app, title):
    return next((w for w in app if w is not None and w.name == title
                 and w.getState().contains(pyatspi.STATE_SHOWING)), None)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def press(button):
    actions = button.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names:
        fail(f"'{button.name}' offers no Press action, only {names}")
    actions.doAction(names.index("Press"))
