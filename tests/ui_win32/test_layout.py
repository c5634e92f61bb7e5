# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""The Windows program's main window as built: caption, frame, client size, the fifteen
components with their classes, texts and rectangles from the stored layout, and the arrow
buttons, at 96 dots per inch and at 144 (a scaled layout). Then the window moved between
monitors: started at 96, it is sent what Windows sends a per-monitor aware window moved onto a
144-dpi monitor (WM_GETDPISCALEDSIZE, then WM_DPICHANGED) and must then be the window started at
144 (the prefix's LogPixels): the same client size and component rectangles, the same pixels
in its client area, results included (Wine keeps font handles to their process: the glyphs show
the font), and a tool tip of the same size. Sent back to 96, it must be the 96-dpi window
again."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import win32_session as w  # noqa: E402

# The window classes the contract gives each kind of component.
CLASSES = {"Edit": "Edit", "Static": "Static", "Btn": "Button", "Lbl": "Static"}
# With "MS Sans Serif" from fonts-wine: the height of "0" at 144 and at 96 dots per inch (144
# first: the window moved there from 96 is compared with it).
DENSITIES = [(144, 20), (96, 13)]
# What a layout is made of, as the inspector reports it.
LAYOUT_SUFFIXES = (".rect", ".arrows.rect", ".client", ".text")


# The component each label names (its buddy in the stored layout).
BUDDIES = {"LblAMax": "EditAMax", "LblPulsdiv": "EditPulsdiv", "LblRampdiv": "EditRampdiv",
           "LblPIdeal": "StaticQIdeal", "LblPBest": "StaticQBest", "LblPMul": "StaticPMul",
           "LblPDiv": "StaticPDiv"}


def check_label_rect(checks, name, expected, state):
    """At another text height than the stored one, a label sits at its scaled place and height; it
    may be wider than its scaled width when its caption needs it (a label never cuts its caption),
    but never reaches the field it names."""
    seen = state.get(f"c.{name}.rect")
    if not checks.true(f"{name} rect read", seen is not None, "no rectangle"):
        return
    left, top, width, height = w.rect(seen)
    e_left, e_top, e_width, e_height = w.rect(expected[f"c.{name}.rect"])
    checks.equal(f"{name} place and height", (e_left, e_top, e_height), (left, top, height))
    checks.true(f"{name} width", width >= e_width,
                f"expected at least {e_width}, saw {width}")
    buddy_left = w.rect(expected[f"c.{BUDDIES[name]}.rect"])[0]
    checks.true(f"{name} ends before {BUDDIES[name]}", left + width <= buddy_left,
                f"right edge {left + width}, field at {buddy_left}")


def kind_of(name):
    return next(kind for prefix, kind in CLASSES.items() if name.startswith(prefix))


def check_window(session, checks, text_height, then=None):
    """The window as built; `then(session)` runs before it is closed."""
    expected = session.layout(text_height)
    session.start()
    state = session.inspect()
    checks.equal("caption", expected["caption"], state.get("main.caption"))
    checks.equal("client size", expected["client"], state.get("main.client"))
    for flag, value in (("sysmenu", "1"), ("minimizebox", "0"), ("maximizebox", "0"),
                        ("thickframe", "0"), ("contexthelp", "0"), ("dlgmodalframe", "1"),
                        ("iconic", "0"), ("zoomed", "0"), ("enabled", "1")):
        checks.equal(f"main window {flag}", value, state.get(f"main.{flag}"))
    checks.equal("owner window class", "TApplication", state.get("owner.class"))
    names = [key[2:-5] for key in expected if key.startswith("c.") and key.endswith(".rect")]
    checks.equal("components", 15, len(names))
    for name in names:
        key = f"c.{name}"
        checks.equal(f"{name} exists", "1", state.get(f"{key}.found"))
        checks.equal(f"{name} class", kind_of(name), state.get(f"{key}.class"))
        if name.startswith("Lbl") and text_height != 13:
            check_label_rect(checks, name, expected, state)
        else:
            checks.equal(f"{name} rect", expected[f"{key}.rect"], state.get(f"{key}.rect"))
        checks.equal(f"{name} text", expected[f"{key}.text"], state.get(f"{key}.text"))
        checks.equal(f"{name} visible", "1", state.get(f"{key}.visible"))
        checks.equal(f"{name} enabled", "1", state.get(f"{key}.enabled"))
        checks.equal(f"{name} tab stop", expected[f"{key}.tabstop"], state.get(f"{key}.tabstop"))
        if name.startswith("Static"):
            checks.equal(f"{name} sunken", "1", state.get(f"{key}.sunken"))
        if name.startswith("Edit"):
            checks.equal(f"{name} arrow buttons", "1", state.get(f"{key}.arrows.found"))
            _, _, client_width, client_height = w.rect(state[f"{key}.client"])
            width = int(expected[f"{key}.arrows.width"])
            checks.equal(f"{name} arrow buttons' place",
                         f"{client_width - width},0,{width},{client_height}",
                         state.get(f"{key}.arrows.rect"))
    if then is not None:
        then(session)
    checks.equal("exit status after Alt+F4", 0, session.close())


def check_cut_result(session, checks):
    """A text wider than even the free space: the field takes all of it and offers the whole
    text as a tool tip; a text that fits there has no tool tip and a short one gives the stored
    width back (texts set from outside by WM_SETTEXT, as the field fits any text it is given)."""
    state = session.start()
    client_width = int(state["main.client"].split("x")[0])
    left, _, width, _ = w.rect(state["c.StaticQIdeal.rect"])
    free = client_width - 2 - left
    cases = [("0123456789" * 6, free, "1"), ("0.00195217132568359", None, "0"),
             ("7.8125", width, "0")]
    for text, expected_width, tip in cases:
        checks.context = f"StaticQIdeal holding {text!r}"
        session.inspector("settext", "StaticQIdeal", text)
        state = session.inspect(until={"c.StaticQIdeal.text": text}, settle=0.2)
        shown = w.rect(state["c.StaticQIdeal.rect"])[2]
        if expected_width is None:
            checks.true("widened, within the free space", width < shown <= free, shown)
        else:
            checks.equal("width", expected_width, shown)
        x, y, field_width, field_height = w.rect(state["c.StaticQIdeal.screen"])
        session.mouse(x + 10, y + field_height // 2)
        session.mouse(x + 12, y + field_height // 2)
        state = session.inspect(until={"tooltip.visible": tip}, settle=1.0, timeout=3)
        checks.equal("tool tip shown", tip, state.get("tooltip.visible"))
        session.mouse(x + field_width // 2, y + 120)
    checks.equal("exit status after Alt+F4", 0, session.close())


def layout_of(state):
    return {key: value for key, value in state.items()
            if key == "main.client" or (key.startswith("c.") and key.endswith(LAYOUT_SUFFIXES))}


def calculated(session):
    """The window after a click on Calculate (the focus on the button, no caret blinking), the
    pointer away from it: its state and the pixels of its client area."""
    state = session.inspect()
    session.click_component(state, "BtnCalc")
    session.mouse(1020, 760)
    return shot(session, session.inspect(until={"c.StaticQBest.text": "-1"}, settle=0.3))


def shot(session, state):
    x, y = w.rect(state["main.client.screen"])
    width, height = (int(v) for v in state["main.client"].split("x"))
    return state, session.pixels(x, y, width, height)


def compare(checks, expected, seen):
    (expected_state, expected_pixels), (seen_state, seen_pixels) = expected, seen
    expected_layout, seen_layout = layout_of(expected_state), layout_of(seen_state)
    for key in sorted(expected_layout.keys() | seen_layout.keys()):
        checks.equal(key, expected_layout.get(key), seen_layout.get(key))
    if len(expected_pixels) == len(seen_pixels):
        differing = sum(1 for a, b in zip(expected_pixels, seen_pixels) if a != b)
        checks.equal("client pixels that differ", 0, differing)
        print(f"[{checks.context}] client {seen_state['main.client']}: {differing} of "
              f"{len(seen_pixels)} pixels differ", flush=True)


def tool_tip_size(session):
    """The size of the tool tip of PIdeal holding a text cut even at the free width; the field
    gets its result back afterwards."""
    shown = session.inspect()["c.StaticQIdeal.text"]
    session.inspector("settext", "StaticQIdeal", "0123456789" * 6)
    state = session.inspect(until={"c.StaticQIdeal.text": "0123456789" * 6})
    x, y, _, height = w.rect(state["c.StaticQIdeal.screen"])
    session.mouse(x + 10, y + height // 2)
    session.mouse(x + 12, y + height // 2)
    state = session.inspect(until={"tooltip.visible": "1"}, timeout=3)
    session.mouse(1020, 760)
    session.inspector("settext", "StaticQIdeal", shown)
    session.inspect(until={"c.StaticQIdeal.text": shown, "tooltip.visible": "0"}, timeout=3)
    return w.rect(state["tooltip.screen"])[2:] if "tooltip.screen" in state else None


def move_between_monitors(session, checks, started):
    started[96] = calculated(session)
    for dpi in (144, 96):
        checks.context = f"started at 96 dpi, moved to {dpi}"
        session.inspector("dpi", str(dpi))
        compare(checks, started[dpi], shot(session, session.inspect(settle=0.3)))
        if dpi == 144:
            checks.equal("tool tip size", started["tool tip"], tool_tip_size(session))
    checks.context = "96 dpi"


def after_window_checks(session, checks, density, started):
    """The window started at 144 after a calculation is the picture the one started at 96 must
    match once moved there."""
    if density == 144:
        started[144] = calculated(session)
        started["tool tip"] = tool_tip_size(session)
        print(f"tool tip at 144 dpi: {started['tool tip']}", flush=True)
    elif 144 in started:
        move_between_monitors(session, checks, started)


def main():
    args = w.arguments(__doc__)
    checks = w.Checks()
    started = {}
    for density, text_height in DENSITIES:
        checks.context = f"{density} dpi"
        session = w.Session(args, log_pixels=density)
        try:
            check_window(session, checks, text_height,
                         lambda s, d=density: after_window_checks(s, checks, d, started))
            if density == 96:
                check_cut_result(session, checks)
        except Exception as error:
            checks.true("ran to its end", False, session.describe_failure(error))
        finally:
            session.end()
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
