# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""One Windows program under Wine on its own Xvfb, driven by real X input (XTEST, x_input.py)
and read back with qx917_inspect. Used by the window test groups of this folder."""

import contextlib
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import Checks  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x_input import XInput  # noqa: E402

CAPTION = "QX917 PMul/PDiv Calculation"
# A property of the root window of an Xvfb started here: the Wine prefix whose groups use it.
X_OWNER = "QX917_WINE_PREFIX"


class BellCounter:
    """Counts X bells (core Bell and XkbBell requests of any client) through the RECORD
    extension: Wine's MessageBeep rings the X bell."""

    def __init__(self, display_name):
        from Xlib import display
        from Xlib.ext import record

        self._record = record
        self._control = display.Display(display_name)
        self._data = display.Display(display_name)
        ranges = [self._range(core=(104, 104))]
        xkb = self._control.query_extension("XKEYBOARD")
        if xkb is not None and xkb.present:
            ranges.append(self._range(ext=(xkb.major_opcode, xkb.major_opcode, 3, 3)))
        self._xkb = xkb.major_opcode if xkb is not None and xkb.present else None
        self._context = self._control.record_create_context(0, [record.AllClients], ranges)
        self._control.sync()
        self._count = 0
        self._lock = threading.Lock()
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    @staticmethod
    def _range(core=(0, 0), ext=(0, 0, 0, 0)):
        return {"core_requests": core, "core_replies": (0, 0), "ext_requests": ext,
                "ext_replies": (0, 0, 0, 0), "delivered_events": (0, 0),
                "device_events": (0, 0), "errors": (0, 0), "client_started": False,
                "client_died": False}

    def _run(self):
        try:
            self._data.record_enable_context(self._context, self._on_data)
        except Exception:  # the display went away at the end of the session
            pass

    def _on_data(self, reply):
        if reply.category != self._record.FromClient:
            return
        data = bytes(reply.data)
        while len(data) >= 4:
            opcode = data[0]
            length = int.from_bytes(data[2:4], sys.byteorder) * 4
            if opcode == 104 or (opcode == self._xkb and data[1] == 3):
                with self._lock:
                    self._count += 1
            if length == 0:
                break
            data = data[length:]

    def count(self):
        with self._lock:
            return self._count

    def since(self, before, expected, timeout=2):
        """The bells rung since the count was `before`, once `expected` of them have (or the
        timeout has passed): a bell may ring a moment after the window shows the key's effect."""
        deadline = time.monotonic() + timeout
        while self.count() - before < expected and time.monotonic() < deadline:
            time.sleep(0.02)
        return self.count() - before


