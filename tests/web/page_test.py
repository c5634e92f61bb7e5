#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""The built qx917calc.html in headless Chromium, opened from file:// and driven by real key and
mouse input. Groups (one browser each):
  commands       tests/data/command_paths.tsv and tests/data/spin_fields.tsv, replayed as the
                 desktop window tests replay them; the start-up state; Tab order and wrap
  boxes          the error box and the focus around it; copying through the browser's clipboard;
                 the link fragment in and out
  accessibility  names, roles and values in the browser's accessibility tree
  comma          the browser's language with a decimal comma (de-DE)
  zoom           the device pixel ratio changed while the page is open (not in the suite: the
                 DevTools emulation of the ratio sends no event after about one change in six)
usage: page_test.py PAGE GROUP DATA_DIR"""

import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from checks import Checks  # noqa: E402
from page_session import PageSession  # noqa: E402


def read_tsv(path):
    with open(path, encoding="utf-8") as f:
        lines = [line for line in f if line.strip() and not line.startswith("#")]
    return list(csv.reader(lines, delimiter="\t", quoting=csv.QUOTE_NONE))


def unquote(text):
    return "" if text == '""' else text


def commands(s, checks, data):
    s.open()
    checks.equal("start: focus", "EditAMax", s.focus())
    checks.equal("start: AMax selected", [0, 1], s.selection("EditAMax"))
    checks.equal("start: results", "0 0 0 0", s.results())
    s.click("BtnCalc")
    checks.equal("calculate at once", "128 0 0 -1", s.results())
    for path, count, amax, results, focus in read_tsv(os.path.join(data, "command_paths.tsv")):
        s.open()
        s.type("5000")
        for key in path.split():
            if key == "click":
                s.click("BtnCalc")
            else:
                s.keys(key)
        s.settle()
        checks.equal(f"path {path!r}: commands", int(count), s.commands())
        checks.equal(f"path {path!r}: AMax", amax, s.text("EditAMax"))
        checks.equal(f"path {path!r}: results", results, s.results())
        checks.equal(f"path {path!r}: focus", focus, s.focus())
        checks.equal(f"path {path!r}: no error box", False, s.js(
            "return document.getElementById('ErrorBox').open"))
    # A double click runs the command twice; a press that is released outside only moves the
    # focus (and so clamps the field).
    s.open()
    s.actions().double_click(s.element("BtnCalc")).perform()
    s.settle()
    checks.equal("double click: commands", 2, s.commands())
    s.open()
    s.type("5000")
    s.actions().click_and_hold(s.element("BtnCalc")).move_to_element(
        s.element("LblPDiv")).release().perform()
    s.settle()
    checks.equal("press, release outside: commands", 0, s.commands())
    checks.equal("press, release outside: AMax clamped", "2047", s.text("EditAMax"))
    checks.equal("press, release outside: focus", "BtnCalc", s.focus())
    # Tab order and wrap, both ways; the result fields take no focus from a click.
    s.open()
    order = []
    for _ in range(5):
        s.keys("tab")
        order.append(s.focus())
    checks.equal("Tab order", ["EditPulsdiv", "EditRampdiv", "BtnCalc", "EditAMax",
                               "EditPulsdiv"], order)
    s.keys("shift+tab")
    checks.equal("Shift+Tab", "EditAMax", s.focus())
    s.keys("shift+tab")
    checks.equal("Shift+Tab wraps", "BtnCalc", s.focus())
    s.click("StaticQIdeal")
    s.click("LblAMax")
    checks.equal("result and label clicks keep the focus", "BtnCalc", s.focus())

    # One page for all the spin-field rows: each starts from its own text, with fresh counts.
    s.open()
    for field, before, action, text, after, beeps in read_tsv(os.path.join(data, "spin_fields.tsv")):
        name = f"{field} {before!r} {action} {text!r}"
        s.js("window.qx917Beeps = 0; window.qx917Commands = 0;")
        before = unquote(before)
        # The field's text first, the caret at its end, as the other window tests set it.
        s.js("const e = document.getElementById(arguments[0]); e.focus(); e.value = arguments[1];"
             "e.dispatchEvent(new Event('input')); e.setSelectionRange(e.value.length, "
             "e.value.length);", field, before)
        if action == "type":
            s.type(text)
        elif action == "key":
            s.keys(text)
        elif action == "leave":
            s.keys("tab")
        elif action == "arrow":
            s.arrow_click(field, text)
        s.settle()
        checks.equal(f"{name}: text", unquote(after), s.text(field))
        checks.equal(f"{name}: beeps", int(beeps), s.beeps())
        checks.equal(f"{name}: no command", 0, s.commands())
    # Text that comes without a key (a virtual keyboard, an input method) is filtered alike.
    s.open()
    s.driver.execute_cdp_cmd("Input.insertText", {"text": "a"})
    s.driver.execute_cdp_cmd("Input.insertText", {"text": "12"})
    s.settle()
    checks.equal("inserted text: the letter refused, the digits taken", "12", s.text("EditAMax"))
    checks.equal("inserted text: one beep", 1, s.beeps())
    # Page keys and the wheel do not step.
    s.open()
    s.actions().scroll_to_element(s.element("EditAMax")).perform()
    s.actions().move_to_element(s.element("EditAMax")).scroll_by_amount(0, -200).perform()
    s.settle()
    checks.equal("wheel does not step", "0", s.text("EditAMax"))


def boxes(s, checks, data):
    # The error box: Alt+C with Rampdiv out of range; the focused field keeps its text.
    s.open()
    s.keys("tab")
    s.keys("tab")
    s.type("16377")
    results = s.results()
    s.keys("alt+c")
    s.settle()
    box = s.js("const b = document.getElementById('ErrorBox'); return [b.open, "
               "b.querySelector('.box-title').textContent, b.querySelector('.box-text')"
               ".textContent, document.activeElement.textContent, "
               "document.getElementById('FormMain').inert || b.matches(':modal')]")
    checks.equal("error box", [True, "qx917calc", "Gleitkommaüberlauf.", "OK", True], box)
    checks.equal("error: results untouched", results, s.results())
    s.keys("return")
    s.settle()
    checks.equal("error box closed by Enter", False, s.js(
        "return document.getElementById('ErrorBox').open"))
    checks.equal("focus back in the field", "EditRampdiv", s.focus())
    checks.equal("field kept its text (not left)", "16377", s.text("EditRampdiv"))
    checks.equal("text not selected anew", [5, 5], s.selection("EditRampdiv"))
    s.keys("tab")
    checks.equal("then left: clamped", "13", s.text("EditRampdiv"))
    # The other two errors; Escape closes the box as well. AMax is 0 unless the link sets it.
    for fragment, rampdiv, message in (("", "-2147483648", "Ungültige Gleitkommaoperation."),
                                       ("#amax=1", "-2147483648", "Gleitkommadivision durch Null."),
                                       ("", "16384", "Gleitkommaüberlauf.")):
        s.open(fragment)
        s.keys("tab")
        s.keys("tab")
        s.type(rampdiv)
        s.keys("alt+c")
        s.settle()
        text = s.js("return document.getElementById('ErrorBox').open ? document.querySelector("
                    "'#ErrorBox .box-text').textContent : null")
        checks.equal(f"Rampdiv {rampdiv} {fragment}", message, text)
        s.keys("escape")
        s.settle()
        checks.equal(f"Rampdiv {rampdiv}: Escape closes, focus back", "EditRampdiv", s.focus())

    # Copy, through the browser's clipboard: pasted back with Ctrl+V into a text area.
    s.open("#amax=1001")
    s.click("StaticQIdeal", button="right")
    s.settle()
    menu = s.js("return [...document.querySelectorAll('#CopyMenu .menu-item')].map("
                "(e) => e.textContent)")
    checks.equal("context menu", ["Copy", "Copy allCtrl+Shift+C"], menu)
    checks.equal("menu has the focus", "menuitem", s.js(
        "return document.activeElement.getAttribute('role')"))
    s.type("c")
    s.settle()
    checks.equal("focus back after the menu", "EditAMax", s.focus())
    checks.equal("Copy", "7.8203125", paste(s))
    s.open("#amax=1001")
    s.click("StaticQBest", button="right")
    s.keys("down")
    s.keys("return")
    checks.equal("Copy all", "PMul: 250\nPDiv: 2\nPIdeal: 7.8203125\nPBest: 7.8125\n", paste(s))
    s.open("#amax=1000")
    s.keys("ctrl+shift+c")
    checks.equal("Ctrl+Shift+C from a spin field", "PMul: 250\nPDiv: 2\nPIdeal: 7.8125\n"
                 "PBest: 7.8125\n", paste(s))
    checks.equal("Ctrl+Shift+C changed no field", "1000", s.text("EditAMax"))

    # The link: in, with bad values treated as typed ones; out, in step with the calculation.
    for fragment, fields, results in (
            ("#amax=1000&pulsdiv=0&rampdiv=0", "1000 0 0", "250 2 7.8125 7.8125"),
            ("#amax=5000&pulsdiv=99&rampdiv=-3", "5000 13 0", "128 0 320000 -1"),
            ("#amax=%247FF", "$7FF 0 0", "255 1 15.9921875 15.9375"),
            ("#amax=abc&pulsdiv=1.5", "abc 1.5 0", "128 0 0 -1"),
            ("#nothing", "0 0 0", "0 0 0 0")):
        s.open(fragment)
        checks.equal(f"link {fragment}: fields", fields, " ".join(
            s.text(i) for i in ("EditAMax", "EditPulsdiv", "EditRampdiv")))
        checks.equal(f"link {fragment}: results", results, s.results())
    s.open("#amax=1000")
    entries = s.js("return history.length")
    checks.equal("link out after opening", "#amax=1000&pulsdiv=0&rampdiv=0",
                 s.js("return location.hash"))
    s.keys("tab")
    s.keys("up")
    s.keys("tab")
    s.keys("tab")
    s.keys("space")
    checks.equal("link out after a calculation", "#amax=1000&pulsdiv=1&rampdiv=0",
                 s.js("return location.hash"))
    checks.equal("no history entry per calculation", entries, s.js("return history.length"))
    s.js("location.hash = '#amax=2047&pulsdiv=13&rampdiv=0'")
    s.wait_for("document.getElementById('StaticQIdeal').textContent === '131008'")
    checks.equal("a link changed in place", "128 0 131008 -1", s.results())
    checks.equal("opened from file://", "file:", s.js("return location.protocol"))


def paste(s):
    """Pastes the clipboard with real keys into a text area of the test's own, and returns it."""
    back = s.focus()
    s.js("const t = document.createElement('textarea'); t.id = 'PasteHere';"
         "document.body.appendChild(t); t.focus();")
    s.actions().key_down("\ue009").send_keys("v").key_up("\ue009").perform()
    s.settle()
    text = s.js("const t = document.getElementById('PasteHere'); const v = t.value; t.remove();"
                "return v;")
    if back:
        s.js("document.getElementById(arguments[0]).focus()", back)
    return text


