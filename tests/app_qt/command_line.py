#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""qx917calc --version, --help and -h as a user runs them in a terminal: the text on standard
output and exit status 0, with no display at all (so no window was tried); a standard output
that cannot be written is an error.

    command_line.py QX917CALC VERSION DESCRIPTION"""

import os
import subprocess
import sys


def run(program, *arguments, stdout=subprocess.PIPE):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return subprocess.run([program, *arguments], stdout=stdout, stderr=subprocess.PIPE, env=env,
                          timeout=30, check=False)


def main():
    program, version, description = sys.argv[1:4]
    failures = []

    def expect(what, expected, seen):
        if expected != seen:
            failures.append(f"{what}: expected {expected!r}, saw {seen!r}")

    # The version as `qx917 --version` gives its own, from the build's identity.
    for arguments in (["--version"], ["--bogus", "--version"]):
        done = run(program, *arguments)
        expect(f"{arguments} stdout", f"qx917calc {version}\n{description}\n".encode(), done.stdout)
        expect(f"{arguments} stderr", b"", done.stderr)
        expect(f"{arguments} exit status", 0, done.returncode)

    helps = {}
    for arguments in (["--help"], ["-h"], ["--version", "--help"]):
        done = run(program, *arguments)
        helps[" ".join(arguments)] = done.stdout
        expect(f"{arguments} stderr", b"", done.stderr)
        expect(f"{arguments} exit status", 0, done.returncode)
    usage = helps["--help"].decode()
    if not usage.startswith("Usage: qx917calc [--help | -h | --version]\n"):
        failures.append(f"--help does not start with its usage line:\n{usage}")
    for option in ("--help, -h", "--version", "qx917 --help"):
        if option not in usage:
            failures.append(f"--help does not mention {option!r}:\n{usage}")
    if any(len(line) > 80 for line in usage.splitlines()):
        failures.append(f"--help has a line over 80 columns:\n{usage}")
    expect("-h as --help", helps["--help"], helps["-h"])
    expect("--version --help as --help", helps["--help"], helps["--version --help"])

    if os.path.exists("/dev/full"):
        with open("/dev/full", "wb") as full:
            done = run(program, "--version", stdout=full)
        expect("--version into a full device: stderr",
               b"qx917calc: cannot write standard output\n", done.stderr)
        expect("--version into a full device: exit status", 1, done.returncode)

    for failure in failures:
        print("FAIL " + failure)
    if failures:
        return 1
    print(f"--version, --help, -h: printed and exited 0 without a display; usage:\n{usage}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
