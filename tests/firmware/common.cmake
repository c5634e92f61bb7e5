# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Helpers of the firmware checks (run with cmake -P).

function(require_tool var package)
  if(NOT ${var} OR ${var} MATCHES "-NOTFOUND$")
    message(FATAL_ERROR "${var} is missing; install the Debian package ${package}")
  endif()
endfunction()

# Runs a command and fails unless it exits 0; stdout and stderr come back separately, without
# the carriage returns of a Windows program.
function(run_ok out err)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e
    TIMEOUT 120)
  string(REPLACE "\r" "" o "${o}")
  string(REPLACE "\r" "" e "${e}")
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " cmd)
    message(FATAL_ERROR "${cmd} exited with ${rc}\n${o}${e}")
  endif()
  set(${out} "${o}" PARENT_SCOPE)
  set(${err} "${e}" PARENT_SCOPE)
endfunction()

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