def accessibility(s, checks, data):
    s.open("#amax=1000")
    nodes = s.ax_nodes()

    def find(role, name):
        for node in nodes:
            if (node.get("role", {}).get("value") == role and
                    node.get("name", {}).get("value") == name and not node.get("ignored")):
                return node
        return None

    def prop(node, key):
        for p in (node or {}).get("properties", []):
            if p["name"] == key:
                return p["value"].get("value")
        return None

    for name, maximum, value in (("AMax:", 2047, 1000), ("Pulsdiv:", 13, 0), ("Rampdiv:", 13, 0)):
        node = find("spinbutton", name)
        checks.true(f"spin button {name}", node)
        checks.equal(f"{name} range", (0, maximum), (prop(node, "valuemin"), prop(node, "valuemax")))
        checks.equal(f"{name} value", value, (node or {}).get("value", {}).get("value"))
        checks.equal(f"{name} text", str(value), prop(node, "valuetext"))
    for name, value in (("PMul:", "250"), ("PDiv:", "2"), ("PIdeal:", "7.8125"),
                        ("PBest:", "7.8125")):
        node = find("textbox", name)
        checks.true(f"result {name}", node)
        checks.equal(f"result {name} read-only", True, prop(node, "readonly"))
        checks.equal(f"result {name} value", value, (node or {}).get("value", {}).get("value"))
    button = find("button", "Calculate")
    checks.true("button Calculate", button)
    checks.equal("button access key", "Alt+C", prop(button, "keyshortcuts"))
    checks.true("the window's name", find("form", "QX917 PMul/PDiv Calculation"))
    # The value read follows typing; a text out of range is spoken as typed.
    s.keys("tab")
    s.type("7")
    s.settle()
    nodes = s.ax_nodes()
    checks.equal("value follows typing", 7, (find("spinbutton", "Pulsdiv:") or {}).get(
        "value", {}).get("value"))
    s.type("9")
    s.settle()
    nodes = s.ax_nodes()
    checks.equal("text out of range", "79", prop(find("spinbutton", "Pulsdiv:"), "valuetext"))
    s.open()
    s.keys("tab")
    s.keys("tab")
    s.type("16377")
    s.keys("alt+c")
    s.settle()
    nodes = s.ax_nodes()
    dialog = find("alertdialog", "qx917calc")
    checks.true("error box is an alert dialog", dialog)
    checks.equal("error box description", "Gleitkommaüberlauf.",
                 (dialog or {}).get("description", {}).get("value"))
    checks.equal("error box is modal", True, prop(dialog, "modal"))


