#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Sets up, builds and runs the whole test suite: the Linux build and the web page, then the
# Windows programs cross-built for x86_64 and i686 and tested under Wine (64-bit and 32-bit) with
# an Xvfb display.
# `./scripts/test.sh linux` or `./scripts/test.sh windows` runs one half.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
part="${1:-all}"
case "$part" in
  all | linux | windows) ;;
  *) echo "usage: $0 [linux|windows]" >&2; exit 2 ;;
esac

failed=()
step() {  # step NAME COMMAND...: runs and times one step, remembering a failure
  local name="$1" start=$SECONDS
  shift
  if "$@"; then
    echo "test.sh: $name: $((SECONDS - start)) s" >&2
  else
    echo "test.sh: $name: FAILED after $((SECONDS - start)) s" >&2
    failed+=("$name")
    return 1
  fi
}

if [ "$part" != windows ]; then
  "$root/scripts/setup.sh" default
  step "default: ctest" ctest --preset default || true
  # The run command's build: the programs alone, with BUILD_TESTING off.
  step "programs: configure" cmake --preset programs -S "$root" >/dev/null &&
    step "programs: build" cmake --build --preset programs || true
  # The web page (Emscripten), tested under Node against this build's qx917 and in headless
  # Chromium against its Qt window.
  step "web: configure" cmake --preset web -S "$root" >/dev/null &&
    step "web: build" cmake --build --preset web &&
    step "web: ctest" ctest --preset web || true
else
  "$root/scripts/install-deps.sh"
fi

if [ "$part" != linux ]; then
  # 64-bit first: it runs natively and fails fast.
  for preset in windows-x86_64 windows-i686; do
    build="$root/build/$preset"
    step "$preset: configure" cmake --preset "$preset" -S "$root" >/dev/null || continue
    step "$preset: build" cmake --build --preset "$preset" || continue
    step "$preset: Wine prefix" "$build/wine-run" --prepare || continue
    # One display for the run; window tests may start their own. The test presets re-run a
    # failing 32-bit test up to twice (qemu crashes about one 32-bit process in forty) and a
    # failing 64-bit one once (now and then a Wine process ends at start, before any output).
    step "$preset: ctest" xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$preset" || true
    "$build/wine-run" --stop
  done
fi

if [ "${#failed[@]}" -gt 0 ]; then
  printf 'test.sh: failed: %s\n' "${failed[@]}" >&2
  exit 1
fi
