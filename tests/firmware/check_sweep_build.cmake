# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Compiles the firmware sweep test (main.c) for this machine with one compiler and language, runs
# it and compares its CRC with the core's. Variables: COMPILER, FLAGS (a list), SOURCE_DIR,
# WORK_DIR, NAME, EMULATOR (optional), CORE_SWEEP.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/common.cmake")
if(NOT COMPILER OR COMPILER MATCHES "-NOTFOUND$")
  message(FATAL_ERROR "no compiler for ${NAME}: install scripts/packages.txt (./scripts/install-deps.sh)")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(program "${WORK_DIR}/${NAME}.exe")
run_ok(out err "${COMPILER}" ${FLAGS}
  "-I${SOURCE_DIR}/firmware/include" "-I${SOURCE_DIR}/firmware/sweep-test"
  "${SOURCE_DIR}/firmware/sweep-test/main.c" -o "${program}")
if(NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "${COMPILER} said:\n${out}${err}")
endif()
# Any failed check, and any UBSan report (none is recovered from), ends it with a status other
# than 0.
run_ok(out err ${EMULATOR} "${program}")
expect_core_sweep("${NAME}" "${out}")
