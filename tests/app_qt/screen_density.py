#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""The built qx917calc on X screens of 96, 120, 144 and 192 dots per inch, started as a user
starts it: the density comes from Xft.dpi on the root window (or QT_FONT_DPI), the window is read
from the X server (its size and pixels) and from the accessibility bus (its components' places).

Checked at each density: the client size and every component's rectangle follow the stored
layout scaled by the window font's text height / 13; no two components overlap; every label's
and result field's text is drawn whole inside its component, at the font's size, before and
after a calculation with long results; on the bitmap font's densities its glyphs are crisp
(two colours, nothing smoothed). One screenshot per density goes to the output folder.

Usage (under an X server and a session bus): screen_density.py PROGRAM OUTPUT_FOLDER
"""
import os
import struct
import subprocess
import sys
import time
import zlib
from collections import Counter

import gi
from Xlib import X, Xatom, display

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
from x_program import viewable_window, wait_for  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import Checks  # noqa: E402

CAPTION = "QX917 PMul/PDiv Calculation"
STORED_CLIENT = (407, 163)
STORED_TEXT_HEIGHT = 13
WAIT_S = 30.0  # for any one state to appear

# The stored layout at 96 dpi: name, kind, (left, top, width, height), caption, named component.
COMPONENTS = [
    ("EditAMax", "spin", (56, 16, 65, 22), None, None),
    ("EditPulsdiv", "spin", (56, 48, 65, 22), None, None),
    ("EditRampdiv", "spin", (56, 80, 65, 22), None, None),
    ("StaticPMul", "result", (344, 64, 58, 17), None, None),
    ("StaticPDiv", "result", (344, 96, 58, 17), None, None),
    ("StaticQIdeal", "result", (184, 16, 105, 17), None, None),
    ("StaticQBest", "result", (184, 72, 105, 17), None, None),
    ("BtnCalc", "button", (56, 120, 113, 33), None, None),
    ("LblAMax", "label", (8, 20, 30, 13), "AMax:", "EditAMax"),
    ("LblPulsdiv", "label", (8, 52, 37, 13), "Pulsdiv:", "EditPulsdiv"),
    ("LblRampdiv", "label", (8, 84, 45, 13), "Rampdiv:", "EditRampdiv"),
    ("LblPIdeal", "label", (144, 18, 33, 13), "PIdeal:", "StaticQIdeal"),
    ("LblPBest", "label", (144, 72, 31, 13), "PBest:", "StaticQBest"),
    ("LblPMul", "label", (312, 66, 27, 13), "PMul:", "StaticPMul"),
    ("LblPDiv", "label", (312, 98, 26, 13), "PDiv:", "StaticPDiv"),
]

# name, Xft.dpi on the root window (None: none), environment, text height of the bitmap
# strike expected (None: a scalable font), client size expected.
CASES = [
    ("96dpi", 96, {}, 13, (407, 163)),
    ("120dpi", 120, {}, 16, (501, 201)),
    ("144dpi", 144, {}, 20, (626, 251)),
    ("192dpi", 192, {}, None, None),
    ("144dpi-QT_FONT_DPI", None, {"QT_FONT_DPI": "144"}, 20, (626, 251)),
    # Qt's own scaling asked for: the program still scales only once.
    ("120dpi-Qt-scaling-on", 120, {"QT_ENABLE_HIGHDPI_SCALING": "1"}, 16, (501, 201)),
    # A global factor asked of Qt counts as density: 96 * 2 draws as 192 dpi does.
    ("96dpi-QT_SCALE_FACTOR-2", 96, {"QT_SCALE_FACTOR": "2"}, None, None),
    ("96dpi-QT_SCREEN_SCALE_FACTORS-2", 96, {"QT_SCREEN_SCALE_FACTORS": "2"}, 13, (407, 163)),
]

# A scalable sans serif asked for 22 px at 192 dpi has a line of 1.1 to 1.25 times that.
SCALABLE_TEXT_HEIGHTS = range(24, 28)
START_TEXTS = {"StaticPMul": "0", "StaticPDiv": "0", "StaticQIdeal": "0", "StaticQBest": "0"}
# AMax and Rampdiv typed in and calculated: the longest PIdeal there is, and no pair found.
LONG_INPUTS = ("2047", "13")
LONG_TEXTS = {"StaticPMul": "128", "StaticPDiv": "0", "StaticQIdeal": "0.00195217132568359",
              "StaticQBest": "-1"}


def scaled(length, text_height):
    """A stored length for a font whose "0" is text_height px high, rounded half up."""
    return (length * text_height + STORED_TEXT_HEIGHT // 2) // STORED_TEXT_HEIGHT


def scaled_rect(rect, text_height):
    return tuple(scaled(v, text_height) for v in rect)


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


class Shot:
    """The window's pixels as the X server has them."""

    def __init__(self, window, width, height):
        image = window.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF)
        self.width, self.height, self.data = width, height, image.data
        self.stride = len(self.data) // height
        self.background = Counter(self.pixel(x, y) for y in range(0, height, 2)
                                  for x in range(0, width, 2)).most_common(1)[0][0]

    def pixel(self, x, y):
        at = y * self.stride + x * 4
        return self.data[at + 2], self.data[at + 1], self.data[at]

    def ink(self, rect):
        """Pixels of rect that differ from the window's background, as (x, y, colour)."""
        left, top, width, height = rect
        found = []
        for y in range(top, top + height):
            for x in range(left, left + width):
                colour = self.pixel(x, y)
                if colour != self.background:
                    found.append((x, y, colour))
        return found

    def save_png(self, path):
        rows = b"".join(b"\0" + b"".join(bytes(self.pixel(x, y)) for x in range(self.width))
                        for y in range(self.height))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(rows, 9)))
            out.write(chunk(b"IEND", b""))


