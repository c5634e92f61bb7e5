# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""Start-up failure of the Windows program: a window that cannot be created (injected by
qx917calc_failing.exe, the program with one window creation failing on demand) ends in the
standard error box with no owner and no window of ours left behind, and exit status 1 after OK,
without a crash."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import win32_session as w  # noqa: E402

# (window that fails, the box's text): the application window, the main window itself, its
# first component (LblAMax, the first Static), the second spin field's arrow buttons (our own
# class, inside a subclassed EDIT) and the last component, BtnCalc.
CASES = [("TApplication", "the application window cannot be created."),
         ("TFormMain", "the main window cannot be created."),
         ("Static:1", "a control of the window cannot be created."),
         ("TSpinButtons:2", "the arrow buttons cannot be created."),
         ("Button", "a control of the window cannot be created.")]


def check_failure(session, checks, failing, window, text):
    exe = os.path.join(session.work, "QX917CALC.EXE")
    with open(failing, "rb") as source, open(exe, "wb") as target:
        target.write(source.read())
    program = subprocess.Popen(session._wine_run(exe, raw=True),
                               env=dict(session.env, QX917_FAIL_WINDOW=window),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        state = session.inspect(until={"box.found": "1", "box.visible": "1"}, timeout=30)
        checks.equal("error box shown", "1", state.get("box.found"))
        checks.equal("box text", text, state.get("box.text"))
        checks.equal("box title", "Qx917calc", state.get("box.title"))
        checks.equal("box buttons", "OK", state.get("box.buttons"))
        checks.equal("no main window left", "0", state.get("main.found"))
        checks.equal("no application window left", "0", state.get("app.found"))
        # Still up a while later: no quit message of a destroyed window ended it.
        state = session.inspect(settle=0.5)
        checks.equal("box stays up", "1", state.get("box.found"))
        session.inspector("press-ok")
        status = program.wait(timeout=30)
        checks.equal("exit status", 1, status)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def main():
    parser = w.argument_parser(__doc__)
    parser.add_argument("--failing-program", required=True)
    args = parser.parse_args()
    return w.run_cases(args, [(f"{window} fails", check_failure, args.failing_program, window,
                               text) for window, text in CASES],
                       failure="case ran to its end")


if __name__ == "__main__":
    sys.exit(main())
