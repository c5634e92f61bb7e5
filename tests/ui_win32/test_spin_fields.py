# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""The spin fields and the command on the Windows program, with real X input: start-up state,
the documented edge cases, the shared table of typing, keys, leaving and arrow clicks
(tests/data/spin_fields.tsv), select-on-entry, pasting, held arrow buttons, and a comma as the
decimal separator."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import win32_session as w  # noqa: E402

FIELDS = ("EditAMax", "EditPulsdiv", "EditRampdiv")
TAB_ORDER = FIELDS + ("BtnCalc",)


def after_tab(focus):
    """Where Tab takes the focus from `focus`."""
    return TAB_ORDER[(TAB_ORDER.index(focus) + 1) % len(TAB_ORDER)]


def focus_field(session, name):
    """Tabs round to `name`, so that its whole text is selected, as on every entry."""
    state = session.inspect()
    if state.get("focus") == name:
        # Already inside: the selection may be anything; leave and come back round.
        session.keys("Tab")
        state = session.inspect(until={"focus": after_tab(name)})
    for _ in range(len(TAB_ORDER)):
        focus = state.get("focus")
        if focus == name:
            return state
        if focus not in TAB_ORDER:
            break
        session.keys("Tab")
        # Each Tab waits for the focus to move on, not for it to reach `name`.
        state = session.inspect(until={"focus": after_tab(focus)})
    raise RuntimeError(f"Tab never reached {name}; focus is {state.get('focus')}")


def set_field(session, name, text):
    """Enters the field (its text selected) and replaces the text: typed when the filter lets
    every character through, else pasted."""
    focus_field(session, name)
    if text == "":
        session.keys("BackSpace")
    elif all(c in "0123456789+-." for c in text):
        session.type(text)
    else:
        session.inspector("clipboard", text)
        session.keys("ctrl+v")
    return session.inspect(until={f"c.{name}.text": text})


def replace_text(session, name, text, focus):
    """Like set_field, but when the field has the focus already its text is selected by keys
    instead of a round of Tabs (the entry's own selection is checked elsewhere)."""
    if focus != name:
        return set_field(session, name, text)
    session.keys("End", "shift+Home")
    if text == "":
        session.keys("BackSpace")
    elif all(c in "0123456789+-." for c in text):
        session.type(text)
    else:
        session.inspector("clipboard", text)
        session.keys("ctrl+v")
    return session.inspect(until={f"c.{name}.text": text})


def whole(text):
    return f"0,{len(text.encode('utf-16-le')) // 2}"


def check_start_and_calculate(session, checks):
    checks.context = "start"
    state = session.inspect()
    for name in FIELDS:
        checks.equal(f"{name} text", "0", state.get(f"c.{name}.text"))
    checks.equal("results", "0 0 0 0", w.results(state))
    checks.equal("focus", "EditAMax", state.get("focus"))
    checks.equal("EditAMax selection", "0,1", state.get("c.EditAMax.sel"))
    session.keys("alt+c")
    state = session.inspect(until={"c.StaticQBest.text": "-1"})
    checks.equal("results of Calculate at once", "128 0 0 -1", w.results(state))

    checks.context = "AMax 1000"
    set_field(session, "EditAMax", "1000")
    session.keys("alt+c")
    state = session.inspect(until={"c.StaticPMul.text": "250"})
    checks.equal("results", "250 2 7.8125 7.8125", w.results(state))
    checks.equal("focus stays", "EditAMax", state.get("focus"))
    checks.equal("text stays", "1000", state.get("c.EditAMax.text"))


def check_empty_field(session, checks):
    checks.context = "emptied AMax"
    state = set_field(session, "EditAMax", "")
    checks.equal("text", "", state.get("c.EditAMax.text"))
    session.keys("alt+c")
    state = session.inspect(until={"c.StaticPMul.text": "128"})
    checks.equal("results (reads as 0)", "128 0 0 -1", w.results(state))
    session.keys("Tab")
    state = session.inspect(until={"focus": "EditPulsdiv"}, settle=0.2)
    checks.equal("text after leaving", "", state.get("c.EditAMax.text"))


