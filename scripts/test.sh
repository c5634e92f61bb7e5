#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Sets up, builds and runs the whole test suite: the Linux build, the run command's
# programs-only build and the web page, then the Windows programs cross-built for x86_64 and i686
# and tested under Wine (64-bit and 32-bit) with an Xvfb display. Goes on after a failed step and
# ends with a table of the steps' times and results.
# `./scripts/test.sh linux` or `./scripts/test.sh windows` runs one half.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
part="${1:-all}"
case "$part" in
  all | windows) deps=() ;;
  linux) deps=(--linux) ;;
  *) echo "usage: $0 [linux|windows]" >&2; exit 2 ;;
esac
source "$root/scripts/steps.sh"

step "set-up" "$root/scripts/install-deps.sh" "${deps[@]}" || { steps_table; exit 1; }
# Builds of the same sources with the same flags share their objects (the programs-only build
# is the default one without its tests); ccache keys them by paths below the source tree.
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$root"
fi

# configure_and_build PRESET: a step for each.
configure_and_build() {
  step "$1: configure" cmake --preset "$1" -S "$root" >/dev/null &&
    step "$1: build" cmake --build --preset "$1"
}

if [ "$part" != windows ]; then
  configure_and_build default && step "default: ctest" ctest --preset default || true
  # The run command's build: the programs alone, with BUILD_TESTING off.
  configure_and_build programs || true
  # The web page (Emscripten), tested under Node against this build's qx917 and in headless
  # Chromium against its Qt window.
  configure_and_build web && step "web: ctest" ctest --preset web || true
fi

if [ "$part" != linux ]; then
  # 64-bit first: it runs natively and fails fast.
  for preset in windows-x86_64 windows-i686; do
    build="$root/build/$preset"
    configure_and_build "$preset" && step "$preset: Wine prefix" "$build/wine-run" --prepare &&
      # One display for the run; window tests may start their own. The test presets re-run a
      # failing 32-bit test up to twice (qemu crashes about one 32-bit process in forty) and a
      # failing 64-bit one once (now and then a Wine process ends at start, before any output).
      step "$preset: ctest" xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$preset" ||
      true
    if [ -x "$build/wine-run" ]; then
      "$build/wine-run" --stop
    fi
  done
fi

steps_table
