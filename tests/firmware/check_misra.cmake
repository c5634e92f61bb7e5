# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# cppcheck's MISRA C:2012 addon over a firmware's use of every function and macro of the header
# (misra_use.c), where `int` has 16 bits (8-bit AVR) and where it has 32 (64-bit Linux): no
# finding at all. A canary with a shift of a signed value and a second return, checked in the
# same run, shows that the run sees violations. Variables: CPPCHECK, SOURCE_DIR, WORK_DIR.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/common.cmake")
require_tool(CPPCHECK cppcheck)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# Checked from a copy: the addon writes its dump beside the file, which must not be the source
# tree (reuse lint, running at the same time, reads every file there).
file(COPY "${CMAKE_CURRENT_LIST_DIR}/misra_use.c" DESTINATION "${WORK_DIR}")

set(canary "${WORK_DIR}/canary.c")
file(WRITE "${canary}"
  "#include <stdint.h>\n"
  "int32_t Twice(int32_t x);\n"
  "int32_t Twice(int32_t x) {\n  if (x < 0) {\n    return 0;\n  }\n  return x << 1;\n}\n")

foreach(platform avr8 unix64)
  run_ok(out err "${CPPCHECK}" -q --addon=misra --std=c99 "--platform=${platform}"
    "--template={file}:{line}: {id}" "-I${SOURCE_DIR}/firmware/include"
    "${WORK_DIR}/misra_use.c" "${canary}")
  string(REGEX MATCHALL "[^\n]+" findings "${out}${err}")
  set(canary_rules "")
  set(other "")
  foreach(finding IN LISTS findings)
    if(finding MATCHES "^${canary}:[0-9]+: misra-c2012-([0-9.]+)$")
      list(APPEND canary_rules ${CMAKE_MATCH_1})
    else()
      list(APPEND other "${finding}")
    endif()
  endforeach()
  foreach(rule 10.1 15.5)
    if(NOT rule IN_LIST canary_rules)
      message(FATAL_ERROR "the check does not see rule ${rule} broken in the canary (${platform}): ${findings}")
    endif()
  endforeach()
  if(other)
    list(JOIN other "\n  " other)
    message(FATAL_ERROR "cppcheck --addon=misra --platform=${platform} on the header:\n  ${other}")
  endif()
  message(STATUS "cppcheck --addon=misra --platform=${platform}: no finding for the header "
    "(the canary's: ${canary_rules})")
endforeach()
