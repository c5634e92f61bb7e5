# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""The error box of the Windows program: each arithmetic error reached by Alt+C from a field
holding an out-of-range value shows a modal box owned by the main window, with the title, the
text, a stop icon and OK; the window is disabled behind it, nothing is clamped or calculated,
and after OK the focus is back in the field with its text as typed."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import win32_session as w  # noqa: E402
from test_spin_fields import set_field  # noqa: E402

# (AMax, the field holding the value, its value, the text shown)
ERRORS = [("1000", "EditRampdiv", "16377", "Gleitkommaüberlauf."),
          ("1", "EditPulsdiv", "16384", "Gleitkommaüberlauf."),
          ("1", "EditRampdiv", "-2147483648", "Gleitkommadivision durch Null."),
          ("0", "EditRampdiv", "-2147483648", "Ungültige Gleitkommaoperation."),
          ("1", "EditPulsdiv", "54", "Ungültige Gleitkommaoperation.")]


def stop_icon_shown(session, state, timeout=5):
    """The stop icon is the red one; the other standard icons are blue or yellow. Looked at
    until it is drawn (the box may show a moment before it paints its icon)."""
    if "box.icon.screen" not in state:
        return False, "no visible icon control"
    x, y, width, height = w.rect(state["box.icon.screen"])
    deadline = time.monotonic() + timeout
    while True:
        pixels = session.pixels(x, y, width, height)
        red = sum(1 for r, g, b in pixels if r > 160 and g < 90 and b < 90)
        if red >= len(pixels) // 5 or time.monotonic() > deadline:
            return red >= len(pixels) // 5, f"{red} red pixels of {len(pixels)}"
        time.sleep(0.05)


def check_error(session, checks, amax, field, value, text):
    session.start()
    set_field(session, "EditAMax", amax)
    session.keys("alt+c")
    state = session.inspect(settle=0.3)
    before = w.results(state)
    checks.true("a calculation ran first", before != "0 0 0 0", before)
    set_field(session, field, value)
    session.keys("alt+c")
    # The box shows before it disables the window behind it and takes the focus.
    state = session.inspect(until={"box.found": "1", "box.visible": "1", "main.enabled": "0",
                                   "focus": "box:OK"}, timeout=10)
    checks.equal("box shown", "1", state.get("box.found"))
    checks.equal("box title", "Qx917calc", state.get("box.title"))
    checks.equal("box text", text, state.get("box.text"))
    checks.equal("box buttons", "OK", state.get("box.buttons"))
    shown, seen = stop_icon_shown(session, state)
    checks.true("stop icon", shown, seen)
    checks.equal("main window disabled", "0", state.get("main.enabled"))
    checks.equal("focus in the box", "box:OK", state.get("focus"))
    checks.equal("field not clamped behind the box", value, state.get(f"c.{field}.text"))
    checks.equal("results unchanged behind the box", before, w.results(state))

    # OK by real input: the box has the keyboard once it holds the X focus.
    session.focus_x_window(session.x_window_of("Qx917calc", 10))
    session.keys("Return")
    state = session.inspect(until={"box.found": "0", "focus": field}, timeout=10)
    checks.equal("box closed by Return", "0", state.get("box.found"))
    checks.equal("main window enabled", "1", state.get("main.enabled"))
    checks.equal("focus back in the field", field, state.get("focus"))
    checks.equal("field text unchanged", value, state.get(f"c.{field}.text"))
    checks.equal("results unchanged", before, w.results(state))
    # The window carries on: the field still takes keys.
    session.keys("End", "BackSpace")
    state = session.inspect(until={f"c.{field}.text": value[:-1]})
    checks.equal("field takes keys again", value[:-1], state.get(f"c.{field}.text"))
    checks.equal("exit status after Alt+F4", 0, session.close())


def main():
    args = w.arguments(__doc__)
    return w.run_cases(args, [(f"AMax {amax}, {field} {value}", check_error, amax, field, value,
                               text) for amax, field, value, text in ERRORS],
                       failure="case ran to its end")


if __name__ == "__main__":
    sys.exit(main())
