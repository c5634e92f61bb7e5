# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# A firmware project of its own (firmware/sweep-test) against this build's installed tree: it
# finds qx917 with find_package in a scratch prefix, links qx917::pmulpdiv, is cross-built for a
# Cortex-M3 and runs on QEMU's LM3S6965 board. Its CRC over every in-range input must be the
# core's. Variables: BUILD_DIR, SOURCE_DIR, WORK_DIR, GENERATOR, QEMU, ARM_GCC, CORE_SWEEP.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/common.cmake")
require_tool(ARM_GCC gcc-arm-none-eabi)
require_tool(QEMU qemu-system-arm)
if(NOT EXISTS "/usr/lib/arm-none-eabi/newlib/rdimon.specs")
  message(FATAL_ERROR "newlib's semihosting specs are missing; install libnewlib-arm-none-eabi")
endif()

set(prefix "${WORK_DIR}/prefix")
set(build "${WORK_DIR}/build")
file(REMOVE_RECURSE "${WORK_DIR}")
run_ok(out err "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")

run_ok(out err "${CMAKE_COMMAND}" -S "${SOURCE_DIR}/firmware/sweep-test" -B "${build}"
  -G "${GENERATOR}"
  "-DCMAKE_TOOLCHAIN_FILE=${SOURCE_DIR}/firmware/sweep-test/cortex-m3.cmake"
  "-DCMAKE_PREFIX_PATH=${prefix}"
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
  -DCMAKE_BUILD_TYPE=MinSizeRel
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
# The package and the header it names come from the installed tree, not from this source tree.
file(STRINGS "${build}/CMakeCache.txt" found_dir REGEX "^qx917_DIR:")
if(NOT found_dir STREQUAL "qx917_DIR:PATH=${prefix}/share/cmake/qx917")
  message(FATAL_ERROR "find_package(qx917) took ${found_dir}, not the package in ${prefix}")
endif()
run_ok(out err "${CMAKE_COMMAND}" --build "${build}")
file(READ "${build}/compile_commands.json" commands)
string(REGEX MATCH "\"command\": \"[^\"]*main\\.c\"" main_command "${commands}")
if(NOT main_command MATCHES " -isystem ${prefix}/include ")
  message(FATAL_ERROR "main.c was not compiled against ${prefix}/include: ${main_command}")
endif()
message(STATUS "the firmware project built against ${prefix}")

run_ok(out err "${QEMU}" -M lm3s6965evb -display none -monitor none -serial none
  -semihosting-config enable=on,target=native -kernel "${build}/pmulpdiv_sweep.elf")
message(STATUS "Cortex-M3 (QEMU lm3s6965evb):\n${out}")
expect_core_sweep("Cortex-M3" "${out}")
