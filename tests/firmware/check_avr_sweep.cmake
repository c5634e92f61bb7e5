# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# The firmware sweep test (main.c) built by avr-gcc as strict C99 for an 8-bit ATmega, where `int`
# has 16 bits, and run on simavr's model of it: its CRC over every in-range input must be the
# core's, and every other check must pass. Variables: AVR_GCC, SIMAVR, MCU, SOURCE_DIR, WORK_DIR,
# CORE_SWEEP.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/common.cmake")
require_tool(AVR_GCC gcc-avr)
require_tool(SIMAVR simavr)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(target -mmcu=${MCU})
run_ok(macros err "${AVR_GCC}" ${target} -dM -E -x c /dev/null)
if(NOT macros MATCHES "\n#define __SIZEOF_INT__ 2\n")
  message(FATAL_ERROR "avr-gcc ${target} does not give a 16-bit int")
endif()
if(NOT EXISTS "/usr/lib/avr/include/avr/io.h")
  message(FATAL_ERROR "avr-libc is missing; install the Debian package avr-libc")
endif()

# -O3: the simulated core runs the sweep three times faster than with -Os.
set(program "${WORK_DIR}/pmulpdiv_sweep.elf")
run_ok(out err "${AVR_GCC}" ${target} -O3 -std=c99 -Wall -Wextra -Wpedantic -Werror -Wconversion
  -Wsign-conversion -Wshadow -Wstrict-prototypes -Wmissing-prototypes
  "-I${SOURCE_DIR}/firmware/include" "-I${SOURCE_DIR}/firmware/sweep-test"
  "${SOURCE_DIR}/firmware/sweep-test/main.c" "${SOURCE_DIR}/firmware/sweep-test/avr_console.c"
  -o "${program}")
if(NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "avr-gcc said:\n${out}${err}")
endif()

# simavr exits with 0 whatever the program does; it writes each line of the UART to stderr,
# coloured, with the line end shown as ".".
string(TIMESTAMP start "%s")
execute_process(COMMAND "${SIMAVR}" -m ${MCU} -f 16000000 "${program}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e TIMEOUT 240)
string(TIMESTAMP stop "%s")
math(EXPR seconds "${stop} - ${start}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "simavr exited with ${rc}:\n${o}${e}")
endif()
string(ASCII 27 escape)
string(REGEX REPLACE "${escape}\\[[0-9;]*m" "" uart "${e}")
string(REGEX REPLACE "\\.\n" "\n" uart "${uart}")
message(STATUS "${MCU} (simavr, ${seconds} s):\n${uart}")
expect_core_sweep("${MCU}" "${uart}")
if(NOT uart MATCHES "(^|\n)checks: passed\n")
  message(FATAL_ERROR "the sweep test on the ${MCU} did not pass its checks:\n${uart}")
endif()
