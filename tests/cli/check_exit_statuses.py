#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""Every exit status of qx917 (cli/exit_status.h) is documented where users look for it: --help,
the man page, the Windows readme and the README; and none is documented that does not exist.

    check_exit_statuses.py SOURCE_DIR [--runner WRAPPER] QX917"""

import argparse
import re
import subprocess
import sys


def section(text, start, end):
    """The text from the first `start` up to the next `end` after it."""
    begin = text.index(start)
    return text[begin:text.index(end, begin + len(start))]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("source_dir")
    parser.add_argument("--runner")
    parser.add_argument("program")
    args = parser.parse_args()

    def read(path):
        with open(f"{args.source_dir}/{path}", encoding="utf-8") as f:
            return f.read()

    statuses = {int(v) for v in re.findall(r"constexpr int kExit\w+ = (\d+);",
                                           read("cli/exit_status.h"))}
    command = ([args.runner] if args.runner else []) + [args.program, "--help"]
    usage = subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout.decode()

    documented = {
        "--help": re.findall(r"(?:: |; )(\d+) ", section(usage, "Exit status:", ".\n")),
        "man page": re.findall(r"^\.TP\n\.B (\d+)$",
                               section(read("app/desktop/qx917.1.in"), ".SH EXIT STATUS",
                                       ".SH "), re.M),
        "Windows readme": re.findall(r"^    (\d+)  ",
                                     section(read("app/windows/README.txt.in"), "Exit status:",
                                             "\n\n"), re.M),
        "README": re.findall(r"(?:: |; )(\d+) ", section(read("README.md"), "Exit statuses:",
                                                         ".\n")),
    }
    failed = False
    for where, found in documented.items():
        if sorted(int(v) for v in found) != sorted(statuses):
            print(f"{where} documents exit statuses {found}, the program has {sorted(statuses)}")
            failed = True
    if not statuses or failed:
        sys.exit(1)
    print(f"exit statuses {sorted(statuses)} documented in {', '.join(documented)}")


if __name__ == "__main__":
    main()
