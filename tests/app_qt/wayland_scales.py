#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""The built qx917calc on a real Wayland compositor at output scales 1, 2 and 3, against the same
program on X at 96, 192 and 288 dpi.

For each scale one headless Weston (pixman renderer) is started with a plain background; the
program is started as on a Wayland desktop (WAYLAND_DISPLAY set, QT_QPA_PLATFORM unset, DISPLAY
set too: Qt picks Wayland itself) and Weston's own screenshot is taken. The client area, found
inside Qt's window decoration, must be pixel for pixel the window on X at 96 * scale dpi
(Xft.dpi), with both windows inactive. Then both calculate AMax 2047, Rampdiv 13, whose PIdeal is
the longest result text, through the accessibility bus (as a screen reader would: there is no
key injection on Wayland), and are compared again. Screenshots and cut-outs go to the output
folder, and difference images where they differ.

Usage (under an X server and a session bus): wayland_scales.py PROGRAM OUTPUT_FOLDER
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from collections import Counter

import gi
from PIL import Image as Pil
from PIL import ImageChops
from Xlib import X, Xatom, display

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
from x_program import viewable_window, wait_for  # noqa: E402

CAPTION = "QX917 PMul/PDiv Calculation"
SCALES = (1, 2, 3)
WAIT_S = 20.0  # for any one state to appear
BACKGROUND = (0x20, 0xA0, 0x40)  # Weston's desktop behind the window, in no colour of ours
INPUTS = {"AMax:": "2047", "Rampdiv:": "13"}
RESULTS = {"PMul:": "128", "PDiv:": "0", "PIdeal:": "0.00195217132568359", "PBest:": "-1"}
WESTON_INI = f"""[core]
idle-time=0

[shell]
background-color=0xff{BACKGROUND[0]:02x}{BACKGROUND[1]:02x}{BACKGROUND[2]:02x}
panel-position=none
locking=false
animation=none
startup-animation=none
"""


class Failure(Exception):
    pass


