#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""The built qx917calc as a screen reader gets it: over the real AT-SPI accessibility bus.

Starts its own Xvfb and, inside its own dbus-run-session, the program with Qt's AT-SPI bridge
on; drives the window with real X input (xdotool) and reads it through pyatspi: roles, names,
texts, values, states and the events a screen reader announces from.

Usage: a11y_bus.py PROGRAM    (run with Debian's /usr/bin/python3, which has pyatspi)
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import Checks  # noqa: E402

CAPTION = "QX917 PMul/PDiv Calculation"
BOX_TEXT = "Gleitkommaüberlauf."
TOTAL_TIMEOUT_S = 100  # below the ctest TIMEOUT, so that this cleans up itself
WAIT_S = 20  # for any one state to appear
RESULT_FIELDS = ("PMul:", "PDiv:", "PIdeal:", "PBest:")
SPIN_RANGES = {"AMax:": (0, 2047), "Pulsdiv:": (0, 13), "Rampdiv:": (0, 13)}


class Failure(Exception):
    pass


# ---------------------------------------------------------------------------------------------
# Outer stage: a private X server and session bus around the inner stage, torn down on any exit.


def raise_on_signal(signum, _frame):
    raise SystemExit(f"stopped by signal {signum}")


def group_alive(pgid):
    try:
        os.killpg(pgid, 0)
        return True
    except ProcessLookupError:
        return False


def stop_group(process):
    """Ends process and everything in its process group: SIGTERM, then SIGKILL."""
    if process is None:
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            break
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            process.poll()
            if not group_alive(process.pid):
                break
            time.sleep(0.05)
    process.poll()


def start_xvfb(work):
    """An X server on a display number it picks itself, so parallel runs never collide."""
    read_end, write_end = os.pipe()
    with open(os.path.join(work, "xvfb.log"), "w") as log:
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "640x480x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=log,
            start_new_session=True)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + WAIT_S
    while not number.endswith(b"\n") and xvfb.poll() is None:
        remaining = deadline - time.monotonic()
        if remaining <= 0 or not select.select([read_end], [], [], remaining)[0]:
            break
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip().isdigit():
        stop_group(xvfb)
        raise Failure("Xvfb did not report a display number")
    return xvfb, ":" + number.strip().decode()


def outer(program):
    for tool in ("Xvfb", "dbus-run-session", "xdotool"):
        if shutil.which(tool) is None:
            print(f"{tool} is missing (see scripts/packages.txt)")
            return 1
    signal.signal(signal.SIGTERM, raise_on_signal)
    signal.signal(signal.SIGINT, raise_on_signal)
    work = tempfile.mkdtemp(prefix="qx917-a11y-")
    xvfb = session = None
    try:
        xvfb, display = start_xvfb(work)
        runtime = os.path.join(work, "run")
        os.mkdir(runtime, 0o700)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("DBUS_", "AT_SPI_", "QT_", "WAYLAND_", "XDG_"))}
        report_path = os.path.join(work, "report.txt")
        env.update(DISPLAY=display, XDG_RUNTIME_DIR=runtime, HOME=work, LC_ALL="C.UTF-8",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QX917_A11Y_REPORT=report_path)
        # The buses and their services write to the output they inherit; the inner stage
        # writes its report to a file of its own, and the rest is shown only on a failure.
        bus_log_path = os.path.join(work, "bus.log")
        with open(bus_log_path, "w") as bus_log:
            session = subprocess.Popen(
                ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--inner",
                 program],
                env=env, stdout=bus_log, stderr=subprocess.STDOUT, start_new_session=True)
        try:
            status = session.wait(timeout=TOTAL_TIMEOUT_S)
        except subprocess.TimeoutExpired:
            print(f"the bus test did not finish within {TOTAL_TIMEOUT_S} s")
            status = 1
        if os.path.exists(report_path):
            print(open(report_path, errors="replace").read(), end="")
        if status != 0:
            print("Bus, program and test messages:\n" + open(bus_log_path, errors="replace").read())
        return status
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        stop_group(session)
        stop_group(xvfb)
        shutil.rmtree(work, ignore_errors=True)


