#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Starts the calculator window: installs only what the two programs need, builds them without the
# tests and benchmarks (build/programs), and opens the window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" --programs
cmake --preset programs -S "$root" >/dev/null
cmake --build --preset programs
exec "$root/build/programs/app/qt/qx917calc"
