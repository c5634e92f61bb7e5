#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Installs whatever the build and the tests need that this machine lacks, then configures and
# builds the given preset (default: "default").
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
preset="${1:-default}"

"$here/install-deps.sh"
cmake --preset "$preset" -S "$root" >/dev/null
cmake --build --preset "$preset"
