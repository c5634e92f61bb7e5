# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks the tree as a desktop would read it.
include("${CHECKS_DIR}/common.cmake")

set(prefix "${WORK_DIR}/usr")
file(REMOVE_RECURSE "${WORK_DIR}")
run_ok(out err "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
check_file_list("${prefix}" "")
check_firmware_header("${prefix}")
check_copyright_file("${prefix}/share/doc/qx917calc/copyright")
check_no_invented_address("${prefix}")

# A man page as man shows it, with the warnings lintian asks man for (bad requests, unknown
# escapes, lines that do not fit); it must carry the version and `text`.
function(check_man_page name text)
  require_tool(MAN man-db)
  set(ENV{LC_ALL} C.UTF-8)
  set(ENV{MANWIDTH} 80)
  set(ENV{MANROFFSEQ} "")
  run_ok(page warnings "${MAN}" --warnings -E UTF-8 -l -Tutf8
    "${prefix}/share/man/man1/${name}.1.gz")
  expect_equal("man warnings for ${name}.1" "${warnings}" "")
  if(NOT page MATCHES "qx917calc ${VERSION}" OR NOT page MATCHES "${text}")
    message(FATAL_ERROR "the ${name} man page lacks its version line or \"${text}\":\n${page}")
  endif()
  # Where to report problems, in the words the packager's settings give.
  # Without the overstrikes of bold type and the hyphenation at line ends.
  string(ASCII 8 backspace)
  string(REGEX REPLACE ".${backspace}" "" flowing "${page}")
  string(REGEX REPLACE "‐\n *" "" flowing "${flowing}")
  string(REGEX REPLACE "[ \n]+" " " flowing "${flowing}")
  if(NOT flowing MATCHES "REPORTING BUGS ([^\n]*) COPYRIGHT"
     OR NOT CMAKE_MATCH_1 STREQUAL REPORT_PROBLEMS)
    message(FATAL_ERROR "the ${name} man page does not say \"${REPORT_PROBLEMS}\":\n${page}")
  endif()
endfunction()

if(HAVE_CLI_PROGRAM)
  check_cli_program("${prefix}/bin/qx917")
  check_man_page(qx917 "PMul: 250")
endif()
if(HAVE_GUI_PROGRAM)
  check_man_page(qx917calc "Alt\\+C")
endif()

if(NOT WITH_DESKTOP)
  return()
endif()

set(desktop_file "${prefix}/share/applications/${APP_ID}.desktop")
set(metainfo_file "${prefix}/share/metainfo/${APP_ID}.metainfo.xml")

require_tool(DESKTOP_FILE_VALIDATE desktop-file-utils)
run_ok(out err "${DESKTOP_FILE_VALIDATE}" "${desktop_file}")
expect_equal("desktop-file-validate output" "${out}${err}" "")

require_tool(APPSTREAMCLI appstream)
run_ok(out err "${APPSTREAMCLI}" validate --no-net --strict --no-color "${metainfo_file}")
# Success is one line; any hint, info, warning or error adds lines of its own.
string(STRIP "${out}${err}" verdict)
expect_equal("appstreamcli validate output" "${verdict}" "✔ Validation was successful.")

# What the validators do not know: that the pieces name each other and carry the project's data.
file(STRINGS "${desktop_file}" entry)
function(desktop_key key expected)
  set(value "<missing>")
  foreach(line IN LISTS entry)
    if(line MATCHES "^${key}=(.*)$")
      set(value "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  expect_equal("${key}= in the desktop entry" "${value}" "${expected}")
endfunction()
desktop_key(Icon "${APP_ID}")
desktop_key(Comment "${DESCRIPTION}")
desktop_key(Categories "Utility;Calculator;")
desktop_key(Exec "qx917calc")

file(READ "${metainfo_file}" metainfo)
foreach(pattern
    "<id>${APP_ID}</id>"
    "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
    "<icon type=\"stock\">${APP_ID}</icon>"
    "<summary>${DESCRIPTION}</summary>"
    "<release version=\"${VERSION}\" date=\"[0-9-]+\"/>"
    "<content_rating type=\"oars-1.1\"/>"
    "<metadata_license>MIT</metadata_license>"
    "<project_license>${LICENSE}</project_license>")
  if(NOT metainfo MATCHES "${pattern}")
    message(FATAL_ERROR "the metainfo lacks ${pattern}:\n${metainfo}")
  endif()
endforeach()

foreach(size 16 32 48 64 128 256)
  set(png "${prefix}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
  # Signature, IHDR length and type, width, height, bit depth, colour type.
  file(READ "${png}" header HEX LIMIT 26)
  math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${hex_size}" 2 -1 hex_size)
  string(LENGTH "${hex_size}" digits)
  math(EXPR pad "8 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  set(dimension "${zeros}${hex_size}")
  expect_equal("PNG header of ${png}" "${header}"
    "89504e470d0a1a0a0000000d49484452${dimension}${dimension}0806")
endforeach()
file(SHA256 "${SOURCE_DIR}/app/desktop/qx917calc.svg" artwork)
file(SHA256 "${prefix}/share/icons/hicolor/scalable/apps/${APP_ID}.svg" installed)
expect_equal("scalable icon" "${installed}" "${artwork}")
