# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# The header compiled for a Cortex-M0 (Thumb, no FPU, no divide instruction) calls nothing:
# no floating-point or division helper (__aeabi_*), no C library. A canary that divides and
# multiplies doubles shows that the same check sees such helpers.
# Variables: ARM_GCC, ARM_NM, SOURCE_DIR, WORK_DIR.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/common.cmake")
require_tool(ARM_GCC gcc-arm-none-eabi)
require_tool(ARM_NM binutils-arm-none-eabi)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(flags -mcpu=cortex-m0 -mthumb -Os -std=c99 -Wall -Wextra -Wpedantic -Werror)

# Prints `nm` of the object and returns its undefined symbols.
function(undefined_symbols out source)
  get_filename_component(name "${source}" NAME_WE)
  set(object "${WORK_DIR}/${name}.o")
  run_ok(o e "${ARM_GCC}" ${flags} "-I${SOURCE_DIR}/firmware/include" -c "${source}"
    -o "${object}")
  run_ok(symbols e "${ARM_NM}" "${object}")
  message(STATUS "arm-none-eabi-nm ${name}.o:\n${symbols}")
  string(REGEX MATCHALL "U [^\n]+" undefined "${symbols}")
  list(TRANSFORM undefined REPLACE "^U " "")
  set(${out} "${undefined}" PARENT_SCOPE)
  set(symbols "${symbols}" PARENT_SCOPE)
endfunction()

file(WRITE "${WORK_DIR}/canary.c"
  "int Divide(int a, int b);\nint Divide(int a, int b) { return a / b; }\n"
  "double Triple(double x);\ndouble Triple(double x) { return x * 3.0; }\n")
undefined_symbols(canary "${WORK_DIR}/canary.c")
foreach(helper __aeabi_idiv __aeabi_dmul)
  if(NOT helper IN_LIST canary)
    message(FATAL_ERROR "the check does not see ${helper} in the canary: ${canary}")
  endif()
endforeach()

undefined_symbols(undefined "${CMAKE_CURRENT_LIST_DIR}/pmulpdiv_instance.c")
if(NOT symbols MATCHES "[0-9a-f]+ T qx917_pmulpdiv_instance\n")
  message(FATAL_ERROR "the object lacks the function's code:\n${symbols}")
endif()
if(undefined)
  message(FATAL_ERROR "the header's code for the Cortex-M0 calls: ${undefined}")
endif()