class Program:
    """One run of the program under test, its X window and its accessible components."""

    def __init__(self, x, path, environment):
        self.x = x
        env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR",
                     "QT_SCREEN_SCALE_FACTORS", "QT_SCALE_FACTOR_ROUNDING_POLICY"):
            env.pop(name, None)
        # Qt serves the accessibility bus once asked; a screen reader's session asks the same way.
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env.update(environment)
        self.process = subprocess.Popen([path], env=env)
        self.window = wait_for("the program's window",
                               lambda: viewable_window(x, self.process.pid, CAPTION), WAIT_S)
        self.frame = wait_for("the window on the accessibility bus", self.find_frame, WAIT_S)

    def find_frame(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or app.get_process_id() != self.process.pid:
                continue
            for j in range(app.get_child_count()):
                frame = app.get_child_at_index(j)
                if frame.get_name() == CAPTION and frame.get_child_count() >= len(COMPONENTS):
                    return frame
        return None

    def client_size(self):
        geometry = self.window.get_geometry()
        return geometry.width, geometry.height

    def fixed_size_hints(self):
        hints = self.window.get_wm_normal_hints()
        return (hints.min_width, hints.min_height), (hints.max_width, hints.max_height)

    def components(self):
        """Each accessible component: (x, y, width, height) in the client area, and its name."""
        found = []
        for i in range(self.frame.get_child_count()):
            child = self.frame.get_child_at_index(i)
            box = child.get_extents(Atspi.CoordType.WINDOW)
            found.append(((box.x, box.y, box.width, box.height), child.get_name()))
        return found

    def keys(self, *args):
        subprocess.run(["xdotool", *args], check=True)

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def set_xft_dpi(x, dpi):
    root = x.screen().root
    atom = x.intern_atom("RESOURCE_MANAGER")
    if dpi is None:
        root.delete_property(atom)
    else:
        root.change_property(atom, Xatom.STRING, 8, f"Xft.dpi:\t{dpi}\n".encode())
    x.sync()


def place_components(check, program, text_height):
    """The component at each stored place, scaled; fails for any that is missing."""
    at = {}
    found = program.components()
    for name, kind, stored, caption, _ in COMPONENTS:
        want = scaled_rect(stored, text_height)
        match = [(rect, label) for rect, label in found if rect[:2] == want[:2]]
        if check.true(f"{name}: expected one component at {want[:2]}, found {len(match)}",
                      len(match) == 1):
            at[name] = match[0][0]
            if caption is not None:
                check.true(f"{name}: named {match[0][1]!r}, expected {caption!r}",
                           match[0][1] == caption)
    return at


def check_geometry(check, at, text_height, client):
    for name, kind, stored, _, buddy in COMPONENTS:
        if name not in at:
            continue
        rect, want = at[name], scaled_rect(stored, text_height)
        if kind in ("spin", "button"):
            check.true(f"{name}: {rect}, expected {want}", rect == want)
        elif kind == "result":
            check.true(f"{name}: {rect}, expected {want} or wider",
                       rect[3] == want[3] and rect[2] >= want[2])
        else:
            check.true(f"{name}: {rect[3]} px high, text is {text_height}", rect[3] >= text_height)
            if buddy in at:
                check.true(f"{name}: {rect} runs into {buddy} at {at[buddy]}",
                           rect[0] + rect[2] <= at[buddy][0])
        check.true(f"{name}: {rect} outside the client area {client}",
                   rect[0] + rect[2] <= client[0] and rect[1] + rect[3] <= client[1])
    names = sorted(at)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            check.true(f"{a} {at[a]} overlaps {b} {at[b]}", not overlaps(at[a], at[b]))


def column_groups(points):
    """Runs of neighbouring columns that hold any of points: one per glyph that stands apart."""
    groups = []
    for x in sorted({p[0] for p in points}):
        if groups and x == groups[-1][-1] + 1:
            groups[-1].append(x)
        else:
            groups.append([x])
    return groups


def row_runs(points):
    runs = []
    for y in sorted({p[1] for p in points}):
        if runs and y == runs[-1][-1] + 1:
            runs[-1].append(y)
        else:
            runs.append([y])
    return runs


def check_text(check, shot, at, text_height, crisp, texts, when):
    """Each label's and result's text: all of it drawn, at the font's size, inside its component.

    Painting is clipped to the component, so a cut shows as missing glyphs: a label must end in
    its colon (two dots in one narrow column), a result must show one glyph per character.
    """
    for name, kind, _, caption, _ in COMPONENTS:
        if kind not in ("label", "result") or name not in at:
            continue
        left, top, width, height = at[name]
        # A result field's text sits inside its one-pixel sunken frame.
        box = (left, top, width, height) if kind == "label" else (left + 1, top + 1, width - 2, height - 2)
        ink = shot.ink(box)
        if not check.true(f"{name} {when}: no text drawn in {box}", ink):
            continue
        # Smoothing's pale fringe joins neighbouring glyphs; the strokes themselves do not.
        strokes = [p for p in ink if sum(shot.background) - sum(p[2]) > 3 * 96]
        ys = [p[1] for p in strokes]
        # Digits and capitals stand over half the line high; text of a smaller font does not.
        ink_height = max(ys) - min(ys) + 1
        check.true(f"{name} {when}: text {ink_height} px high in a {text_height} px line",
                   ink_height * 2 > text_height)
        groups = column_groups(strokes)
        if kind == "label":
            last = set(groups[-1])
            dots = row_runs([p for p in strokes if p[0] in last])
            colon = (len(last) * 4 <= text_height and len(dots) == 2 and
                     all(len(run) * 4 <= text_height for run in dots))
            check.true(f"{name} {when}: {caption!r} does not end in its colon, cut off", colon)
        else:
            text = texts[name]
            check.true(f"{name} {when}: {len(groups)} glyphs drawn of {text!r}",
                       len(groups) == len(text))
            bottom = box[1] + box[3] - 1
            check.true(f"{name} {when}: text reaches the bottom edge y={bottom}", max(ys) < bottom)
        if crisp:
            colours = {p[2] for p in ink}
            check.true(f"{name} {when}: {len(colours)} ink colours, a bitmap font drawn "
                       "unscaled has one", len(colours) == 1)


def run_case(x, program_path, out_dir, case, check):
    """Returns the client size and the text height the case found."""
    name, dpi, environment, strike_height, expected_client = case
    check.context = name
    failed_before = len(check.failures)
    set_xft_dpi(x, dpi)
    program = Program(x, program_path, environment)
    client, text_height = (0, 0), 0
    try:
        client = program.client_size()
        if strike_height is not None:
            text_height = strike_height
            check.true(f"client area {client}, expected {expected_client}",
                       client == expected_client)
        else:
            heights = [h for h in range(1, 100)
                       if (scaled(STORED_CLIENT[0], h), scaled(STORED_CLIENT[1], h)) == client]
            text_height = heights[0] if heights else 0
            check.true(f"client area {client} scales the layout for a text height of "
                       f"{text_height or 'none'}, expected one of {list(SCALABLE_TEXT_HEIGHTS)}",
                       text_height in SCALABLE_TEXT_HEIGHTS)
        check.true(f"size hints {program.fixed_size_hints()}, expected fixed at {client}",
                   program.fixed_size_hints() == (client, client))
        if len(check.failures) > failed_before:
            return client, text_height

        at = place_components(check, program, text_height)
        check_geometry(check, at, text_height, client)
        if len(at) < len(COMPONENTS):
            return client, text_height
        crisp = strike_height is not None
        screenshot = os.path.join(out_dir, f"FormMain-{name}.png")

        def painted():
            shot = Shot(program.window, *client)
            return shot if shot.ink(at["LblAMax"]) else None

        shot = wait_for("the window painted", painted, WAIT_S)
        shot.save_png(screenshot)
        check_text(check, shot, at, text_height, crisp, START_TEXTS, "at start")

        # The longest result, typed in as a user does; the result fields widen to show it.
        before = shot.ink(at["StaticQIdeal"])
        program.keys("windowfocus", "--sync", str(program.window.id))
        program.keys("type", "--delay", "20", LONG_INPUTS[0])
        program.keys("key", "Tab", "Tab")
        program.keys("type", "--delay", "20", LONG_INPUTS[1])
        program.keys("key", "Tab", "space")
        wait_for("the results", lambda: Shot(program.window, *client).ink(at["StaticQIdeal"]) != before,
                 timeout=10)
        time.sleep(0.2)
        after = place_components(check, program, text_height)
        check_geometry(check, after, text_height, client)
        check.true(f"StaticQIdeal {after.get('StaticQIdeal')} did not widen for "
                   "0.00195217132568359",
                   after.get("StaticQIdeal", (0, 0, 0, 0))[2] > scaled(105, text_height))
        shot = Shot(program.window, *client)
        check_text(check, shot, after, text_height, crisp, LONG_TEXTS, "after calculating")
        shot.save_png(screenshot)
        return client, text_height
    except AssertionError as error:
        check.fail(str(error))
        return client, text_height
    finally:
        program.close()


def main():
    program_path, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    x = display.Display()
    # This connection stays open: the server keeps the root window's resources between runs.
    check = Checks()
    for case in CASES:
        failed_before = len(check.failures)
        client, text_height = run_case(x, program_path, out_dir, case, check)
        print(f"{case[0]}: client {client[0]} x {client[1]}, text height {text_height}, "
              f"{'ok' if len(check.failures) == failed_before else 'FAILED'}", flush=True)
    sys.exit(check.finish())


if __name__ == "__main__":
    main()