def zoom(s, checks, data):
    """Zooming changes the device pixel ratio: the window is laid out again for the font at the
    new size (whose "0" is 25 device pixels high at ratio 2 here, as in the Qt window at 192
    dpi), and back."""
    s.open("#amax=1000")
    for width, ratio, client in ((810, 2, [783, 313]), (820, 1, [407, 163])):
        s.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": 500, "deviceScaleFactor": ratio, "mobile": False})
        s.wait_for(f"window.devicePixelRatio === {ratio}")
        try:
            s.wait_for("document.getElementById('FormMain').getBoundingClientRect().width * "
                       f"devicePixelRatio === {client[0]}", timeout=5)
        except TimeoutError:
            pass  # the check below says what it is
        checks.equal(f"zoomed to ratio {ratio}: client area in device pixels", client, s.js(
            "const r = document.getElementById('FormMain').getBoundingClientRect();"
            "return [r.width * devicePixelRatio, r.height * devicePixelRatio];"))
    checks.equal("zoomed: results kept", "250 2 7.8125 7.8125", s.results())


def comma(s, checks, data):
    """The browser's first language writes decimal commas: the texts and the typed-key filter
    follow it, as the desktop window follows the regional settings."""
    s.open("#amax=1001")
    checks.equal("language", "de-DE", s.js("return navigator.languages[0]"))
    checks.equal("results with a comma", "250 2 7,8203125 7,8125", s.results())
    s.keys("ctrl+shift+c")
    checks.equal("copied with a comma", "PMul: 250\nPDiv: 2\nPIdeal: 7,8203125\nPBest: 7,8125\n",
                 paste(s))
    s.keys("tab")
    s.type("1,5.")
    s.settle()
    checks.equal("the comma typed, the point refused", "1,5", s.text("EditPulsdiv"))
    checks.equal("one beep", 1, s.beeps())


GROUPS = {"commands": commands, "boxes": boxes, "accessibility": accessibility, "comma": comma,
          "zoom": zoom}


def main():
    if len(sys.argv) != 4 or sys.argv[2] not in GROUPS:
        print(__doc__, file=sys.stderr)
        return 2
    page, group, data = sys.argv[1:]
    checks = Checks(group)
    session = PageSession(os.path.abspath(page), lang="de-DE" if group == "comma" else None)
    try:
        GROUPS[group](session, checks, data)
    finally:
        session.close()
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
