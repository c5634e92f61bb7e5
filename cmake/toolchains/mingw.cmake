# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Cross-builds the Windows programs with Debian's MinGW-w64 (posix-thread variant, which
# GoogleTest needs) for QX917_MINGW_PROCESSOR, i686 or x86_64 (the windows-* presets set it).
# Host tools (rsvg-convert, python3, ...) come from the build machine.
if(NOT QX917_MINGW_PROCESSOR MATCHES "^(i686|x86_64)$")
  message(FATAL_ERROR "QX917_MINGW_PROCESSOR must be i686 or x86_64, not \"${QX917_MINGW_PROCESSOR}\"")
endif()
# CMake reads this file again for its compiler checks, which see only the variables listed here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QX917_MINGW_PROCESSOR)
set(triplet "${QX917_MINGW_PROCESSOR}-w64-mingw32")

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR "${QX917_MINGW_PROCESSOR}")

set(CMAKE_C_COMPILER "${triplet}-gcc-posix")
set(CMAKE_CXX_COMPILER "${triplet}-g++-posix")
set(CMAKE_RC_COMPILER "${triplet}-windres")

set(CMAKE_FIND_ROOT_PATH "/usr/${triplet}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No MinGW DLL has to ship beside the programs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
