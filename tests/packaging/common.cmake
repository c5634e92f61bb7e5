# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Helpers shared by the install and package checks (run with cmake -P).
include("${CMAKE_CURRENT_LIST_DIR}/../support/checks.cmake")

# Files below the prefix (/usr in the package), in the places desktops, man and CMake look for
# them.
function(expected_files out)
  set(files "")
  if(HAVE_CLI_PROGRAM)
    list(APPEND files bin/qx917 share/man/man1/qx917.1.gz)
  endif()
  if(HAVE_GUI_PROGRAM)
    list(APPEND files bin/qx917calc share/man/man1/qx917calc.1.gz)
  endif()
  if(WITH_DESKTOP)
    list(APPEND files
      share/applications/${APP_ID}.desktop
      share/metainfo/${APP_ID}.metainfo.xml
      share/icons/hicolor/scalable/apps/${APP_ID}.svg)
    foreach(size 16 32 48 64 128 256)
      list(APPEND files share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    endforeach()
  endif()
  # The firmware header with its CMake package and the licence, in every installation.
  list(APPEND files
    share/doc/qx917calc/copyright
    include/qx917/pmulpdiv.h
    share/cmake/qx917/qx917Config.cmake
    share/cmake/qx917/qx917ConfigVersion.cmake
    share/cmake/qx917/qx917Targets.cmake)
  list(SORT files)
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# check_file_list(<root> <prefix> [<more files below the prefix>...])
function(check_file_list root prefix)
  file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
  list(SORT found)
  expected_files(wanted)
  list(APPEND wanted ${ARGN})
  list(SORT wanted)
  list(TRANSFORM wanted PREPEND "${prefix}")
  if(NOT found STREQUAL wanted)
    set(missing ${wanted})
    list(REMOVE_ITEM missing ${found})
    set(extra ${found})
    list(REMOVE_ITEM extra ${wanted})
    message(FATAL_ERROR "file list differs\n  missing: ${missing}\n  unexpected: ${extra}")
  endif()
endfunction()

# The page to pack: the build's own (-DQX917_WEB_PAGE_FILE) or, as the packaging builds take it
# ready-made, a stand-in written into `dir`.
function(web_page_to_pack out dir)
  if(WEB_PAGE)
    set(${out} "${WEB_PAGE}" PARENT_SCOPE)
    return()
  endif()
  file(WRITE "${dir}/qx917calc.html"
    "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>QX917</title></head>"
    "<body><p>A page packed as it was given.</p></body></html>\n")
  set(${out} "${dir}/qx917calc.html" PARENT_SCOPE)
endfunction()

# Fails unless `packed` has the same bytes as `page`.
function(check_packed_page packed page)
  if(NOT EXISTS "${packed}")
    message(FATAL_ERROR "the package has no ${packed}")
  endif()
  file(SHA256 "${page}" given)
  file(SHA256 "${packed}" found)
  if(NOT found STREQUAL given)
    message(FATAL_ERROR "${packed} differs from the page given, ${page}")
  endif()
endfunction()

# The example every user meets first, and the version line fed by project().
function(check_cli_program program)
  run_ok(out err "${program}" 1000 0 0)
  expect_equal("${program} 1000 0 0" "${out}${err}" "PMul: 250\nPDiv: 2\nPIdeal: 7.8125\nPBest: 7.8125\n")
  run_ok(out err "${program}" --version)
  expect_equal("${program} --version" "${out}${err}" "qx917 ${VERSION}\n${DESCRIPTION}\n")
endfunction()

# The installed firmware header is the one of the source tree.
function(check_firmware_header root)
  file(SHA256 "${SOURCE_DIR}/firmware/include/qx917/pmulpdiv.h" source)
  file(SHA256 "${root}/include/qx917/pmulpdiv.h" installed)
  expect_equal("installed qx917/pmulpdiv.h" "${installed}" "${source}")
endfunction()

# The Debian machine-readable copyright file: the program under LICENSE, the firmware header
# under its own licence, each licence's full text as in LICENSES/.
function(check_copyright_file file)
  file(READ "${file}" copyright)
  set(header_paragraph
    "Files: firmware/include/qx917/pmulpdiv.h\nCopyright: [^\n]+\nLicense: MIT-0\n")
  foreach(pattern
      "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
      "\n\nFiles: \\*\nCopyright: 2026 QX917 Tools\nLicense: ${LICENSE}\n"
      "\n\n${header_paragraph}")
    if(NOT copyright MATCHES "${pattern}")
      message(FATAL_ERROR "${file} lacks ${pattern}:\n${copyright}")
    endif()
  endforeach()
  foreach(id ${LICENSE} MIT-0)
    # The stand-alone paragraph, its text unfolded again.
    if(NOT copyright MATCHES "\n\nLicense: ${id}\n(( [^\n]*\n?)+)")
      message(FATAL_ERROR "${file} has no text for ${id}:\n${copyright}")
    endif()
    # Compared word by word: the folding's spaces and "." lines are no part of the text.
    string(REPLACE "\n .\n" "\n" text "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "[ \n]+" " " text "${text}")
    string(STRIP "${text}" text)
    file(READ "${SOURCE_DIR}/LICENSES/${id}.txt" original)
    string(REGEX REPLACE "[ \n]+" " " original "${original}")
    string(FIND "${original}" "${text}" at)
    if(at LESS 0
       OR NOT text MATCHES "^Permission is hereby granted.* OTHER DEALINGS IN THE SOFTWARE\\.$")
      message(FATAL_ERROR "${file}: the text of ${id} is not that of LICENSES/${id}.txt:\n${text}")
    endif()
  endforeach()
endfunction()

# Nothing installed shows a mail address but those the packager set (the contact, and the ones
# given): no invented one.
function(check_no_invented_address root)
  set(set_by_packager "${CONTACT}" ${ARGN})
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${root}/*")
  foreach(file IN LISTS files)
    if(file MATCHES "\\.gz$")
      execute_process(COMMAND gzip -dc "${file}" OUTPUT_VARIABLE text RESULT_VARIABLE rc)
    else()
      file(STRINGS "${file}" lines REGEX "@")
      list(JOIN lines "\n" text)
    endif()
    string(REGEX MATCHALL "[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+\\.[A-Za-z0-9.-]+" addresses "${text}")
    foreach(address IN LISTS addresses)
      string(FIND "${set_by_packager}" "${address}" set_by)
      if(set_by LESS 0)
        message(FATAL_ERROR "${file} shows the address ${address}, which nobody set")
      endif()
    endforeach()
  endforeach()
endfunction()