def program_environment():
    env = dict(os.environ)
    for name in ("QT_QPA_PLATFORM", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR",
                 "QT_SCREEN_SCALE_FACTORS", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    # Qt serves the accessibility bus once asked; a screen reader's session asks the same way.
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    return env


class Image:
    """An RGB picture, read from a file (or cut from another) in this process: a converter's
    process per picture took a third of the run."""

    def __init__(self, path, picture=None):
        if picture is None:
            with Pil.open(path) as read:
                picture = read.convert("RGB")
        self.path, self.picture = path, picture
        self.width, self.height = picture.size
        self.rgb = picture.tobytes()

    def row(self, y, left=0, width=None):
        width = self.width - left if width is None else width
        start = (y * self.width + left) * 3
        return self.rgb[start:start + width * 3]

    def pixel(self, x, y):
        return tuple(self.row(y, x, 1))

    def box_unlike(self, colour):
        """The bounding box (left, top, width, height) of the pixels not of `colour`; None when
        there are none."""
        plain = Pil.new("RGB", self.picture.size, colour)
        box = ImageChops.difference(self.picture, plain).getbbox()
        if box is None:
            return None
        left, top, right, bottom = box
        return left, top, right - left, bottom - top

    def cut(self, box, path):
        """The part (left, top, width, height) of the picture, saved to path."""
        left, top, width, height = box
        part = self.picture.crop((left, top, left + width, top + height))
        part.save(path)
        return Image(path, part)


def find_client(shot, window, reference):
    """Where reference's picture lies in window (a box of shot): the origin most of its rows
    are found at, so that a client area with some differing pixels is still found."""
    left, top, width, height = window
    votes = Counter()
    for y in range(0, reference.height, 3):
        wanted = reference.row(y)
        for sy in range(top, top + height - reference.height + y + 1):
            if sy - y < top:
                continue
            line = shot.row(sy, left, width)
            at = line.find(wanted)
            while at != -1:
                if at % 3 == 0:
                    votes[(left + at // 3, sy - y)] += 1
                at = line.find(wanted, at + 1)
    if not votes:
        raise Failure(f"no row of the X picture {reference.path} in the window at {window}")
    return votes.most_common(1)[0][0]


def compare(client, reference, diff):
    """ImageMagick's count of differing pixels (compare -metric AE), and the first of them; 0
    without asking it when the two are the same pixel for pixel."""
    if client.picture.size == reference.picture.size and client.rgb == reference.rgb:
        return 0, []
    result = subprocess.run(["compare", "-metric", "AE", client.path, reference.path, diff],
                            capture_output=True, text=True)
    if result.returncode not in (0, 1):
        raise Failure(f"compare failed: {result.stderr.strip()}")
    differing = int(float(result.stderr.split()[0]))
    named = []
    for y in range(reference.height):
        if len(named) >= 10:
            break
        if client.row(y) == reference.row(y):
            continue
        for x in range(reference.width):
            if client.pixel(x, y) != reference.pixel(x, y) and len(named) < 10:
                named.append(f"({x},{y}) {client.pixel(x, y)} for {reference.pixel(x, y)}")
    return differing, named


class Accessible:
    """The program's window as a screen reader finds it on the session's accessibility bus."""

    def __init__(self, pid):
        self.pid = pid
        self.frame = wait_for("the window on the accessibility bus", self.find_frame, WAIT_S)

    def find_frame(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or app.get_process_id() != self.pid:
                continue
            for j in range(app.get_child_count()):
                frame = app.get_child_at_index(j)
                if frame.get_name() == CAPTION and frame.get_child_count() > 0:
                    return frame
        return None

    def named(self, name, role):
        for i in range(self.frame.get_child_count()):
            child = self.frame.get_child_at_index(i)
            if child.get_name() == name and child.get_role_name() == role:
                return child
        raise Failure(f"no {role} named {name!r} on the accessibility bus")

    def results(self):
        found = {}
        for name in RESULTS:
            text = self.named(name, "text").get_text_iface()
            found[name] = text.get_text(0, text.get_character_count())
        return found

    def calculate(self):
        """Types the inputs and presses the button as a screen reader does; waits for the
        results."""
        for name, value in INPUTS.items():
            self.named(name, "spin button").get_editable_text_iface().set_text_contents(value)
        button = self.named("Calculate", "push button").get_action_iface()
        actions = [button.get_action_name(i) for i in range(button.get_n_actions())]
        if "Press" not in actions:
            raise Failure(f"the button offers {actions}, no Press")
        button.do_action(actions.index("Press"))
        wait_for(f"the results {RESULTS}", lambda: self.results() == RESULTS, WAIT_S)


def wait_stable(take, what, ready=lambda picture: True):
    """Takes pictures until two in a row are the same and ready; returns the last."""
    deadline = time.monotonic() + WAIT_S
    previous = None
    while True:
        picture = take()
        if previous is not None and picture.rgb == previous.rgb and ready(picture):
            return picture
        if time.monotonic() > deadline:
            raise Failure(f"{what} did not settle in {WAIT_S} s")
        previous = picture
        time.sleep(0.2)


def stop(process):
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class XReference:
    """The program on the X server at 96 * scale dpi, unfocused."""

    def __init__(self, x, program, scale, out_dir):
        self.x, self.scale, self.out_dir = x, scale, out_dir
        root = x.screen().root
        root.change_property(x.intern_atom("RESOURCE_MANAGER"), Xatom.STRING, 8,
                             f"Xft.dpi:\t{96 * scale}\n".encode())
        x.sync()
        self.process = subprocess.Popen([program], env=program_environment())
        self.window = wait_for("the window on X",
                               lambda: viewable_window(x, self.process.pid, CAPTION), WAIT_S)
        self.bus = Accessible(self.process.pid)
        # As inactive as the window on a compositor without a keyboard.
        x.set_input_focus(X.NONE, X.RevertToNone, X.CurrentTime)
        x.sync()

    def picture(self, stage):
        path = os.path.join(self.out_dir, f"x-{96 * self.scale}dpi-{stage}.png")

        def take():
            # The X server's pixels of a 24-bit window come as B, G, R and a pad byte.
            size = self.window.get_geometry()
            pixels = self.window.get_image(0, 0, size.width, size.height, X.ZPixmap, 0xFFFFFFFF)
            return Image(path, Pil.frombytes("RGB", (size.width, size.height), pixels.data, "raw",
                                             "BGRX"))

        picture = wait_stable(take, f"the X window at {96 * self.scale} dpi")
        picture.picture.save(path)
        return picture

    def close(self):
        stop(self.process)


class Weston:
    """A headless Weston at one output scale, and the program on it."""

    def __init__(self, scale, work, out_dir):
        self.scale, self.out_dir = scale, out_dir
        self.runtime = os.path.join(work, f"runtime-{scale}")
        os.mkdir(self.runtime, 0o700)
        config = os.path.join(work, "weston.ini")
        with open(config, "w") as out:
            out.write(WESTON_INI)
        self.log = open(os.path.join(out_dir, f"weston-scale{scale}.log"), "w")
        # Room for the window in logical pixels at any of the scales, and not much more to shoot.
        self.weston = subprocess.Popen(
            ["weston", f"--config={config}", "--backend=headless-backend.so", "--use-pixman",
             f"--scale={scale}", "--width=560", "--height=320", "--socket=wayland-qx917",
             "--idle-time=0", "--debug", "--shell=desktop-shell.so"],
            env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime), stdout=self.log,
            stderr=subprocess.STDOUT)
        self.program = None
        self.bus = None

    def start(self, program):
        socket = os.path.join(self.runtime, "wayland-qx917")
        wait_for("Weston's socket", lambda: os.path.exists(socket) or self.weston.poll() is not None,
                 WAIT_S)
        if self.weston.poll() is not None:
            raise Failure(f"weston ended with status {self.weston.returncode}, see {self.log.name}")
        env = program_environment()
        env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY="wayland-qx917")
        self.program = subprocess.Popen([program], env=env)
        self.bus = Accessible(self.program.pid)

    def picture(self, stage):
        shots = os.path.join(self.out_dir, f"shots-{self.scale}")
        os.makedirs(shots, exist_ok=True)
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY="wayland-qx917")
        path = os.path.join(self.out_dir, f"wayland-scale{self.scale}-{stage}.png")

        def take():
            for old in os.listdir(shots):
                os.remove(os.path.join(shots, old))
            subprocess.run(["weston-screenshooter"], cwd=shots, env=env, check=True, timeout=WAIT_S)
            taken = os.listdir(shots)
            if len(taken) != 1:
                raise Failure(f"weston-screenshooter wrote {taken}")
            shutil.move(os.path.join(shots, taken[0]), path)
            return Image(path)

        return wait_stable(take, f"Weston's output at scale {self.scale}",
                           lambda shot: shot.box_unlike(BACKGROUND) is not None)

    def close(self):
        stop(self.program)
        stop(self.weston)
        self.log.close()


def compare_stage(out_dir, scale, stage, shot, reference):
    window = shot.box_unlike(BACKGROUND)
    if window is None:
        raise Failure(f"scale {scale} {stage}: no window on Weston's output")
    left, top = find_client(shot, window, reference)
    client = shot.cut((left, top, reference.width, reference.height),
                      os.path.join(out_dir, f"client-scale{scale}-{stage}.png"))
    differing, named = compare(client, reference,
                               os.path.join(out_dir, f"diff-scale{scale}-{stage}.png"))
    print(f"scale {scale}, {stage}: window {window[2]} x {window[3]} at {window[0]},{window[1]}, "
          f"client area at {left},{top}; against X at {96 * scale} dpi "
          f"({reference.width} x {reference.height}): compare -metric AE = {differing}",
          flush=True)
    if differing:
        return [f"scale {scale} {stage}: {differing} pixels differ from X at {96 * scale} dpi, "
                f"first {'; '.join(named)}"]
    return []


def run_scale(x, program, scale, work, out_dir):
    # Weston starts while the X picture is taken.
    weston = Weston(scale, work, out_dir)
    try:
        reference = XReference(x, program, scale, out_dir)
        try:
            x_start = reference.picture("start")
            reference.bus.calculate()
            x_results = reference.picture("results")
        finally:
            reference.close()
        weston.start(program)
        failures = compare_stage(out_dir, scale, "start", weston.picture("start"), x_start)
        weston.bus.calculate()
        failures += compare_stage(out_dir, scale, "results", weston.picture("results"), x_results)
        return failures
    finally:
        weston.close()


def main():
    program, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(f"stopped by signal {signal.SIGTERM}"))
    # This connection stays open: the server keeps the root window's resources between runs.
    x = display.Display()
    failures = []
    with tempfile.TemporaryDirectory() as work:
        for scale in SCALES:
            try:
                failures += run_scale(x, program, scale, work, out_dir)
            except (Failure, AssertionError) as error:
                failures.append(f"scale {scale}: {error}")
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
