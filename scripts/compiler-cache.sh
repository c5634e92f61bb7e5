# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Sourced by every script that configures a build: ccache in front of the compilers, keyed by
# paths below the source tree, so that a fresh clone (as CI's) and the builds of the same
# sources with the same flags (the default and the programs-only one) share their objects.
# Takes effect when a build folder is configured for the first time.
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
  CCACHE_BASEDIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  # Builds with debug information (the sanitizer and fuzzing builds) hit too when the clone
  # lies elsewhere; their objects then name the folder of the first compile.
  export CCACHE_BASEDIR CCACHE_NOHASHDIR=1
fi
