#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Line and branch coverage of the calculation core and of the spin field's text reading, from
# their unit tests. Prints gcovr's tables; HTML goes to build/coverage/html/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/coverage"

"$root/scripts/install-deps.sh" --linux
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="--coverage -O0" -DCMAKE_EXE_LINKER_FLAGS="--coverage" \
  -DQX917_FRONT_ENDS= -DQX917_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build"
find "$build" -name '*.gcda' -delete
rm -rf "$build/CMakeFiles/3."*/CompilerIdCXX
ctest --test-dir "$build" -j2 --output-on-failure >/dev/null

filters=(--filter "$root/calc/" --filter "$root/ui/common/spin_rules.cpp")
common=(--root "$root" "${filters[@]}"
        --exclude-throw-branches --exclude-unreachable-branches)
echo "== line coverage"
gcovr "$build" "${common[@]}" --txt
echo "== branch coverage"
gcovr "$build" "${common[@]}" --branches --txt
mkdir -p "$build/html"
gcovr "$build" "${common[@]}" --html-details "$build/html/index.html" >/dev/null