def check_press_on_button_released_outside(session, checks):
    """The press on the button moves the focus, and so clamps the field, even when the release
    happens off the button and the command does not run."""
    checks.context = "button pressed, released outside"
    state = set_field(session, "EditAMax", "5000")
    x, y, width, height = w.rect(state["c.BtnCalc.screen"])
    session.mouse(x + width // 2, y + height // 2, "mousedown", "1", "mousemove",
                  str(x + width + 60), str(y + height // 2), "mouseup", "1")
    state = session.inspect(until={"c.EditAMax.text": "2047", "focus": "BtnCalc"}, settle=0.3)
    checks.equal("focus", "BtnCalc", state.get("focus"))
    checks.equal("field clamped", "2047", state.get("c.EditAMax.text"))
    checks.equal("no command ran", "0 0 0 0", w.results(state))


# The table's key names as xdotool key names.
TABLE_KEYS = {"up": "Up", "down": "Down", "page_up": "Prior", "page_down": "Next",
              "return": "Return", "kp_enter": "KP_Enter", "backspace": "BackSpace"}


def read_table(path):
    def text_of(cell):
        return "" if cell == '""' else cell

    return [(field, text_of(before), action, text, text_of(after), int(beeps))
            for field, before, action, text, after, beeps in w.read_table(path)]


def check_table(session, checks):
    """Replays tests/data/spin_fields.tsv: no row runs the command, so the results of a first
    calculation stay."""
    checks.context = "Calculate before the table"
    set_field(session, "EditAMax", "1000")
    session.keys("alt+c")
    state = session.inspect(until={"c.StaticPMul.text": "250"})
    for field, before, action, text, after, beeps in read_table(
            os.path.join(session.args.data, "spin_fields.tsv")):
        checks.context = f"{field} {before!r}: {action} {text!r}"
        state = replace_text(session, field, before, state.get("focus"))
        session.keys("End")
        count = session.bells.count()
        if action == "type":
            session.type(text)
        elif action == "key":
            session.keys(TABLE_KEYS[text])
        elif action == "leave":
            session.keys("Tab")
        elif action == "arrow":
            x, y = arrow_point(state, field, text)
            session.mouse(x, y, "click", "1")
        else:
            raise RuntimeError(f"unknown action {action}")
        state = session.inspect(until={f"c.{field}.text": after}, settle=0.3, timeout=2)
        checks.equal("text", after, state.get(f"c.{field}.text"))
        checks.equal("beeps", beeps, session.bells.since(count, beeps))
        checks.equal("results untouched", "250 2 7.8125 7.8125", w.results(state))
        if action == "leave":
            checks.true("focus left the field", state.get("focus") != field, state.get("focus"))
        else:
            checks.equal("focus stays", field, state.get("focus"))


def check_unreadable_text(session, checks):
    checks.context = "field holding 1.5"
    set_field(session, "EditAMax", "1.5")
    session.keys("alt+c")
    state = session.inspect(until={"c.StaticPMul.text": "128"})
    checks.equal("results (reads as 0)", "128 0 0 -1", w.results(state))


def check_paste(session, checks):
    checks.context = "pasted $7FF"
    session.inspector("clipboard", "$7FF")
    focus_field(session, "EditAMax")
    session.keys("ctrl+v")
    state = session.inspect(until={"c.EditAMax.text": "$7FF"})
    checks.equal("text after paste", "$7FF", state.get("c.EditAMax.text"))
    session.keys("alt+c")
    state = session.inspect(until={"c.StaticPMul.text": "255"})
    checks.equal("results (2047)", "255 1 15.9921875 15.9375", w.results(state))
    session.keys("Tab")
    state = session.inspect(until={"focus": "EditPulsdiv"}, settle=0.2)
    checks.equal("text after leaving", "$7FF", state.get("c.EditAMax.text"))


def check_select_on_entry(session, checks):
    checks.context = "select on entry"
    set_field(session, "EditPulsdiv", "12")
    set_field(session, "EditAMax", "1234")
    session.keys("Tab")
    state = session.inspect(until={"focus": "EditPulsdiv"})
    checks.equal("Tab in selects all", "0,2", state.get("c.EditPulsdiv.sel"))
    session.keys("shift+Tab")
    state = session.inspect(until={"focus": "EditAMax"})
    checks.equal("Shift+Tab in selects all", "0,4", state.get("c.EditAMax.sel"))
    # A click on the text of another field puts the caret there, selecting nothing.
    session.keys("Tab")
    state = session.inspect(until={"focus": "EditPulsdiv"})
    x, y, width, height = w.rect(state["c.EditAMax.screen"])
    session.mouse(x + 6, y + height // 2, "click", "1")
    state = session.inspect(until={"focus": "EditAMax"})
    start, end = state.get("c.EditAMax.sel", "?,?").split(",")
    checks.true("click on text leaves a caret", start == end, state.get("c.EditAMax.sel"))
    checks.equal("click on text enters the field", "EditAMax", state.get("focus"))


def arrow_point(state, name, arrow):
    x, y, width, height = w.rect(state[f"c.{name}.arrows.screen"])
    return x + width // 2, y + (height // 4 if arrow == "up" else 3 * height // 4)


def check_arrow_buttons(session, checks):
    checks.context = "arrow button pressed, pointer moved off"
    set_field(session, "EditPulsdiv", "5")
    state = set_field(session, "EditAMax", "100")
    x, y = arrow_point(state, "EditPulsdiv", "up")
    # One call, so that the pointer is off the arrow long before the 400 ms: the
    # held arrow then never steps, and what the press alone did can be read at leisure.
    session.mouse(x, y, "mousedown", "1", "mousemove", str(x - 40), str(y))
    state = session.inspect(until={"focus": "EditPulsdiv"}, settle=0.5)
    checks.equal("press moves the focus into the field", "EditPulsdiv", state.get("focus"))
    checks.equal("press selects the whole text", "0,1", state.get("c.EditPulsdiv.sel"))
    checks.equal("press alone does not step", "5", state.get("c.EditPulsdiv.text"))
    session.mouse(x - 40, y, "mouseup", "1")
    state = session.inspect(settle=0.3)
    checks.equal("release off the arrow does not step", "5", state.get("c.EditPulsdiv.text"))

    checks.context = "arrow button click"
    session.mouse(x, y, "click", "1")
    state = session.inspect(until={"c.EditPulsdiv.text": "6"}, settle=0.2)
    checks.equal("a click steps up once", "6", state.get("c.EditPulsdiv.text"))
    checks.equal("arrow buttons never take the focus", "EditPulsdiv", state.get("focus"))
    x, y = arrow_point(state, "EditPulsdiv", "down")
    session.mouse(x, y, "click", "1")
    state = session.inspect(until={"c.EditPulsdiv.text": "5"}, settle=0.2)
    checks.equal("a click on the lower half steps down once", "5",
                 state.get("c.EditPulsdiv.text"))
    x, y = arrow_point(state, "EditPulsdiv", "up")
    for _ in range(10):
        session.mouse(x, y, "click", "1")
    state = session.inspect(until={"c.EditPulsdiv.text": "13"}, settle=0.3)
    checks.equal("clicks stop at MaxValue", "13", state.get("c.EditPulsdiv.text"))

    checks.context = "arrow button held"
    state = set_field(session, "EditAMax", "100")
    x, y = arrow_point(state, "EditAMax", "up")
    session.mouse(x, y, "mousedown", "1")
    time.sleep(1.0)
    session.mouse(x, y, "mouseup", "1")
    state = session.inspect(settle=0.3)
    # Held 1 s: ticks at 0.4 s and then every 0.1 s, and one more on release, 8 in all; the
    # times are those of a loaded machine, so only the order of magnitude is checked.
    steps = int(state.get("c.EditAMax.text", "0")) - 100
    checks.true("held arrow repeats (5..11 steps in 1 s)", 5 <= steps <= 11, steps)


def check_comma_separator(session, checks):
    """A program started with "," as the user's decimal separator. (A change announced while
    it runs cannot be shown under Wine 8, whose kernelbase caches the user's locale values
    per process.)"""
    checks.context = "comma as the decimal separator"
    session.kill_program()
    session.inspector("decimal", ",")
    try:
        session.start()
        set_field(session, "EditAMax", "1000")
        session.keys("alt+c")
        state = session.inspect(until={"c.StaticQIdeal.text": "7,8125"})
        checks.equal("results with comma", "250 2 7,8125 7,8125", w.results(state))
        for key, after, beeps in (("comma", "1,", 0), ("period", "1", 1)):
            set_field(session, "EditPulsdiv", "1")
            session.keys("End")
            before = session.bells.count()
            session.keys(key)
            state = session.inspect(until={"c.EditPulsdiv.text": after}, settle=0.3)
            checks.equal(f"text after {key}", after, state.get("c.EditPulsdiv.text"))
            checks.equal(f"beeps for {key}", beeps, session.bells.since(before, beeps))
        checks.context = "field holding 1,5 with comma"
        set_field(session, "EditAMax", "1,5")
        session.keys("alt+c")
        state = session.inspect(until={"c.StaticPMul.text": "128"})
        checks.equal("results (reads as 0)", "128 0 0 -1", w.results(state))
    finally:
        session.inspector("decimal", ".")


GROUPS = [check_start_and_calculate, check_empty_field, check_table, check_unreadable_text,
          check_press_on_button_released_outside, check_paste, check_select_on_entry,
          check_arrow_buttons, check_comma_separator]


def in_fresh_window(session, checks, group):
    # A fresh window per group: a failure in one leaves nothing behind for the next.
    session.start()
    group(session, checks)
    checks.equal("exit status after Alt+F4", 0, session.close())


def main():
    parser = w.argument_parser(__doc__)
    # The table is the longest group: ctest runs it as an entry of its own, beside the others.
    parser.add_argument("--groups", choices=("all", "table", "others"), default="all")
    args = parser.parse_args()
    groups = {"all": GROUPS, "table": [check_table],
              "others": [group for group in GROUPS if group is not check_table]}[args.groups]
    return w.run_cases(args, [(group.__name__, in_fresh_window, group) for group in groups],
                       failure="group ran to its end")


if __name__ == "__main__":
    sys.exit(main())
