# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# The licence as each installation carries it: on Linux the Debian machine-readable copyright
# file in the documentation folder (the .deb's /usr/share/doc/qx917calc/copyright), on Windows
# LICENSE.txt beside the programs (ZIP and MSI). The texts come from LICENSES/, the program's
# licence from QX917_LICENSE and the firmware header's from its own SPDX line.
include(GNUInstallDirs)

set(QX917_FIRMWARE_HEADER "${PROJECT_SOURCE_DIR}/firmware/include/qx917/pmulpdiv.h")
# REUSE-IgnoreStart: the tag below is searched for, not this file's licence.
file(STRINGS "${QX917_FIRMWARE_HEADER}" spdx_line REGEX "SPDX-License-Identifier: " LIMIT_COUNT 1)
if(NOT spdx_line MATCHES "SPDX-License-Identifier: ([A-Za-z0-9.+-]+)")
  message(FATAL_ERROR "${QX917_FIRMWARE_HEADER} names no licence (SPDX-License-Identifier)")
endif()
# REUSE-IgnoreEnd
set(QX917_FIRMWARE_LICENSE "${CMAKE_MATCH_1}")

# The terms of licence `id` from LICENSES/<id>.txt, without its title and the template line
# "Copyright <year> <copyright holders>", which the packages fill in themselves.
function(qx917_licence_terms out id)
  set(file "${PROJECT_SOURCE_DIR}/LICENSES/${id}.txt")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "No text for the licence \"${id}\": ${file} is missing (QX917_LICENSE "
      "is one SPDX identifier with its text in LICENSES/)")
  endif()
  file(READ "${file}" text)
  string(FIND "${text}" "<copyright holders>" holders)
  if(holders GREATER_EQUAL 0)
    string(SUBSTRING "${text}" ${holders} -1 text)
    string(FIND "${text}" "\n" line_end)
    string(SUBSTRING "${text}" ${line_end} -1 text)
  endif()
  string(STRIP "${text}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

foreach(var LICENSE FIRMWARE_LICENSE)
  qx917_licence_terms(QX917_${var}_TERMS "${QX917_${var}}")
  # Its name, the first line of its text ("MIT License").
  file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSES/${QX917_${var}}.txt" QX917_${var}_TITLE
    LIMIT_COUNT 1)
endforeach()

if(WIN32)
  # Notepad before Windows 10 shows LF-only text as one line. NEWLINE_STYLE converts the
  # template's line ends, not those inside the texts put in.
  foreach(var LICENSE FIRMWARE_LICENSE)
    string(REPLACE "\n" "\r\n" QX917_${var}_TERMS "${QX917_${var}_TERMS}")
  endforeach()
  configure_file("${PROJECT_SOURCE_DIR}/app/windows/LICENSE.txt.in"
    "${PROJECT_BINARY_DIR}/app/windows/LICENSE.txt" @ONLY NEWLINE_STYLE CRLF)
  install(FILES "${PROJECT_BINARY_DIR}/app/windows/LICENSE.txt" DESTINATION "${QX917_PROGRAM_DIR}")
  return()
endif()

# A licence text as a field's continuation lines: indented by one space, "." for a blank line.
function(qx917_dep5_text out text)
  string(REGEX REPLACE "\n\n+" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

qx917_dep5_text(QX917_LICENSE_DEP5 "${QX917_LICENSE_TERMS}")
qx917_dep5_text(QX917_FIRMWARE_LICENSE_DEP5 "${QX917_FIRMWARE_LICENSE_TERMS}")
string(REGEX REPLACE "^Copyright +(\\([Cc]\\) +)?" "" QX917_DEP5_COPYRIGHT
  "${QX917_LEGAL_COPYRIGHT}")
# Optional fields, each on a line of its own: an empty line would end the paragraph.
set(QX917_DEP5_UPSTREAM_FIELDS "")
if(QX917_CONTACT)
  string(APPEND QX917_DEP5_UPSTREAM_FIELDS "\nUpstream-Contact: ${QX917_CONTACT}")
endif()
if(QX917_HOMEPAGE_URL)
  string(APPEND QX917_DEP5_UPSTREAM_FIELDS "\nSource: ${QX917_HOMEPAGE_URL}")
endif()
configure_file("${PROJECT_SOURCE_DIR}/app/debian/copyright.in"
  "${PROJECT_BINARY_DIR}/app/debian/copyright" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/app/debian/copyright" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
