#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""Copying results out of the built qx917calc with real X input, the clipboard read back with
xclip: a result field's context menu ("&Copy", "Copy &all", chosen by mouse and by access key)
and Ctrl+Shift+C from a spin field and from the button. Nothing else may change: the spin field
that has the focus keeps it, keeps a text outside its range ("5000", so it was not left) and
keeps its selection, which its own Ctrl+C shows on the clipboard. Then once more under a ','
locale: the results are copied as the window shows them.

Usage (under an X server, e.g. xvfb-run): copy_results.py PROGRAM
"""
import os
import shutil
import subprocess
import sys

from Xlib import X, display, error

from x_program import viewable_window, wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import Checks  # noqa: E402

CAPTION = "QX917 PMul/PDiv Calculation"
STORED_CLIENT_WIDTH = 407
# The result fields' stored rectangles (96 dpi, text height 13).
FIELDS = {"StaticPMul": (344, 64, 58, 17), "StaticPDiv": (344, 96, 58, 17),
          "StaticQIdeal": (184, 16, 105, 17), "StaticQBest": (184, 72, 105, 17)}
ALL_1000 = "PMul: 250\nPDiv: 2\nPIdeal: 7.8125\nPBest: 7.8125\n"
ALL_1000_COMMA = "PMul: 250\nPDiv: 2\nPIdeal: 7,8125\nPBest: 7,8125\n"


def clipboard():
    """The clipboard's text, None when nobody owns it."""
    done = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "UTF8_STRING"],
                          capture_output=True, timeout=10)
    return done.stdout.decode("utf-8") if done.returncode == 0 else None


class Program:
    def __init__(self, x, path, environment):
        self.x = x
        env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "LC_", "LANG"))}
        env.update(environment)
        self.process = subprocess.Popen([path], env=env)
        self.window = wait_for("the program's window",
                               lambda: viewable_window(x, self.process.pid, CAPTION))
        subprocess.run(["xdotool", "windowfocus", "--sync", str(self.window.id)], check=True)

    def popups(self):
        """The viewable override-redirect windows: a menu while one is open."""
        found = []
        for window in self.x.screen().root.query_tree().children:
            attributes = window.get_attributes()
            if attributes.map_state == X.IsViewable and attributes.override_redirect:
                found.append(window)
        return found

    def screen_rect(self, window):
        geometry = window.get_geometry()
        origin = window.translate_coords(self.x.screen().root, 0, 0)
        return -origin.x, -origin.y, geometry.width, geometry.height

    def field_centre(self, name):
        x, y, width, _ = self.screen_rect(self.window)
        scale = width / STORED_CLIENT_WIDTH
        left, top, w, h = FIELDS[name]
        return round(x + (left + w / 2) * scale), round(y + (top + h / 2) * scale)

    def keys(self, *names):
        subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True, timeout=30)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "30", "--", text], check=True, timeout=30)

    def open_menu(self, field):
        """Right-clicks `field` and returns the menu's window once it shows."""
        before = {w.id for w in self.popups()}
        x, y = self.field_centre(field)
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "3"], check=True)
        return wait_for(f"the context menu of {field}",
                        lambda: next((w for w in self.popups() if w.id not in before), None))

    def menu_gone(self, menu):
        def gone():
            try:
                return menu.get_attributes().map_state != X.IsViewable
            except error.BadWindow:  # the menu is destroyed once it closes
                return True

        return wait_for("the menu to close", gone)

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def expect_clipboard(checks, what, expected):
    """Waits for the clipboard to hold `expected`."""
    try:
        wait_for(what, lambda: clipboard() == expected, timeout=5)
        seen = expected
    except AssertionError:
        seen = clipboard()
    checks.equal(f"{what}: clipboard", expected, seen)


def copy_from_window(x, program_path, checks):
    program = Program(x, program_path, {"LC_ALL": "C.UTF-8"})
    try:
        # AMax 1000, calculated by Alt+C (the focus stays in AMax); then AMax holds 5000,
        # selected, so the results no longer follow from the inputs.
        program.type("1000")
        program.keys("alt+c", "shift+Home")
        program.type("5000")
        program.keys("shift+Home")
        program.keys("ctrl+shift+c")
        expect_clipboard(checks, "Ctrl+Shift+C in EditAMax copies the four fields", ALL_1000)

        menu = program.open_menu("StaticPMul")
        mx, my, mw, mh = program.screen_rect(menu)
        # The first of two items, by the mouse.
        subprocess.run(["xdotool", "mousemove", str(mx + mw // 2), str(my + mh // 4), "click",
                        "1"], check=True)
        program.menu_gone(menu)
        expect_clipboard(checks, "StaticPMul, menu, click on Copy", "250")

        menu = program.open_menu("StaticQIdeal")
        program.keys("a")
        program.menu_gone(menu)
        expect_clipboard(checks, "StaticQIdeal, menu, a (Copy all)", ALL_1000)

        menu = program.open_menu("StaticQBest")
        program.keys("c")
        program.menu_gone(menu)
        expect_clipboard(checks, "StaticQBest, menu, c (Copy)", "7.8125")

        # The spin field's own Ctrl+C: only while EditAMax still has the focus, its text 5000
        # (not clamped to 2047, so never left) and all of it selected does this copy "5000".
        program.keys("ctrl+c")
        expect_clipboard(checks, "Ctrl+C in EditAMax after the menus: focus, text, selection kept",
                         "5000")

        # From the button (Tab leaves AMax, which is clamped then, as always).
        program.keys("Tab", "Tab", "Tab", "ctrl+shift+c")
        expect_clipboard(checks, "Ctrl+Shift+C on BtnCalc", ALL_1000)
        # Space clicks the focused button: the calculation ran with the clamped 2047.
        program.keys("space", "ctrl+shift+c")
        expect_clipboard(checks, "Ctrl+Shift+C after Space on BtnCalc (AMax left, so 2047)",
                         "PMul: 255\nPDiv: 1\nPIdeal: 15.9921875\nPBest: 15.9375\n")
    finally:
        program.close()


def copy_with_comma(x, program_path, checks):
    program = Program(x, program_path, {"LC_ALL": "de_DE.UTF-8"})
    try:
        program.type("1000")
        program.keys("alt+c", "ctrl+shift+c")
        expect_clipboard(checks, "',' locale: Ctrl+Shift+C copies the fields as shown",
                         ALL_1000_COMMA)
        menu = program.open_menu("StaticQIdeal")
        program.keys("c")
        program.menu_gone(menu)
        expect_clipboard(checks, "',' locale: StaticQIdeal, menu, c (Copy)", "7,8125")
    finally:
        program.close()


def main():
    program_path = sys.argv[1]
    for tool in ("xdotool", "xclip"):
        if shutil.which(tool) is None:
            print(f"{tool} is missing (see scripts/packages.txt)")
            return 1
    x = display.Display()
    checks = Checks()
    for case in (copy_from_window, copy_with_comma):
        try:
            case(x, program_path, checks)
        except AssertionError as error:
            checks.fail(f"{case.__name__}: {error}")
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
