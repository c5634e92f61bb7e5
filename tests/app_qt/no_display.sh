#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Without any display the program says so in one line on stderr and fails, instead of
# letting Qt abort. Arguments such as -platform are not Qt's to read.
set -u
program="$1"
err="$(mktemp)"
trap 'rm -f "$err"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -platform offscreen 2>"$err" >/dev/null
status=$?
if [ "$status" -eq 0 ]; then
  echo "expected a non-zero exit status without a display, got 0"; exit 1
fi
if [ "$status" -ge 128 ]; then
  echo "the program died of signal $((status - 128)) instead of exiting"; exit 1
fi
lines=$(wc -l <"$err")
if [ "$lines" -ne 1 ] || ! grep -q 'no display' "$err"; then
  echo "expected one line about the missing display on stderr, got:"; cat "$err"; exit 1
fi
echo "exit status $status; stderr: $(cat "$err")"
