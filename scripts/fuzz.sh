#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with Clang, AddressSanitizer and UndefinedBehaviorSanitizer and
# runs each for a bounded time (default 30 s) from its committed corpus, one per core at once.
# Usage: scripts/fuzz.sh [seconds-per-target]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
build="$root/build/fuzz"

"$root/scripts/install-deps.sh" --linux
source "$root/scripts/compiler-cache.sh"

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
  -DQX917_SANITIZE=address,undefined \
  -DQX917_BUILD_FUZZERS=ON -DBUILD_TESTING=OFF -DQX917_FRONT_ENDS= \
  -DQX917_BUILD_BENCHMARKS=OFF -DQX917_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build"

# fuzz_one NAME: runs one target for the given time; its report goes to $build/NAME.log.
fuzz_one() {
  local name="$1" work="$build/corpus-work/$1"
  mkdir -p "$work" "$build/artifacts/$name"
  cp -n "$root/fuzz/corpus/$name/"* "$work"/ 2>/dev/null || true
  "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$name/" "$work" 2>"$build/$name.log"
}

# Each target is one process on one core: as many run at once as there are cores.
names=()
for corpus in "$root"/fuzz/corpus/*/; do
  names+=("$(basename "$corpus")")
done
cores="$(nproc)"
status=0
for ((first = 0; first < ${#names[@]}; first += cores)); do
  batch=("${names[@]:first:cores}")
  pids=()
  for name in "${batch[@]}"; do
    echo "fuzz: $name for ${seconds}s"
    fuzz_one "$name" &
    pids+=("$!")
  done
  for i in "${!batch[@]}"; do
    name="${batch[i]}"
    if wait "${pids[i]}"; then
      echo "fuzz: $name: $(grep -E 'stat::number_of_executed_units' "$build/$name.log" | tail -n 1)"
    else
      echo "fuzz: $name FAILED; see $build/$name.log and $build/artifacts/$name/"
      tail -n 40 "$build/$name.log"
      status=1
    fi
  done
done
exit "$status"
