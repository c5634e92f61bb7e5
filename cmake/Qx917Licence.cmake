# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# The licences' names and terms as each installation's licence file puts them (app/debian's
# copyright file, app/windows' LICENSE.txt): the texts come from LICENSES/, the program's licence
# from QX917_LICENSE and the firmware header's from its own SPDX line.
#   QX917_LICENSE_TITLE, QX917_LICENSE_TERMS                     the program's
#   QX917_FIRMWARE_LICENSE, _TITLE, _TERMS                       the firmware header's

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