# ---------------------------------------------------------------------------------------------
# Inner stage: on the session bus of dbus-run-session, which activates the accessibility bus.


class BusTest:
    def __init__(self, program):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib
        import pyatspi
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.program = program
        self.app_process = None
        self.main_window = None
        self.events = []
        self.checks = Checks()

    # -- plumbing --

    def pump(self, seconds):
        """Lets pyatspi deliver the events that have arrived, for about `seconds`."""
        deadline = time.monotonic() + seconds
        while True:
            while self.context.pending():
                self.context.iteration(False)
            if time.monotonic() >= deadline:
                return
            time.sleep(0.01)

    def wait_for(self, what, probe):
        """Polls probe() until it returns something true; fails naming `what` after WAIT_S."""
        deadline = time.monotonic() + WAIT_S
        last_error = None
        while time.monotonic() < deadline:
            if self.app_process is not None and self.app_process.poll() is not None:
                raise Failure(f"the program ended (status {self.app_process.returncode}) "
                              f"while waiting for {what}")
            try:
                found = probe()
                if found:
                    return found
            except Exception as error:  # an object may go away while it is read
                last_error = error
            self.pump(0.05)
        raise Failure(f"timed out after {WAIT_S} s waiting for {what}"
                      + (f" (last error: {last_error})" if last_error else ""))

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=30)
        if result.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)}: {result.stderr.strip()}")
        return result.stdout.strip()

    def x_windows(self, title):
        return self.xdotool("search", "--sync", "--onlyvisible", "--name",
                            f"^{title}$").splitlines()

    def press(self, window, *keys):
        """Real X input to `window`: "text:..." is typed, anything else is a key."""
        self.xdotool("windowfocus", "--sync", window)
        for key in keys:
            if key.startswith("text:"):
                self.xdotool("type", "--delay", "30", key[5:])
            else:
                self.xdotool("key", "--clearmodifiers", key)

    # -- reading the tree --

    def on_event(self, event):
        try:
            source = event.source
            data = event.any_data if isinstance(event.any_data, str) else None
            self.events.append((event.type, source.name, event.detail1, data))
        except Exception as error:  # noted, so that a check names it
            self.events.append((event.type, None, None, repr(error)))

    def events_from(self, kind, name):
        return [e for e in self.events if e[0].startswith(kind) and e[1] == name]

    def windows(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        program = os.path.basename(self.program).lower()
        for app in self.children(desktop):
            if app.name.lower() == program:
                return self.children(app)
        return []

    def frame(self):
        return next((w for w in self.windows() if w.name == CAPTION), None)

    def children(self, obj):
        return [c for c in (obj.getChildAtIndex(i) for i in range(obj.childCount)) if c]

    def named(self, role, name):
        matches = [c for c in self.children(self.frame())
                   if c.getRoleName() == role and c.name == name]
        if len(matches) != 1:
            raise Failure(f"{len(matches)} objects of role {role!r} named {name!r}")
        return matches[0]

    def spin(self, name):
        return self.named("spin button", name)

    def states(self, obj):
        return {self.pyatspi.stateToString(s) for s in obj.getState().getStates()}

    def text_of(self, obj):
        try:
            return obj.queryText().getText(0, -1)
        except NotImplementedError:
            return None

    def value_of(self, obj):
        try:
            value = obj.queryValue()
        except NotImplementedError:
            return None
        return (value.currentValue, value.minimumValue, value.maximumValue)

    def describe(self, obj, depth=0):
        parts = [f"{'  ' * depth}{obj.getRoleName()} {obj.name!r}"]
        text = self.text_of(obj)
        if text is not None:
            parts.append(f"text={text!r}")
        value = self.value_of(obj)
        if value is not None:
            parts.append("value=%g [%g..%g]" % value)
        parts.append("{" + ",".join(sorted(self.states(obj))) + "}")
        return "\n".join([" ".join(parts)]
                         + [self.describe(c, depth + 1) for c in self.children(obj)])

    def results(self):
        return {name: self.text_of(self.named("text", name)) for name in RESULT_FIELDS}

    # -- checks --

    def check_initial_tree(self):
        self.checks.equal("window role", "frame", self.frame().getRoleName())
        objects = sorted((c.getRoleName(), c.name) for c in self.children(self.frame()))
        expected = ([("spin button", n) for n in SPIN_RANGES]
                    + [("text", n) for n in RESULT_FIELDS]
                    + [("label", n) for n in (*SPIN_RANGES, *RESULT_FIELDS)]
                    + [("push button", "Calculate")])
        self.checks.equal("the window's objects (role, name)", sorted(expected), objects)
        for name in SPIN_RANGES:
            self.check_spin(name, "0", 0)
            self.checks.equal(f"{name} has no objects for its arrow buttons", 0,
                              self.spin(name).childCount)
            self.checks.equal(f"{name} editable", True,
                              "editable" in self.states(self.spin(name)))
        for name in RESULT_FIELDS:
            states = self.states(self.named("text", name))
            self.checks.equal(f"{name} read only", {"read only"},
                              {"read only", "editable"} & states)
        self.checks.equal("results at start", dict.fromkeys(RESULT_FIELDS, "0"), self.results())

    def check_spin(self, name, text, value):
        minimum, maximum = SPIN_RANGES[name]
        self.checks.equal(f"{name} text", text, self.text_of(self.spin(name)))
        self.checks.equal(f"{name} value", (float(value), float(minimum), float(maximum)),
                          self.value_of(self.spin(name)))

    def calculate(self, keys, expected):
        """Presses `keys` in the window; the results must become `expected`, announced."""
        self.events.clear()
        self.press(self.main_window, *keys)
        self.wait_for(f"results {expected}", lambda: self.results() == expected)
        self.pump(0.3)  # the last events may still be on their way
        for name, text in expected.items():
            inserted = [e[3] for e in self.events_from("object:text-changed:insert", name)]
            self.checks.equal(f"{name} announced by text-changed:insert", True,
                              text in inserted)

    def check_character_geometry(self, obj, name):
        """Each character's box lies inside the field, left to right, and maps back to itself."""
        coords = self.pyatspi.DESKTOP_COORDS
        fx, fy, fw, fh = obj.queryComponent().getExtents(coords)
        text = obj.queryText()
        boxes = [text.getCharacterExtents(i, coords) for i in range(text.characterCount)]
        self.checks.equal(f"{name} character boxes inside the field", True,
                          all(fx <= x and x + w <= fx + fw and fy <= y and y + h <= fy + fh
                              and w > 0 and h > 0 for x, y, w, h in boxes))
        self.checks.equal(f"{name} character boxes left to right", True,
                          all(a[0] + a[2] <= b[0] for a, b in zip(boxes, boxes[1:])))
        self.checks.equal(f"{name} offset at each character's centre", list(range(len(boxes))),
                          [text.getOffsetAtPoint(x + w // 2, y + h // 2, coords)
                           for x, y, w, h in boxes])

    def check_spin_edited_over_the_bus(self):
        # Text edited as a screen reader edits it, then the value set: clamped as SetValue does.
        self.spin("AMax:").queryEditableText().setTextContents("1000")
        self.wait_for("AMax: 1000 set as text", lambda: self.text_of(self.spin("AMax:")) == "1000")
        self.check_spin("AMax:", "1000", 1000)
        self.spin("AMax:").queryValue().currentValue = 5000
        self.wait_for("AMax: 2047 after the value 5000",
                      lambda: self.text_of(self.spin("AMax:")) == "2047")
        self.spin("AMax:").queryValue().currentValue = 1000
        self.wait_for("AMax: 1000 set as value",
                      lambda: self.value_of(self.spin("AMax:"))[0] == 1000)

    def check_error_box(self):
        before = self.results()
        self.events.clear()
        # Tab enters Pulsdiv, then Rampdiv, each with all its text selected.
        self.press(self.main_window, "Tab", "Tab", "text:16377", "alt+c")
        box = self.wait_for("the error box on the bus",
                            lambda: next((w for w in self.windows() if w.name != CAPTION), None))
        print("The error box:")
        print(self.describe(box))
        readable, stack = [], [box]
        while stack:
            obj = stack.pop()
            readable += [obj.name, self.text_of(obj) or ""]
            stack += self.children(obj)
        self.checks.equal("the error box reads the message", True,
                          any(BOX_TEXT in t for t in readable))
        self.wait_for("the window insensitive under the box",
                      lambda: "sensitive" not in self.states(self.frame()))
        self.checks.equal("window enabled under the box", False,
                          "enabled" in self.states(self.frame()))
        def sensitivity():
            return [e[2] for e in self.events_from("object:state-changed:sensitive", CAPTION)]

        self.checks.equal("window announced insensitive", [0], sensitivity()[:1])

        # Return presses the box's OK button; the window is usable again, results unchanged.
        box_windows = [w for w in self.x_windows(box.name) if w != self.main_window]
        if not box_windows:
            raise Failure(f"no X window titled {box.name!r} for the error box")
        self.press(box_windows[0], "Return")
        self.wait_for("the window sensitive again",
                      lambda: "sensitive" in self.states(self.frame()))
        self.pump(0.3)
        self.checks.equal("window announced insensitive, then sensitive", [0, 1], sensitivity())
        self.checks.equal("results after the error", before, self.results())
        self.check_spin("Rampdiv:", "16377", 16377)

    def run(self):
        # Listening before the program starts: Qt's bridge reads the registered events on
        # start-up and sends only those.
        self.pyatspi.Registry.registerEventListener(
            self.on_event, "object:text-changed", "object:state-changed:sensitive",
            "object:property-change:accessible-value")
        self.app_process = subprocess.Popen([self.program])
        self.wait_for("the window on the accessibility bus", self.frame)
        self.main_window = self.x_windows(CAPTION)[0]
        self.check_initial_tree()

        # The road of one calculation: AMax 1000 (typed over the selected "0"), Alt+C.
        self.calculate(["text:1000", "alt+c"],
                       {"PMul:": "250", "PDiv:": "2", "PIdeal:": "7.8125", "PBest:": "7.8125"})
        print("The window after AMax 1000, Alt+C:")
        print(self.describe(self.frame()))
        self.check_spin("AMax:", "1000", 1000)
        self.checks.equal("AMax: announced by accessible-value events", True,
                          bool(self.events_from("object:property-change:accessible-value",
                                                "AMax:")))
        self.check_character_geometry(self.named("text", "PIdeal:"), "PIdeal:")
        self.check_character_geometry(self.spin("AMax:"), "AMax:")

        # Alt+C does not leave the field: 5000 stays as typed and the value reads above MaxValue.
        self.calculate(["ctrl+a", "text:5000", "alt+c"],
                       {"PMul:": "128", "PDiv:": "0", "PIdeal:": "39.0625", "PBest:": "-1"})
        self.check_spin("AMax:", "5000", 5000)

        self.check_spin_edited_over_the_bus()
        self.check_error_box()

        # Closing the window ends the program with status 0.
        self.press(self.main_window, "alt+F4")
        try:
            self.checks.equal("exit status after Alt+F4", 0,
                              self.app_process.wait(timeout=WAIT_S))
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after Alt+F4")

    def stop(self):
        if self.app_process is not None and self.app_process.poll() is None:
            self.app_process.kill()
            self.app_process.wait()


def inner(program):
    sys.stdout = open(os.environ["QX917_A11Y_REPORT"], "w", buffering=1)
    test = BusTest(program)
    start = time.monotonic()
    try:
        test.run()
    except Failure as failure:
        test.checks.fail(str(failure))
    finally:
        test.stop()
    print(f"bus test took {time.monotonic() - start:.1f} s")
    return test.checks.finish()


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--inner":
        sys.exit(inner(sys.argv[2]))
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(outer(os.path.abspath(sys.argv[1])))
