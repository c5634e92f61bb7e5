# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# The program's identity is stated once, in project() and these cache variables;
# everything that shows it is generated from here.
set(QX917_COMPANY_NAME "QX917 Tools" CACHE STRING "Maker shown in version resources and packages")
set(QX917_LEGAL_COPYRIGHT "Copyright (C) 2026 QX917 Tools" CACHE STRING "Copyright line")
set(QX917_APP_NAME "QX917 Calculator" CACHE STRING "Name shown in menus and software centres")
# Reverse-DNS id, lower case as AppStream asks: names the desktop entry, the metainfo, the
# icons and the Wayland app id.
set(QX917_APP_ID "io.github.qx917calc.qx917calc" CACHE STRING "Desktop application id")
# The program's licence (SPDX), a fact of the sources rather than a setting; the firmware header,
# firmware/include/qx917/pmulpdiv.h, is MIT-0 instead (its own SPDX line).
set(QX917_LICENSE "MIT")
set(QX917_RELEASE_DATE "2026-12-16" CACHE STRING "Release date of PROJECT_VERSION, YYYY-MM-DD")

# Who hands out the packages sets these; the defaults invent no address (there is no public one).
set(QX917_PACKAGE_MAINTAINER "" CACHE STRING
  "Maintainer of the Debian package, \"Name <address>\": whoever builds it and answers for it")
set(QX917_HOMEPAGE_URL "" CACHE STRING "The program's public web page, if there is one")
set(QX917_CONTACT "" CACHE STRING "Where users report problems: an address or a web page")
# Built beforehand by the web preset: the builds that pack have no Emscripten.
set(QX917_WEB_PAGE_FILE "" CACHE FILEPATH
  "A qx917calc.html built by the web preset, to put into the packages (empty: none)")
if(QX917_WEB_PAGE_FILE AND NOT EXISTS "${QX917_WEB_PAGE_FILE}")
  message(FATAL_ERROR "QX917_WEB_PAGE_FILE: there is no \"${QX917_WEB_PAGE_FILE}\"; "
    "./scripts/build-web.sh builds the page and prints its path")
endif()
if(QX917_CONTACT)
  set(QX917_REPORT_PROBLEMS "Report problems to ${QX917_CONTACT}.")
else()
  set(QX917_REPORT_PROBLEMS
    "Report problems to whoever gave you this program (there is no public address).")
endif()

# The Windows installer's UpgradeCode, the same for every version and processor: it is how a new
# installer finds the installed one to replace. Never change it.
set(QX917_MSI_UPGRADE_CODE "9493809D-3D28-4EFE-B15E-C5D9FF0127BC")

configure_file("${CMAKE_CURRENT_LIST_DIR}/build_info.h.in"
  "${CMAKE_CURRENT_BINARY_DIR}/generated/qx917/build_info.h" @ONLY)
add_library(qx917_build_info INTERFACE)
add_library(qx917::build_info ALIAS qx917_build_info)
target_include_directories(qx917_build_info INTERFACE "${CMAKE_CURRENT_BINARY_DIR}/generated")
