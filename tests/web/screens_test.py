#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""The page against the Qt window, component by component: the page in headless Chromium at
device pixel ratio 1 and 2, the Qt program (of the native reference build) on an X screen of 96
and 192 dots per inch, read from the accessibility bus. Each component's rectangle, in device
pixels, measured from the page's own layout, must be the Qt window's: the same stored layout
scaled by the same rule. Screenshots of both go to the output folder, with the rectangles.

Usage (under an X server and a session bus): screens_test.py PAGE QX917CALC OUTPUT_FOLDER"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "app_qt"))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from checks import Checks  # noqa: E402
from page_session import PageSession  # noqa: E402
import screen_density as qt  # noqa: E402

# Long results and no pair, as the Qt density test shows them.
FRAGMENT = "#amax=2047&pulsdiv=0&rampdiv=13"


def page_rects(page, ratio, out_dir):
    """Each component's rectangle in device pixels from the page drawn at `ratio`."""
    session = PageSession(page, scale=ratio)
    try:
        session.open(FRAGMENT)
        rects = session.js("""
            const ratio = window.devicePixelRatio;
            const client = document.getElementById("FormMain").getBoundingClientRect();
            const out = {clientArea: [client.width * ratio, client.height * ratio],
                         textHeight: Number(document.getElementById("FormMain").dataset.textHeight)};
            for (const c of document.querySelectorAll("#FormMain > .component")) {
              const id = c.id || c.querySelector("input").id;
              const r = c.getBoundingClientRect();
              out[id] = [(r.left - client.left) * ratio, (r.top - client.top) * ratio,
                         r.width * ratio, r.height * ratio];
            }
            return out;""")
        session.driver.find_element("id", "FormMain").screenshot(
            os.path.join(out_dir, f"page-ratio{ratio}.png"))
        return rects
    finally:
        session.close()


def qt_rects(x, program, dpi, out_dir):
    """Each component's rectangle in the Qt window on a screen of `dpi`, by its stored place."""
    qt.set_xft_dpi(x, dpi)
    window = qt.Program(x, program, {})
    try:
        client = window.client_size()
        heights = [h for h in range(1, 100)
                   if (qt.scaled(qt.STORED_CLIENT[0], h), qt.scaled(qt.STORED_CLIENT[1], h)) == client]
        text_height = heights[0] if heights else 0
        window.keys("type", "--delay", "20", "2047")
        window.keys("key", "Tab", "Tab")
        window.keys("type", "--delay", "20", "13")
        window.keys("key", "alt+c")
        qt.time.sleep(0.5)
        found = window.components()
        rects = {"clientArea": list(client), "textHeight": text_height}
        for name, _, stored, _, _ in qt.COMPONENTS:
            want = qt.scaled_rect(stored, text_height)
            match = [rect for rect, _ in found if rect[:2] == want[:2]]
            rects[name] = list(match[0]) if len(match) == 1 else None
        qt.Shot(window.window, *client).save_png(os.path.join(out_dir, f"qt-{dpi}dpi.png"))
        return rects
    finally:
        window.close()


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    page, program, out_dir = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3]
    os.makedirs(out_dir, exist_ok=True)
    x = qt.display.Display()
    checks = Checks("screens")
    report = {}
    for ratio, dpi in ((1, 96), (2, 192)):
        ours, theirs = page_rects(page, ratio, out_dir), qt_rects(x, program, dpi, out_dir)
        report[f"ratio {ratio} / {dpi} dpi"] = {"page": ours, "qt": theirs}
        # The page scales its CSS layout by its font's text height; the browser by the ratio.
        checks.equal(f"ratio {ratio}: client area", theirs["clientArea"], ours["clientArea"])
        for name, kind, stored, _, _ in qt.COMPONENTS:
            a, b = ours.get(name), theirs.get(name)
            if kind in ("label", "result"):
                # A label's width follows its font's caption, a result's its text (both at least
                # the stored width); the place and the height are the layout's.
                a = a and [a[0], a[1], a[3]]
                b = b and [b[0], b[1], b[3]]
            checks.equal(f"ratio {ratio} / {dpi} dpi: {name}", b, a)
    with open(os.path.join(out_dir, "rectangles.json"), "w", encoding="utf-8") as out:
        json.dump(report, out, indent=1)
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
