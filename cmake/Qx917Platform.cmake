# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# What this build is for, decided once; every 32/64-bit choice (package names, the installer's
# platform, the Wine prefix, the readme) reads these variables.
#   QX917_WINDOWS_PLATFORM     win64 or win32: the packages' suffix and the Wine prefix's kind
#   QX917_WINDOWS_BITS         64 or 32
#   QX917_MSI_ARCH             x64 or x86, the installer's platform
#   QX917_INSTALL_PROGRAM_DIR  where the programs go: bin/, or on Windows the one folder that
#                              holds the programs, the readme and the licence side by side
include(GNUInstallDirs)

if(WIN32)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(QX917_WINDOWS_PLATFORM win64)
    set(QX917_WINDOWS_BITS 64)
    set(QX917_MSI_ARCH x64)
  else()
    set(QX917_WINDOWS_PLATFORM win32)
    set(QX917_WINDOWS_BITS 32)
    set(QX917_MSI_ARCH x86)
  endif()
  set(QX917_INSTALL_PROGRAM_DIR ".")
else()
  set(QX917_INSTALL_PROGRAM_DIR "${CMAKE_INSTALL_BINDIR}")
endif()
