#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Sets up, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (any report
# aborts) and runs every test that runs code of this build, window tests included (the test
# preset leaves out those labelled "external").
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" debug-sanitize
ctest --preset debug-sanitize
