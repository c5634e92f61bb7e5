#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Builds the Windows programs for users: installs what is missing, cross-builds the 32-bit and
# the 64-bit programs with MinGW-w64 and packs each as a ZIP (qx917calc.exe, qx917.exe, the web
# page qx917calc.html, README.txt, LICENSE.txt, the firmware header) and as an installer (MSI,
# per user) beside it. Prints the paths of the two ZIPs and the two MSIs. Builds and runs no tests
# (./scripts/test.sh does): the programs presets leave them out.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/scripts/install-deps.sh"
# The page needs Emscripten, which the cross builds do not have: built once, packed by both.
page="$("$root/scripts/build-web.sh")"
packages=()
for preset in windows-i686-programs windows-x86_64-programs; do
  build="$root/build/$preset"
  cmake --preset "$preset" -S "$root" -DQX917_WEB_PAGE_FILE="$page" >/dev/null
  cmake --build --preset "$preset"
  rm -f "$build"/packages/qx917calc-*-win*.zip "$build"/packages/qx917calc-*-win*.msi
  (cd "$build" && cpack -G ZIP -B "$build/packages" >/dev/null)
  cmake --build --preset "$preset" --target msi >/dev/null
  packages+=("$build"/packages/qx917calc-*-win*.zip "$build"/packages/qx917calc-*-win*.msi)
done
printf '%s\n' "${packages[@]}"
