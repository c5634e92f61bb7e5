# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Helpers of the firmware checks (run with cmake -P).
include("${CMAKE_CURRENT_LIST_DIR}/../support/checks.cmake")

# The sweep line of a program's output against the core's, written by core_sweep.cmake.
function(expect_core_sweep what output)
  file(READ "${CORE_SWEEP}" core)
  if(NOT output MATCHES "(^|\n)(sweep: [^\n]*)\n")
    message(FATAL_ERROR "${what} printed no sweep line:\n${output}")
  endif()
  set(line "${CMAKE_MATCH_2}\n")
  if(NOT line STREQUAL core)
    message(FATAL_ERROR "${what}:\n  ${line}the desktop's core:\n  ${core}")
  endif()
  message(STATUS "${what}: ${line}the desktop's core: ${core}")
endfunction()
