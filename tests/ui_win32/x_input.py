# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""Real X input through the XTEST extension, as xdotool sends it, but over one connection that
lasts the session: an xdotool process costs a third of a second on a busy machine (its start and
a hundred round trips to the X server), and a window test sends hundreds of inputs.

    x = XInput(":1")
    x.keys("End", "shift+Home")   # xdotool key names, modifiers joined by "+"
    x.type("1.5")
    x.mouse(10, 20, "click", "1") # xdotool's mousemove/mousedown/mouseup/click steps
"""

import time

from Xlib import X, XK, Xatom, display
from Xlib.ext import xtest

MODIFIERS = {"shift": "Shift_L", "ctrl": "Control_L", "alt": "Alt_L"}
# Between two keystrokes or clicks, as xdotool's --delay.
DELAY = 0.01


class XInput:
    def __init__(self, display_name):
        self._display = display.Display(display_name)
        if not self._display.query_extension("XTEST").present:
            raise RuntimeError(f"the X server {display_name} has no XTEST extension")
        self._buttons_down = set()

    def close(self):
        """Lets go of any button still held (a group that failed half-way), as the X server
        outlives this connection."""
        for button in self._buttons_down:
            xtest.fake_input(self._display, X.ButtonRelease, button)
        self._display.close()

    def _keycode(self, keysym, what):
        """The keycode that gives `keysym`, and whether Shift must be held for it."""
        for keycode, index in self._display.keysym_to_keycodes(keysym):
            if index in (0, 1):
                return keycode, index == 1
        raise ValueError(f"no key of the X keyboard gives {what!r}")

    def _stroke(self, keysym, what, modifiers=()):
        """Presses the modifiers and the key, then lets go of all in reverse order."""
        keycode, shifted = self._keycode(keysym, what)
        names = list(modifiers) + (["shift"] if shifted and "shift" not in modifiers else [])
        held = []
        for name in names:
            if name not in MODIFIERS:
                raise ValueError(f"unknown modifier {name!r} in {what!r}")
            held.append(self._keycode(XK.string_to_keysym(MODIFIERS[name]), name)[0])
        for code in held + [keycode]:
            xtest.fake_input(self._display, X.KeyPress, code)
        for code in [keycode] + held[::-1]:
            xtest.fake_input(self._display, X.KeyRelease, code)
        # Processed by the server before the next input or read-back.
        self._display.sync()
        time.sleep(DELAY)

    def keys(self, *names):
        """Each name a key as xdotool knows it ("Tab", "KP_Enter", "ctrl+shift+c")."""
        for name in names:
            *modifiers, key = name.split("+")
            keysym = XK.string_to_keysym(key)
            if keysym == X.NoSymbol:
                raise ValueError(f"unknown key name {key!r}")
            self._stroke(keysym, name, modifiers)

    def type(self, text):
        """Types each character on the key that gives it (printable ASCII)."""
        for char in text:
            if not " " <= char <= "~":
                raise ValueError(f"cannot type {char!r}")
            # The keysyms of printable ASCII are the characters' codes.
            self._stroke(ord(char), char)

    def mouse(self, x, y, *actions):
        """Moves the pointer to screen (x, y), then runs xdotool-like steps: "click" N,
        "mousedown" N, "mouseup" N (button N), "mousemove" X Y."""
        self._move(x, y)
        steps = list(actions)
        while steps:
            step = steps.pop(0)
            if step == "mousemove":
                self._move(int(steps.pop(0)), int(steps.pop(0)))
            elif step in ("click", "mousedown", "mouseup"):
                button = int(steps.pop(0))
                if step in ("click", "mousedown"):
                    xtest.fake_input(self._display, X.ButtonPress, button)
                    self._buttons_down.add(button)
                if step in ("click", "mouseup"):
                    xtest.fake_input(self._display, X.ButtonRelease, button)
                    self._buttons_down.discard(button)
                self._display.sync()
                time.sleep(DELAY)
            else:
                raise ValueError(f"unknown mouse step {step!r}")

    def _move(self, x, y):
        xtest.fake_input(self._display, X.MotionNotify, x=x, y=y)
        self._display.sync()

    def pixels(self, x, y, w, h):
        """The screen's RGB pixels of a rectangle, row by row."""
        image = self._display.screen().root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        bpp = len(data) // (w * h)
        return [(data[i + 2], data[i + 1], data[i]) for i in range(0, w * h * bpp, bpp)]

    def root_text(self, name):
        """The text in the root window's property `name`, None when it has none."""
        value = self._display.screen().root.get_full_property(
            self._display.intern_atom(name), X.AnyPropertyType)
        return None if value is None else bytes(value.value).decode("utf-8", errors="replace")

    def set_root_text(self, name, text):
        atom = self._display.intern_atom(name)
        self._display.screen().root.change_property(atom, Xatom.STRING, 8, text.encode("utf-8"))
        self._display.sync()

    def find_window(self, caption):
        """The first viewable X window named `caption` (WM_NAME or _NET_WM_NAME), None when
        none is."""
        utf8 = self._display.intern_atom("UTF8_STRING")
        net_name = self._display.intern_atom("_NET_WM_NAME")
        pending = [self._display.screen().root]
        while pending:
            window = pending.pop(0)
            try:
                names = set()
                name = window.get_full_property(net_name, utf8)
                if name is not None:
                    names.add(bytes(name.value).decode("utf-8", errors="replace"))
                name = window.get_wm_name()
                if name is not None:
                    names.add(name if isinstance(name, str) else
                              bytes(name).decode("latin-1"))
                if caption in names and window.get_attributes().map_state == X.IsViewable:
                    return window.id
                pending.extend(window.query_tree().children)
            except Exception:  # the window went away meanwhile
                continue
        return None

    def focus(self, window_id, timeout=10):
        """Gives the X input focus to the window and waits until it has it, as xdotool's
        windowfocus --sync."""
        window = self._display.create_resource_object("window", window_id)
        deadline = time.monotonic() + timeout
        while True:
            window.set_input_focus(X.RevertToParent, X.CurrentTime)
            self._display.sync()
            if self._display.get_input_focus().focus.id == window_id:
                return
            if time.monotonic() > deadline:
                raise RuntimeError(f"X window {window_id:#x} never took the focus")
            time.sleep(0.02)
