#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""Every file of the source tree states its copyright and licence: `reuse lint` passes on the
tree (with the files git would add, ignored ones left out), and fails, naming the file, on a copy
of the tracked files with one new source file that states neither."""

import argparse
import os
import shutil
import subprocess
import sys

SKIP = 77
UNLABELLED = os.path.join("calc", "unlabelled.cpp")


def reuse_lint(reuse, root):
    return subprocess.run([reuse, "--root", root, "lint"], capture_output=True, text=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--reuse", required=True)
    parser.add_argument("--git", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--work-dir", required=True)
    args = parser.parse_args()
    for tool, package in ((args.reuse, "reuse"), (args.git, "git")):
        if not tool or tool.endswith("NOTFOUND"):
            sys.exit(f"{package} is missing: install the Debian package {package}")

    listed = subprocess.run([args.git, "-C", args.source_dir, "ls-files", "-z"],
                            capture_output=True, text=True)
    if listed.returncode != 0:
        # Without git, build output inside the tree cannot be told from sources.
        print(f"{args.source_dir} is not a git checkout: nothing to lint", file=sys.stderr)
        sys.exit(SKIP)

    tree = reuse_lint(args.reuse, args.source_dir)
    if tree.returncode != 0:
        sys.exit(f"reuse lint fails on the source tree:\n{tree.stdout}{tree.stderr}")

    copy = os.path.join(args.work_dir, "tree")
    shutil.rmtree(args.work_dir, ignore_errors=True)
    for name in filter(None, listed.stdout.split("\0")):
        source = os.path.join(args.source_dir, name)
        if os.path.isfile(source):  # a tracked file may be deleted in the work tree
            os.makedirs(os.path.dirname(os.path.join(copy, name)), exist_ok=True)
            shutil.copy2(source, os.path.join(copy, name))
    with open(os.path.join(copy, UNLABELLED), "w") as f:
        f.write("// Lacks only its licence lines.\nint Unlabelled() { return 0; }\n")
    faulty = reuse_lint(args.reuse, copy)
    output = faulty.stdout + faulty.stderr
    if faulty.returncode == 0 or UNLABELLED not in output:
        sys.exit(f"reuse lint passes a file without licence lines (status {faulty.returncode}):\n"
                 f"{output}")
    print(f"reuse lint passes on {args.source_dir} and fails on {UNLABELLED} without licence lines")


if __name__ == "__main__":
    main()
