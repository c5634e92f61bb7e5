#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# valgrind memcheck over a full CLI sweep and over a window start-calculate-close run under Xvfb.
# Fails on any memory error or definite leak. Uses the default build (run scripts/setup.sh first).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/default}"
logs="$build/valgrind"
mkdir -p "$logs"
memcheck=(valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite
          --suppressions="$root/scripts/valgrind-system-libraries.supp"
          --errors-for-leak-kinds=definite --error-exitcode=97 --num-callers=30)

echo "valgrind: qx917 --sweep"
"${memcheck[@]}" --log-file="$logs/sweep.log" "$build/cli/qx917" --sweep >/dev/null
grep -E 'ERROR SUMMARY|definitely lost' "$logs/sweep.log"

echo "valgrind: qx917calc start, calculate, close"
export QX917_APP="$build/app/qt/qx917calc" QX917_LOG="$logs/window.log" QX917_MEMCHECK="${memcheck[*]}"
xvfb-run -a -s "-screen 0 640x480x24" bash -c '
  set -euo pipefail
  $QX917_MEMCHECK --log-file="$QX917_LOG" "$QX917_APP" &
  app=$!
  timeout 120 xdotool search --sync --name "QX917 PMul/PDiv Calculation" >/dev/null
  sleep 1
  xdotool type --delay 50 1000
  xdotool key alt+c
  sleep 2
  xdotool key alt+F4
  wait "$app"
'
grep -E 'ERROR SUMMARY|definitely lost' "$logs/window.log"
