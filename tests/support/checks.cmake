# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Helpers of the checks that run as CMake scripts (cmake -P): include("<this file>").

# Fails, naming the Debian package, when find_program found no `var`.
function(require_tool var package)
  if(NOT ${var} OR ${var} MATCHES "-NOTFOUND$")
    message(FATAL_ERROR "${var} is missing; install the Debian package ${package}")
  endif()
endfunction()

# Runs a command and fails unless it exits 0; stdout and stderr come back separately, without the
# carriage returns of a Windows program. The timeout, below the tests' own, names a command that
# hangs.
function(run_ok out err)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e
    TIMEOUT 240)
  string(REPLACE "\r" "" o "${o}")
  string(REPLACE "\r" "" e "${e}")
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " cmd)
    message(FATAL_ERROR "${cmd} exited with ${rc}\n${o}${e}")
  endif()
  set(${out} "${o}" PARENT_SCOPE)
  set(${err} "${e}" PARENT_SCOPE)
endfunction()

function(expect_equal what actual expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what}: got\n[${actual}]\nexpected\n[${expected}]")
  endif()
endfunction()
