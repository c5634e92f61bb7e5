# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""Replays tests/data/command_paths.tsv, the paths by which "&Calculate" runs, on the Windows
program with real X input: one fresh program per row."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import win32_session as w  # noqa: E402

# The table's key names as xdotool key names; "click" is a mouse click on BtnCalc.
KEYS = {"tab": "Tab", "space": "space", "return": "Return", "kp_enter": "KP_Enter",
        "escape": "Escape", "c": "c", "C": "shift+c", "shift+return": "shift+Return",
        "ctrl+return": "ctrl+Return", "alt+c": "alt+c", "alt+C": "alt+shift+c"}


def read_table(path):
    return [{"path": path_keys.split(), "commands": int(commands), "amax": amax,
             "results": results, "focus": focus}
            for path_keys, commands, amax, results, focus in w.read_table(path)]


def replay(session, checks, row):
    session.start()
    session.type("5000")
    state = session.inspect(until={"c.EditAMax.text": "5000"})
    checks.equal("EditAMax after typing 5000", "5000", state.get("c.EditAMax.text"))
    for key in row["path"]:
        if key == "click":
            session.click_component(state, "BtnCalc")
        else:
            session.keys(KEYS[key])
    expected = {"c.EditAMax.text": row["amax"], "focus": row["focus"]}
    if row["commands"] > 0:
        expected.update(zip(("c.StaticPMul.text", "c.StaticPDiv.text", "c.StaticQIdeal.text",
                             "c.StaticQBest.text"), row["results"].split()))
        state = session.inspect(until=expected)
    else:
        # Nothing is to happen: give the window time to do something wrong.
        state = session.inspect(until=expected, settle=0.5)
    checks.equal("EditAMax text", row["amax"], state.get("c.EditAMax.text"))
    checks.equal("results", row["results"], w.results(state))
    checks.equal("focus", row["focus"], state.get("focus"))
    checks.equal("menu mode left behind", "0", state.get("menumode"))
    checks.equal("error box", "0", state.get("box.found"))
    checks.equal("exit status after Alt+F4", 0, session.close())


def main():
    args = w.arguments(__doc__)
    rows = read_table(os.path.join(args.data, "command_paths.tsv"))
    return w.run_cases(args, [(" ".join(row["path"]), replay, row) for row in rows],
                       failure="row ran")


if __name__ == "__main__":
    sys.exit(main())
