#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with Clang, AddressSanitizer and UndefinedBehaviorSanitizer and
# runs each for a bounded time (default 30 s) from its committed corpus.
# Usage: scripts/fuzz.sh [seconds-per-target]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
build="$root/build/fuzz"

"$root/scripts/install-deps.sh"

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
  -DQX917_SANITIZE=address,undefined \
  -DQX917_BUILD_FUZZERS=ON -DBUILD_TESTING=OFF -DQX917_FRONT_ENDS= \
  -DQX917_BUILD_BENCHMARKS=OFF -DQX917_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build"

status=0
for corpus in "$root"/fuzz/corpus/*/; do
  name="$(basename "$corpus")"
  work="$build/corpus-work/$name"
  mkdir -p "$work" "$build/artifacts/$name"
  cp -n "$corpus"* "$work"/ 2>/dev/null || true
  echo "fuzz: $name for ${seconds}s"
  if ! "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$name/" "$work" 2>"$build/$name.log"; then
    echo "fuzz: $name FAILED; see $build/$name.log and $build/artifacts/$name/"
    tail -n 40 "$build/$name.log"
    status=1
  else
    grep -E 'stat::number_of_executed_units|cov:' "$build/$name.log" | tail -n 2
  fi
done
exit "$status"
