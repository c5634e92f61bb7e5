#!/usr/bin/env bash
# Builds the Windows programs for users: installs what is missing, cross-builds the 32-bit and
# the 64-bit program with MinGW-w64 and packs each as a ZIP (qx917calc.exe, qx917.exe, README.txt).
# Prints the paths of the two ZIPs. Runs no tests (./scripts/test.sh does).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/install-deps.sh"
zips=()
for preset in windows-i686 windows-x86_64; do
  build="$root/build/$preset"
  cmake --preset "$preset" -S "$root" >/dev/null
  cmake --build --preset "$preset"
  (cd "$build" && cpack -G ZIP -B "$build/packages" >/dev/null)
  zips+=("$(ls "$build"/packages/qx917calc-*-win*.zip)")
done
printf '%s\n' "${zips[@]}"