class Session:
    """An Xvfb + a Wine prefix of our own + the program, for one group of checks. The groups of
    one prefix share its Xvfb and Wine server one after the other: starting a server with its
    desktop process costs several seconds, and its settings are set anew for each group."""

    def __init__(self, args, log_pixels=96, themed=False):
        self.args = args
        self.work = tempfile.mkdtemp(prefix="qx917-win32-")
        self.program = None
        self.x_window = None
        self._inspector = None
        self.input = None
        self._broken = False
        new_x = self._find_or_start_x()
        self.env = dict(os.environ, DISPLAY=self.display)
        try:
            # The pointer off the spot where the window will be, as on a fresh X server.
            self.input.mouse(1020, 760)
            self._prepare_prefix(log_pixels, themed, new_x)
            self.bells = BellCounter(self.display)
        except BaseException:
            self._broken = True
            self.end()
            raise

    # --- X server and Wine prefix -------------------------------------------------------------

    def _x_file(self):
        """Names the display of the prefix's Xvfb, left running for the next group."""
        return self.args.prefix + ".xvfb"

    def _find_or_start_x(self):
        """Connects to the prefix's Xvfb, started when none runs; returns whether it is new."""
        owner = os.path.abspath(self.args.prefix)
        with contextlib.suppress(FileNotFoundError):
            with open(self._x_file(), encoding="utf-8") as recorded:
                display = recorded.read().strip()
            # Refused when it has ended; another X server's when the number has gone to one
            # since.
            with contextlib.suppress(Exception):
                self.input = XInput(display)
                if self.input.root_text(X_OWNER) == owner:
                    self.display = display
                    return False
                self.input.close()
                self.input = None
        self.display = self._start_x()
        self.input = XInput(self.display)
        self.input.set_root_text(X_OWNER, owner)
        with open(self._x_file(), "w", encoding="utf-8") as recorded:
            recorded.write(self.display + "\n")
        return True

    @staticmethod
    def _start_x():
        """An Xvfb that ends half a minute after its last client has left (the program, this
        driver, the Wine server's desktop process), when no next group has come meanwhile;
        returns its display."""
        read_end, write_end = os.pipe()
        subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten",
             "tcp", "-terminate", "30"], pass_fds=(write_end,), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read_end)
        return ":" + number.decode().strip()

    def _wine_run(self, *command, raw=False):
        prefix = [self.args.wine_run, "--arch", self.args.arch, "--prefix", self.args.prefix]
        if raw:
            prefix.append("--raw")
        return prefix + ["--"] + list(command)

    def _server(self, *options):
        server = "/usr/lib/wine/wineserver64"
        if not os.path.exists(server):
            server = "/usr/lib/wine/wineserver32"
        subprocess.run([server] + list(options), env=dict(self.env, WINEPREFIX=self.args.prefix),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)

    def _prepare_prefix(self, log_pixels, themed, new_x):
        if new_x:
            # A server of an earlier Xvfb may still know its display, whose number this one can
            # have again; a fresh one for this display (see wine-run.sh).
            self._server("-k")
        subprocess.run([self.args.wine_run, "--arch", self.args.arch, "--prefix", self.args.prefix,
                        "--prepare"], env=self.env, check=True, stdout=subprocess.DEVNULL)
        # The same settings before every group: density, the decimal separator that a locale
        # test may have changed, and the visual style: Wine's own "Light" when themed, else the
        # classic look. Written only when the last group left others: each write costs a
        # restart of the server, which reads the density when it starts.
        settings = (f"LogPixels={log_pixels} ThemeActive={1 if themed else 0} sDecimal=.")
        self._settings = settings
        if self._settings_in_prefix() == settings:
            return
        reg = os.path.join(self.work, "settings.reg")
        with open(reg, "w", encoding="utf-16") as out:
            out.write("Windows Registry Editor Version 5.00\r\n\r\n"
                      "[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"
                      f"\"LogPixels\"=dword:{log_pixels:08x}\r\n\r\n"
                      "[HKEY_CURRENT_USER\\Control Panel\\International]\r\n"
                      "\"sDecimal\"=\".\"\r\n\r\n"
                      "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                      "ThemeManager]\r\n"
                      f"\"ThemeActive\"=\"{1 if themed else 0}\"\r\n"
                      "\"DllName\"=\"C:\\\\windows\\\\resources\\\\themes\\\\light\\\\"
                      "light.msstyles\"\r\n"
                      "\"ColorName\"=\"Blue\"\r\n"
                      "\"SizeName\"=\"NormalSize\"\r\n\r\n")
        subprocess.run(self._wine_run("regedit", "/S", reg), env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The server saves the registry when it is stopped; the density counts from the next
        # start.
        self._server("-k")
        self._record_settings()

    def _settings_file(self):
        """Says which settings the prefix's registry holds; gone when they may differ."""
        return os.path.join(self.args.prefix, ".qx917-session-settings")

    def _record_settings(self):
        with open(self._settings_file(), "w", encoding="utf-8") as out:
            out.write(self._settings)

    def _settings_in_prefix(self):
        try:
            with open(self._settings_file(), encoding="utf-8") as settings:
                return settings.read()
        except FileNotFoundError:
            return None

    # --- the program --------------------------------------------------------------------------

    def start(self, name="QX917CALC.EXE", timeout=30):
        """Starts the program under `name`, waits for its window and gives it the X focus."""
        exe = os.path.join(self.work, name)
        shutil.copyfile(self.args.program, exe)
        self.program = subprocess.Popen(self._wine_run(exe, raw=True), env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The caption too: a program still busy starting (under qemu) leaves the texts unread.
        state = self.inspect(until={"main.visible": "1", "c.EditAMax.found": "1",
                                    "main.caption": CAPTION}, timeout=timeout)
        if state.get("main.visible") != "1":
            raise RuntimeError(f"no visible main window within {timeout} s: {state}")
        self.x_window = self.x_window_of(CAPTION, timeout)
        self.focus_x_window(self.x_window)
        return state

    def x_window_of(self, caption, timeout):
        """The viewable X window titled `caption`, once there is one."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.input.find_window(caption)
            if found is not None:
                return found
            time.sleep(0.05)
        raise RuntimeError(f"no X window titled {caption!r}")

    def focus_x_window(self, window):
        self.input.focus(window)

    def close(self, timeout=30):
        """Alt+F4 on the main window; returns the exit status (None when it did not end)."""
        if self.program is None:
            return None
        self.keys("alt+F4")
        try:
            status = self.program.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.program.kill()
            self.program.wait()
            status = None
        self.program = None
        return status

    def describe_failure(self, error):
        """The error, and whether the program was still running, for a failed group."""
        self._broken = True
        text = repr(error)
        if self.program is not None and self.program.poll() is not None:
            text += f"; the program had ended with status {self.program.returncode}"
        return text

    def kill_program(self):
        if self.program is not None:
            self.program.kill()
            self.program.wait()
            self.program = None

    def end(self):
        """Ends the program and the inspector; the X and the Wine server stay for the next
        group, unless a case broke off: then the server and every Wine process of the prefix
        go too, so that the next group or a re-run starts a fresh Wine session (a wineboot that
        qemu left hanging makes every later program of the prefix wait for good)."""
        self.kill_program()
        self._stop_inspector()
        if self._broken:
            self._server("-k")
        if self.input is not None:
            self.input.close()
        shutil.rmtree(self.work, ignore_errors=True)

    # --- reading back -------------------------------------------------------------------------

    def inspector(self, *arguments, timeout=60):
        """Runs one qx917_inspect command in the session's inspector, started on first use
        (`qx917_inspect serve`: one Wine process for the session, not one per command);
        returns its output."""
        if any("\t" in a or "\n" in a for a in arguments):
            raise ValueError(f"qx917_inspect arguments hold a tab or a line break: {arguments}")
        if arguments[0] == "decimal":
            # The registry holds another separator from now on, until it is set back to "." or
            # the next group resets it.
            with contextlib.suppress(FileNotFoundError):
                os.remove(self._settings_file())
        if self._inspector is None:
            # Its errors into a file: Wine's helper processes (explorer, services) may inherit
            # the standard handles and would hold a pipe open.
            self._inspector_errors = open(os.path.join(self.work, "inspector.err"), "w+b")
            self._inspector = subprocess.Popen(
                self._wine_run(self.args.inspector, "serve", raw=True), env=self.env,
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._inspector_errors)
            self._inspector_output = b""
        self._inspector.stdin.write(("\t".join(arguments) + "\n").encode())
        self._inspector.stdin.flush()
        deadline = time.monotonic() + timeout
        while True:
            end = re.search(rb"(^|\n)#end (-?[0-9]+)\n", self._inspector_output)
            if end:
                break
            left = deadline - time.monotonic()
            ready, _, _ = select.select([self._inspector.stdout], [], [], max(left, 0))
            chunk = os.read(self._inspector.stdout.fileno(), 65536) if ready else b""
            if not chunk:
                self._stop_inspector()
                raise RuntimeError(f"qx917_inspect {' '.join(arguments)}: "
                                   + ("no answer" if ready else f"no answer in {timeout} s"))
            self._inspector_output += chunk
        output = self._inspector_output[:end.start() + len(end.group(1))]
        self._inspector_output = self._inspector_output[end.end():]
        status = int(end.group(2))
        if status not in (0, 1):
            self._inspector_errors.seek(0)
            errors = self._inspector_errors.read().decode(errors="replace")
            raise RuntimeError(f"qx917_inspect {' '.join(arguments)} failed ({status}): {errors}")
        if arguments == ("decimal", "."):
            self._record_settings()
        return output

    def _stop_inspector(self):
        if self._inspector is None:
            return
        self._inspector.stdin.close()
        try:
            self._inspector.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._inspector.kill()
            self._inspector.wait()
        self._inspector.stdout.close()
        self._inspector_errors.close()
        self._inspector = None

    def inspect(self, until=None, timeout=5, settle=0):
        """The window's state as a dict. `until` (key -> value) polls until all hold or the
        timeout passes; `settle` (seconds) waits first, for checks that nothing happens."""
        arguments = ["state", "--timeout", str(int(timeout * 1000))]
        for key, value in (until or {}).items():
            arguments += ["--until", f"{key}={value}"]
        if settle:
            arguments += ["--settle", str(int(settle * 1000))]
        return parse(self.inspector(*arguments, timeout=timeout + settle + 60))

    def layout(self, text_height):
        return parse(self.inspector("layout", str(text_height)))

    # --- real X input -------------------------------------------------------------------------

    def keys(self, *names):
        self.input.keys(*names)

    def type(self, text):
        self.input.type(text)

    def mouse(self, x, y, *actions):
        """Moves the pointer to screen (x, y), then runs xdotool-like steps, e.g. "click", "1"."""
        self.input.mouse(x, y, *actions)

    def click_component(self, state, name, dx=None, dy=None):
        x, y, w, h = rect(state[f"c.{name}.screen"])
        self.mouse(x + (w // 2 if dx is None else dx), y + (h // 2 if dy is None else dy),
                   "click", "1")

    def pixels(self, x, y, w, h):
        """The screen's RGB pixels of a rectangle, row by row."""
        return self.input.pixels(x, y, w, h)


def parse(output):
    state = {}
    for line in output.decode("utf-8", errors="replace").splitlines():
        line = line.rstrip("\r")
        key, sep, value = line.partition("=")
        if sep:
            state[key] = unescape(value)
    return state


def unescape(value):
    out = []
    chars = iter(value)
    for c in chars:
        if c == "\\":
            following = next(chars, "")
            out.append({"n": "\n", "r": "\r"}.get(following, following))
        else:
            out.append(c)
    return "".join(out)


def rect(text):
    return tuple(int(part) for part in text.split(","))


def results(state):
    return " ".join(state.get(f"c.{name}.text", "?") for name in
                    ("StaticPMul", "StaticPDiv", "StaticQIdeal", "StaticQBest"))


def read_table(path):
    """The rows of a tab-separated table of tests/data, each a list of its fields; blank lines
    and "#" comments are left out. Raises RuntimeError when the table holds no row."""
    rows = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                rows.append(line.split("\t"))
    if not rows:
        raise RuntimeError(f"no rows in {path}")
    return rows


def run_cases(args, cases, failure="ran to its end"):
    """Runs each case, (context, function, arguments...), as function(session, checks,
    *arguments) on one Session, with checks.context set to the context. A case that raises
    fails as `failure`, its program is killed and the next case runs: one broken case hides
    none of the others. Returns the exit status of the whole run."""
    checks = Checks()
    session = Session(args)
    try:
        for context, function, *arguments in cases:
            checks.context = context
            try:
                function(session, checks, *arguments)
            except Exception as error:
                checks.true(failure, False, session.describe_failure(error))
                session.kill_program()
    finally:
        session.end()
    return checks.finish()


def argument_parser(description):
    """The options every window test takes; a test adds its own before parse_args()."""
    import argparse

    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--program", required=True, help="qx917calc.exe")
    parser.add_argument("--inspector", required=True, help="qx917_inspect.exe of the same build")
    parser.add_argument("--wine-run", required=True, help="scripts/wine-run.sh")
    parser.add_argument("--arch", required=True, choices=("win32", "win64"))
    parser.add_argument("--prefix", required=True, help="a Wine prefix for these tests alone")
    parser.add_argument("--data", help="tests/data")
    return parser


def arguments(description):
    return argument_parser(description).parse_args()
