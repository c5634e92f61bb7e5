# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""Copying results out of the Windows program with real X input, the clipboard read back through
the clipboard API (qx917_inspect read-clipboard): a result field's context menu ("&Copy",
"Copy &all", chosen by mouse and by access key) and Ctrl+Shift+C from a spin field and from the
button. After each copy the focus, the focused field's text (5000, outside its range, so it was
not left) and selection, and the results are as before; the spin field's own Ctrl+C still copies
its selection. Then with ',' as the decimal separator: the results are copied as the window
shows them."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import win32_session as w  # noqa: E402

ALL_1000 = "PMul: 250\r\nPDiv: 2\r\nPIdeal: 7.8125\r\nPBest: 7.8125\r\n"
RESULTS_1000 = "250 2 7.8125 7.8125"


def read_clipboard(session, expected, timeout=5):
    """The clipboard's text once it is `expected`, or what it holds after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        state = w.parse(session.inspector("read-clipboard"))
        text = state.get("clipboard") if state.get("clipboard.text") == "1" else None
        if text == expected or time.monotonic() > deadline:
            return text
        time.sleep(0.1)


def check_copy(session, checks, what, expected, unchanged):
    """The clipboard holds `expected`; focus, field texts, selection and results as `unchanged`."""
    seen = read_clipboard(session, expected)
    if checks.equal(f"{what}: clipboard", expected, seen):
        print(f"ok   {what}: clipboard {seen!r}", flush=True)
    state = session.inspect(until={"menumode": "0", "menu.found": "0"})
    for key, value in unchanged.items():
        checks.equal(f"{what}: {key}", value, state.get(key))
    checks.equal(f"{what}: menu closed", "0", state.get("menumode"))
    checks.equal(f"{what}: no error box", "0", state.get("box.found"))
    return state


def open_menu(session, checks, state, field):
    """Right-clicks `field`; returns the state with the menu shown."""
    x, y, width, height = w.rect(state[f"c.{field}.screen"])
    session.mouse(x + width // 2, y + height // 2, "click", "3")
    state = session.inspect(until={"menu.found": "1", "menumode": "1"})
    checks.equal(f"menu of {field} shows", "1", state.get("menu.found"))
    return state


def copy_from_window(session, checks):
    session.start()
    session.type("1000")
    session.keys("alt+c")
    session.inspect(until={"c.StaticPMul.text": "250"})
    # AMax now holds 5000, all of it selected: the results no longer follow from the inputs.
    session.keys("shift+Home")
    session.type("5000")
    session.keys("shift+Home")
    unchanged = {"focus": "EditAMax", "c.EditAMax.text": "5000", "c.EditAMax.sel": "0,4",
                 "c.EditPulsdiv.text": "0", "c.EditRampdiv.text": "0"}
    state = session.inspect(until=unchanged)

    def results_unchanged(state):
        checks.equal("results unchanged", RESULTS_1000, w.results(state))

    session.keys("ctrl+shift+c")
    results_unchanged(check_copy(session, checks, "Ctrl+Shift+C in EditAMax", ALL_1000, unchanged))

    # The first of the two items, by the mouse.
    menu = open_menu(session, checks, state, "StaticPMul")
    mx, my, mw, mh = w.rect(menu["menu.screen"])
    session.mouse(mx + mw // 2, my + mh // 4, "click", "1")
    results_unchanged(check_copy(session, checks, "StaticPMul, menu, click on Copy", "250",
                                 unchanged))

    open_menu(session, checks, state, "StaticQIdeal")
    session.keys("a")
    results_unchanged(check_copy(session, checks, "StaticQIdeal, menu, a (Copy all)", ALL_1000,
                                 unchanged))

    open_menu(session, checks, state, "StaticQBest")
    session.keys("c")
    results_unchanged(check_copy(session, checks, "StaticQBest, menu, c (Copy)", "7.8125",
                                 unchanged))

    # Escape closes the menu; nothing is copied.
    open_menu(session, checks, state, "StaticPDiv")
    session.keys("Escape")
    check_copy(session, checks, "StaticPDiv, menu, Escape", "7.8125", unchanged)

    # The spin field's own Ctrl+C copies its selection.
    session.keys("ctrl+c")
    check_copy(session, checks, "Ctrl+C in EditAMax", "5000", unchanged)

    # From the button: Tab leaves AMax, which is clamped then, as always.
    session.keys("Tab", "Tab", "Tab", "ctrl+shift+c")
    on_button = {"focus": "BtnCalc", "c.EditAMax.text": "2047"}
    session.inspect(until=on_button)
    results_unchanged(check_copy(session, checks, "Ctrl+Shift+C on BtnCalc", ALL_1000, on_button))

    checks.equal("exit status after Alt+F4", 0, session.close())


def copy_with_comma(session, checks):
    """A program started with ',' as the user's decimal separator (Wine 8 caches the user's
    locale values per process, so it cannot change while the program runs)."""
    session.inspector("decimal", ",")
    try:
        session.start()
        session.type("1000")
        session.keys("alt+c")
        state = session.inspect(until={"c.StaticQIdeal.text": "7,8125"})
        shown = {"focus": "EditAMax", "c.EditAMax.text": "1000"}
        session.keys("ctrl+shift+c")
        check_copy(session, checks, "',' separator: Ctrl+Shift+C",
                   "PMul: 250\r\nPDiv: 2\r\nPIdeal: 7,8125\r\nPBest: 7,8125\r\n", shown)
        open_menu(session, checks, state, "StaticQIdeal")
        session.keys("c")
        check_copy(session, checks, "',' separator: StaticQIdeal, menu, c (Copy)", "7,8125",
                   shown)
        checks.equal("exit status after Alt+F4", 0, session.close())
    finally:
        session.inspector("decimal", ".")


def main():
    args = w.arguments(__doc__)
    return w.run_cases(args, [(group.__name__, group)
                              for group in (copy_from_window, copy_with_comma)])


if __name__ == "__main__":
    sys.exit(main())
