#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Installs whatever the build and the tests of the given preset (default: "default") need that
# this machine lacks, then configures and builds it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
preset="${1:-default}"

case "$preset" in
  windows-*) "$here/install-deps.sh" ;;
  *) "$here/install-deps.sh" --linux ;;
esac
source "$here/compiler-cache.sh"
cmake --preset "$preset" -S "$root" >/dev/null
cmake --build --preset "$preset"
