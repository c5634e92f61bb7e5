# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Runs the core's sweep (qx917_core_sweep, under Wine for a Windows build) and keeps its line in
# CORE_SWEEP for the checks that compare with it.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/common.cmake")
run_ok(out err ${EMULATOR} "${PROGRAM}")
if(NOT out MATCHES "^sweep: [0-9]+ inputs, [0-9]+ pairs, CRC-32 [0-9a-f]+\n$")
  message(FATAL_ERROR "qx917_core_sweep printed:\n${out}${err}")
endif()
file(WRITE "${CORE_SWEEP}" "${out}")
message(STATUS "desktop core: ${out}")
