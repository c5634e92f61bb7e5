# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# The program's identity is stated once, in project() and these cache variables;
# everything that shows it is generated from here.
set(QX917_COMPANY_NAME "QX917 Tools" CACHE STRING "Maker shown in version resources and packages")
set(QX917_LEGAL_COPYRIGHT "Copyright (C) 2026 QX917 Tools" CACHE STRING "Copyright line")
set(QX917_CONTACT_EMAIL "qx917calc@example.invalid" CACHE STRING "Maker's contact address for packages")
set(QX917_APP_NAME "QX917 Calculator" CACHE STRING "Name shown in menus and software centres")
# Reverse-DNS id, lower case as AppStream asks: names the desktop entry, the metainfo, the
# icons and the Wayland app id.
set(QX917_APP_ID "io.github.qx917calc.qx917calc" CACHE STRING "Desktop application id")
set(QX917_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX expression of the program's licence")
set(QX917_RELEASE_DATE "2026-12-16" CACHE STRING "Release date of PROJECT_VERSION, YYYY-MM-DD")
# The Windows installer's UpgradeCode, the same for every version and processor: it is how a new
# installer finds the installed one to replace. Never change it.
set(QX917_MSI_UPGRADE_CODE "9493809D-3D28-4EFE-B15E-C5D9FF0127BC")

configure_file("${CMAKE_CURRENT_LIST_DIR}/build_info.h.in"
  "${CMAKE_CURRENT_BINARY_DIR}/generated/qx917/build_info.h" @ONLY)
add_library(qx917_build_info INTERFACE)
add_library(qx917::build_info ALIAS qx917_build_info)
target_include_directories(qx917_build_info INTERFACE "${CMAKE_CURRENT_BINARY_DIR}/generated")
