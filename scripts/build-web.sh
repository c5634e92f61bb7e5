#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Builds the calculator's web page for users: installs what is missing, builds the web preset
# (Emscripten) and prints the path of the one self-contained file, qx917calc.html, to open in any
# browser or to put on any static web server. Runs no tests (./scripts/test.sh does).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Only the path goes to stdout, so that `"$(./scripts/build-web.sh)"` is the page.
"$root/scripts/install-deps.sh" >&2
cmake --preset web -S "$root" >/dev/null
cmake --build --preset web --target qx917calc_html >&2
echo "$root/build/web/app/web/qx917calc.html"
