#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Builds the Windows programs for users: installs what is missing, cross-builds the 32-bit and
# the 64-bit program with MinGW-w64 and packs each as a ZIP (qx917calc.exe, qx917.exe, README.txt)
# and as an installer (MSI, per user) beside it. Prints the paths of the two ZIPs and the two MSIs.
# Runs no tests (./scripts/test.sh does).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/install-deps.sh"
packages=()
for preset in windows-i686 windows-x86_64; do
  build="$root/build/$preset"
  cmake --preset "$preset" -S "$root" >/dev/null
  cmake --build --preset "$preset"
  rm -f "$build"/packages/qx917calc-*-win*.zip "$build"/packages/qx917calc-*-win*.msi
  (cd "$build" && cpack -G ZIP -B "$build/packages" >/dev/null)
  cmake --build --preset "$preset" --target msi >/dev/null
  packages+=("$build"/packages/qx917calc-*-win*.zip "$build"/packages/qx917calc-*-win*.msi)
done
printf '%s\n' "${packages[@]}"
