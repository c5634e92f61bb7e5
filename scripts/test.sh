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
source "$root/scripts/compiler-cache.sh"

# configure_and_build PRESET: a step for each.
configure_and_build() {
  step "$1: configure" cmake --preset "$1" -S "$root" >/dev/null &&
    step "$1: build" cmake --build --preset "$1"
}

# wine_prefixes BUILD: the Wine prefixes of a Windows build, one a line: its own and those of its
# window tests.
wine_prefixes() {
  echo "$1/wine-prefix"
  if [ -f "$1/wine-test-prefixes.txt" ]; then
    grep -v '^$' "$1/wine-test-prefixes.txt" || true
  fi
}

# prepare_prefixes BUILD: makes the build's Wine prefixes side by side; fails when the build's own
# could not be made. Each try has eight minutes: qemu now and then crashes a 32-bit process, and
# Wine's set-up may then wait for it for good; a prefix is a copy made in seconds, but the
# template it is copied from (see wine-run.sh) takes minutes under qemu on a loaded machine
# where there is none yet. A prefix left unmade is made again by its next user (a window test
# group makes its own), as it lacks the mark of a finished one.
prepare_prefixes() {
  local i status=0 pids=() prefixes=()
  mapfile -t prefixes < <(wine_prefixes "$1")
  for i in "${!prefixes[@]}"; do
    prepare_prefix "$1" "${prefixes[i]}" &
    pids+=("$!")
  done
  for i in "${!pids[@]}"; do
    if ! wait "${pids[i]}" && [ "$i" -eq 0 ]; then
      status=1
    fi
  done
  return "$status"
}

# prepare_prefix BUILD PREFIX: up to two tries; after a failed one the prefix's Wine processes
# are ended.
prepare_prefix() {
  local try
  for try in 1 2; do
    timeout -k 10 480 "$1/wine-run" --prefix "$2" --prepare && return 0
    echo "test.sh: making the Wine prefix $2 failed (try $try)" >&2
    "$1/wine-run" --prefix "$2" --stop
  done
  return 1
}

windows_presets=(windows-x86_64 windows-i686)
declare -A prefix_job=()
if [ "$part" != linux ]; then
  # The Windows builds' Wine prefixes are made in the background while the builds before their
  # tests run: making one takes half a minute (a minute for 32-bit under qemu), much of it
  # waiting on Wine's own processes.
  for preset in "${windows_presets[@]}"; do
    build="$root/build/$preset"
    if step "$preset: configure" cmake --preset "$preset" -S "$root" >/dev/null; then
      prepare_prefixes "$build" >"$build/wine-prepare.log" 2>&1 &
      prefix_job[$preset]=$!
    fi
  done
fi

# wait_for_prefix PRESET: the end of the preset's prefix making; its messages when it failed.
wait_for_prefix() {
  local log="$root/build/$1/wine-prepare.log"
  wait "${prefix_job[$1]}" || { cat "$log" >&2; return 1; }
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
  for preset in "${windows_presets[@]}"; do
    build="$root/build/$preset"
    [ -n "${prefix_job[$preset]:-}" ] || continue
    built=0
    step "$preset: build" cmake --build --preset "$preset" && built=1
    # Waited for even after a failed build, so that no Wine process outlives the run.
    step "$preset: Wine prefix" wait_for_prefix "$preset" && [ "$built" -eq 1 ] &&
      # One display for the run; window tests may start their own. The test presets re-run a
      # failing 32-bit test up to twice (qemu crashes about one 32-bit process in forty) and a
      # failing 64-bit one once (now and then a Wine process ends at start, before any output).
      step "$preset: ctest" xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$preset" ||
      true
    while IFS= read -r prefix; do
      "$build/wine-run" --prefix "$prefix" --stop
    done < <(wine_prefixes "$build")
  done
fi

steps_table
