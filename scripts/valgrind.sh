#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# valgrind memcheck over a full CLI sweep and over a window start-calculate-close run under Xvfb.
# Fails on any memory error or definite leak. Sets up and builds the default preset first (at
# once when it is built already).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" default
build="$root/build/default"
logs="$build/valgrind"
mkdir -p "$logs"
memcheck=(valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite
          --suppressions="$root/scripts/valgrind-system-libraries.supp"
          --errors-for-leak-kinds=definite --error-exitcode=97 --num-callers=30)

echo "valgrind: qx917 --sweep"
"${memcheck[@]}" --log-file="$logs/sweep.log" "$build/cli/qx917" --sweep >/dev/null
grep -E 'ERROR SUMMARY|definitely lost' "$logs/sweep.log"

echo "valgrind: qx917calc start, calculate, close"
# The program and its memcheck command line come in as the arguments of the script below.
xvfb-run -a -s "-screen 0 640x480x24" bash -c '
  set -euo pipefail
  "$@" &
  app=$!
  timeout 120 xdotool search --sync --name "QX917 PMul/PDiv Calculation" >/dev/null
  sleep 1
  xdotool type --delay 50 1000
  xdotool key alt+c
  sleep 2
  xdotool key alt+F4
  wait "$app"
' window-run "${memcheck[@]}" --log-file="$logs/window.log" "$build/app/qt/qx917calc"
grep -E 'ERROR SUMMARY|definitely lost' "$logs/window.log"
