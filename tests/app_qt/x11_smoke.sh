#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# The built program on a real X server (Xvfb, no window manager): its window appears with
# the caption, the window class carries the application title derived from the file name it
# was started under, Qt options on the command line change nothing, and closing the window
# ends the program with status 0.
set -u
program="$1"

if [ "${QX917_IN_XVFB:-}" != 1 ]; then
  export QX917_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 640x480x24" bash "$0" "$@"
fi

caption='QX917 PMul/PDiv Calculation'
work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# A copy under another name: "QX917CALC.EXE" gives the title "Qx917calc".
cp "$program" "$work/QX917CALC.EXE"
# Were -platform read, the window would not appear on this X server.
unset QT_QPA_PLATFORM
"$work/QX917CALC.EXE" -platform offscreen -style windows &
pid=$!

wid="$(timeout 30 xdotool search --sync --name "^${caption}\$" | head -n 1)"
if [ -z "$wid" ]; then
  echo "no window titled '$caption' appeared"; exit 1
fi
name="$(xdotool getwindowname "$wid")"
if [ "$name" != "$caption" ]; then
  echo "window caption is '$name', expected '$caption'"; exit 1
fi
class="$(xprop -id "$wid" WM_CLASS)"
case "$class" in
  *'"Qx917calc"'*) ;;
  *) echo "expected the application title Qx917calc in $class"; exit 1 ;;
esac

# No window manager here to turn Alt+F4 into a close request; the window handles it itself.
xdotool windowfocus --sync "$wid"
xdotool key --clearmodifiers alt+F4
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program did not end after Alt+F4"; exit 1
fi
wait "$pid"
status=$?
if [ "$status" -ne 0 ]; then
  echo "exit status $status after closing, expected 0"; exit 1
fi
echo "window '$name' ($class) closed, exit status 0"
