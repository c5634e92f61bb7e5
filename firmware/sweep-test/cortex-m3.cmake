# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Debian's gcc-arm-none-eabi for the Cortex-M3 (Thumb-2, no FPU), newlib from
# libnewlib-arm-none-eabi.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR cortex-m3)

set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_C_FLAGS_INIT "-mcpu=cortex-m3 -mthumb")
set(CMAKE_EXECUTABLE_SUFFIX_C .elf)
# A test program cannot link without the board's linker script: try the compiler on a library.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
