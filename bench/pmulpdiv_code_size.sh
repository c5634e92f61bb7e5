#!/usr/bin/env sh
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Code size of qx917/pmulpdiv.h's function for a Cortex-M0 (Thumb, -Os), as arm-none-eabi-size
# reports it for an object holding only that function.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
arm-none-eabi-gcc -mcpu=cortex-m0 -mthumb -Os -std=c99 -Wall -Wextra -Wpedantic -Werror \
  -I"$root/firmware/include" -c "$root/tests/firmware/pmulpdiv_instance.c" -o "$work/pmulpdiv.o"
arm-none-eabi-size "$work/pmulpdiv.o" | sed "s|$work/||"
