#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""The desktop's font changed while qx917calc runs: the error box follows it, the window does not.

Qt 6's KDE platform theme reads the desktop font from kdeglobals and reads it again when the
desktop announces a change of its look on the session bus (SettingChanged of
org.freedesktop.portal.Settings, as the desktop portal sends it). This test is that desktop: it
writes kdeglobals, starts the program with the KDE theme, raises the error box (real X input),
then rewrites kdeglobals with another font and announces it. The next error box must look exactly,
pixel for pixel, like the box of a program started afresh with the new font, and, after a change
back, like the first one again. The window keeps its own font: its pixels stay as they were.

Usage (under an X server and a session bus, with Debian's python3):
    desktop_font.py PROGRAM
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi
from Xlib import X, display

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
import x_program  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import Checks  # noqa: E402

CAPTION = "QX917 PMul/PDiv Calculation"
BOX_TEXT = "Gleitkommaüberlauf."
# AMax 1, Pulsdiv 0, Rampdiv 16377: the calculation overflows and the error box shows BOX_TEXT.
OVERFLOW_KEYS = (("type", "1"), ("key", "Tab"), ("type", "0"), ("key", "Tab"), ("type", "16377"))
# Two looks of the desktop; their fonts differ in family and size. The cursor does not blink, so
# that the window's pixels hold still.
LOOKS = {
    "serif": ("Breeze", "DejaVu Serif,11,-1,5,50,0,0,0,0,0"),
    "mono": ("BreezeDark", "DejaVu Sans Mono,17,-1,5,50,0,0,0,0,0"),
}
WAIT_S = 20
# How long a changed look may take to reach the program: the announcement and the key presses
# come over different connections.
FOLLOW_S = 5


def wait_for(what, probe, timeout=WAIT_S):
    # An object on the accessibility bus may go away while it is read.
    return x_program.wait_for(what, probe, timeout, ignore=(GLib.Error,))


class Desktop:
    """kdeglobals in a configuration folder of its own, and the announcement of its changes."""

    def __init__(self, folder):
        self.folder = folder
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def write(self, look):
        scheme, font = LOOKS[look]
        with open(os.path.join(self.folder, "kdeglobals"), "w") as globals_file:
            globals_file.write(f"[General]\nColorScheme={scheme}\nfont={font}\n\n"
                               "[KDE]\nCursorBlinkRate=0\n")

    def change_to(self, look):
        self.write(look)
        scheme = LOOKS[look][0]
        self.bus.emit_signal(None, "/org/freedesktop/portal/desktop",
                             "org.freedesktop.portal.Settings", "SettingChanged",
                             GLib.Variant("(ssv)", ("org.kde.kdeglobals.General", "ColorScheme",
                                                    GLib.Variant("s", scheme))))
        self.bus.flush_sync(None)

    def environment(self):
        env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "KDE_"))}
        env.update(XDG_CONFIG_HOME=self.folder, KDE_SESSION_VERSION="5",
                   QT_QPA_PLATFORMTHEME="kde", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LC_ALL="C.UTF-8")
        return env


class Program:
    """One run of the program: its X windows, its accessible windows, real key presses."""

    def __init__(self, x, path, desktop):
        self.x = x
        self.process = subprocess.Popen([path], env=desktop.environment())
        self.window = wait_for("the window", lambda: self.x_window(CAPTION))
        wait_for("the window on the accessibility bus", lambda: self.accessible(CAPTION))
        self.keys(*OVERFLOW_KEYS)

    def x_window(self, name):
        return x_program.viewable_window(self.x, self.process.pid, name)

    def accessible_windows(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == self.process.pid:
                # A window that closes while it is read comes back as None.
                windows = (app.get_child_at_index(j) for j in range(app.get_child_count()))
                return [w for w in windows if w is not None]
        return []

    def accessible(self, name):
        return next((w for w in self.accessible_windows() if w.get_name() == name), None)

    def keys(self, *presses):
        subprocess.run(["xdotool", "windowfocus", "--sync", str(self.window.id)], check=True)
        for kind, what in presses:
            if kind == "type":
                subprocess.run(["xdotool", "type", "--delay", "20", what], check=True)
            else:
                subprocess.run(["xdotool", "key", "--clearmodifiers", what], check=True)

    def error_box(self):
        """Raises the error box; returns its pixels and its text's extents, and closes it."""
        self.keys(("key", "alt+c"))
        box = wait_for("the error box on the accessibility bus",
                       lambda: next((w for w in self.accessible_windows()
                                     if w.get_name() != CAPTION), None))
        label = wait_for(f"the box's text {BOX_TEXT!r}", lambda: find_named(box, BOX_TEXT))
        extents = label.get_extents(Atspi.CoordType.WINDOW)
        window = wait_for("the error box's X window", lambda: self.x_window(box.get_name()))
        shot = settled_pixels(window)
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window.id)], check=True)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        wait_for("the error box to close", lambda: all(
            w.get_name() == CAPTION for w in self.accessible_windows()))
        return shot, (extents.width, extents.height)

    def pixels(self):
        return settled_pixels(self.window)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)


