#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# The emulator of a GoogleTest executable built for Windows (see gtest_under_wine.cmake, which
# runs it): it lists the cases under Wine, and a case's test prints the result that run wrote
# for it. A shell does that in a few milliseconds, where a CMake process for each of hundreds
# of cases took a tenth of a second of processor time.
#   gtest_under_wine.sh CMAKE WINE_RUN RESULTS -- EXE [ARGS...]
set -euo pipefail
cmake=$1 wine_run=$2 results=$3
shift 3
[ "${1-}" = -- ] && shift
program=$1
shift
case "${1-}" in
  --gtest_filter=*) ;;
  # ctest's discovery, once per executable when the tests start.
  --gtest_list_tests) exec "$wine_run" "$program" "$@" ;;
  *)
    exec "$cmake" "-DWINE_RUN=$wine_run" "-DRESULTS=$results" \
      -P "$(dirname "$0")/gtest_under_wine.cmake" -- "$program" "$@"
    ;;
esac
name=${1#--gtest_filter=}
if [ ! -d "$results.cases" ]; then
  echo "no results of $program: its run (the test ending in .run) wrote none" >&2
  exit 1
fi
file="$results.cases/${name//\//%2F}"
if [ ! -f "$file" ]; then
  echo "$name: no result in $results" >&2
  exit 1
fi
{
  read -r failed
  cat
} <"$file"
exit "$failed"
