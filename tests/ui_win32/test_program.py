# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""The Windows program as a whole: the application title from the file name it runs under, and
a smoke run (start, a calculation, an error box, Alt+F4, exit status 0). --smoke-only suits the
32-bit build, whose processes start slowly under emulation."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import win32_session as w  # noqa: E402

# (file name, application title)
TITLES = [("QX917CALC.EXE", "Qx917calc"), ("qx917calc.exe", "qx917calc"),
          ("MyTool.Test.EXE", "Mytool")]


def check_title(session, checks, name, title):
    state = session.start(name=name)
    checks.equal("application window caption", title, state.get("owner.caption"))
    checks.equal("application window class", "TApplication", state.get("owner.class"))
    checks.equal("exit status after Alt+F4", 0, session.close())


def smoke(session, checks, timeout):
    state = session.start(timeout=timeout)
    checks.equal("focus at start", "EditAMax", state.get("focus"))
    checks.equal("caption", "QX917 PMul/PDiv Calculation", state.get("main.caption"))
    # 407 x 163 only when "0" is 13 px high: MS Sans Serif's raster font at 96 dpi.
    checks.equal("client size", "407x163", state.get("main.client"))
    session.type("1000")
    session.keys("alt+c")
    state = session.inspect(until={"c.StaticPMul.text": "250"}, timeout=timeout)
    checks.equal("results for AMax 1000", "250 2 7.8125 7.8125", w.results(state))
    session.keys("Tab", "Tab")
    session.type("16377")
    session.keys("alt+c")
    state = session.inspect(until={"box.found": "1"}, timeout=timeout)
    checks.equal("error box text", "Gleitkommaüberlauf.", state.get("box.text"))
    checks.equal("error box title", "Qx917calc", state.get("box.title"))
    session.inspector("press-ok")
    state = session.inspect(until={"box.found": "0", "focus": "EditRampdiv"}, timeout=timeout)
    checks.equal("box closed", "0", state.get("box.found"))
    checks.equal("focus back", "EditRampdiv", state.get("focus"))
    checks.equal("results kept", "250 2 7.8125 7.8125", w.results(state))
    session.focus_x_window(session.x_window)
    checks.equal("exit status after Alt+F4", 0, session.close(timeout=timeout))


def main():
    parser = w.argument_parser(__doc__)
    parser.add_argument("--smoke-only", action="store_true")
    parser.add_argument("--timeout", type=float, default=30)
    args = parser.parse_args()
    cases = [] if args.smoke_only else [(check_title, t) for t in TITLES]
    cases.append((smoke, (args.timeout,)))
    return w.run_cases(args, [(f"{function.__name__} {extra_args}", function, *extra_args)
                              for function, extra_args in cases])


if __name__ == "__main__":
    sys.exit(main())