def find_named(root, name):
    for i in range(root.get_child_count()):
        child = root.get_child_at_index(i)
        if child is None:
            continue
        if child.get_name() == name:
            return child
        found = find_named(child, name)
        if found is not None:
            return found
    return None


def settled_pixels(window):
    """The window's size and pixels once two grabs in a row agree (it has been painted)."""
    def grab():
        geometry = window.get_geometry()
        image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
        return geometry.width, geometry.height, bytes(image.data)

    previous = grab()
    deadline = time.monotonic() + WAIT_S
    while time.monotonic() < deadline:
        time.sleep(0.1)
        current = grab()
        if current == previous and len(set(current[2])) > 1:
            return current
        previous = current
    raise AssertionError("the window's pixels did not settle")


def box_after_change(program, old_box):
    """The error box once the program has taken the desktop's change in, or the last one."""
    deadline = time.monotonic() + FOLLOW_S
    while True:
        box = program.error_box()
        if box[0] != old_box[0] or time.monotonic() > deadline:
            return box
        time.sleep(0.2)


def run(program_path, x, folder, checks):
    desktop = Desktop(folder)
    desktop.write("mono")
    fresh = Program(x, program_path, desktop)
    try:
        mono_box = fresh.error_box()
    finally:
        fresh.close()
    print(f"started with the mono look: the box's text is {mono_box[1][0]} x {mono_box[1][1]}")

    desktop.write("serif")
    program = Program(x, program_path, desktop)
    try:
        serif_box = program.error_box()
        window = program.pixels()
        print(f"started with the serif look: the box's text is {serif_box[1][0]} x "
              f"{serif_box[1][1]}")
        checks.true("the two fonts give the box's text the same size: the test cannot tell "
                    "them apart", serif_box[1] != mono_box[1])

        desktop.change_to("mono")
        box = box_after_change(program, serif_box)
        print(f"changed to the mono look while running: the box's text is {box[1][0]} x "
              f"{box[1][1]}")
        checks.true(f"after the change to the mono look the box's text is {box[1]}, started "
                    f"with that look it is {mono_box[1]}",
                    box[1] == mono_box[1])
        checks.true("after the change to the mono look the box does not look as when started "
                    "with that look", box[0] == mono_box[0])
        checks.true("the window changed with the desktop's font", program.pixels() == window)

        desktop.change_to("serif")
        box = box_after_change(program, mono_box)
        print(f"changed back to the serif look: the box's text is {box[1][0]} x {box[1][1]}")
        checks.true("after the change back the box does not look as at the start",
                    box[0] == serif_box[0])
        checks.true("the window changed with the desktop's font", program.pixels() == window)
    finally:
        program.close()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for tool in ("xdotool",):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is missing (see scripts/packages.txt)")
    folder = tempfile.mkdtemp(prefix="qx917-desktop-font-")
    checks = Checks()
    start = time.monotonic()
    try:
        run(os.path.abspath(sys.argv[1]), display.Display(), folder, checks)
    except AssertionError as failure:
        checks.fail(str(failure))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print(f"desktop font test took {time.monotonic() - start:.1f} s")
    sys.exit(checks.finish())


if __name__ == "__main__":
    main()
