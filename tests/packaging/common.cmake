# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Helpers shared by the install and package checks (run with cmake -P).

function(require_tool var package)
  if(NOT ${var} OR ${var} MATCHES "-NOTFOUND$")
    message(FATAL_ERROR "${var} is missing; install the Debian package ${package}")
  endif()
endfunction()

# Files below the prefix (/usr in the package), in the places desktops, man and CMake look for
# them.
function(expected_files out)
  set(files "")
  if(HAVE_CLI_PROGRAM)
    list(APPEND files bin/qx917 share/man/man1/qx917.1.gz)
  endif()
  if(HAVE_GUI_PROGRAM)
    list(APPEND files bin/qx917calc)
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
  # The firmware header with its CMake package, in every installation.
  list(APPEND files
    include/qx917/pmulpdiv.h
    share/cmake/qx917/qx917Config.cmake
    share/cmake/qx917/qx917ConfigVersion.cmake
    share/cmake/qx917/qx917Targets.cmake)
  list(SORT files)
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

function(check_file_list root prefix)
  file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
  list(SORT found)
  expected_files(wanted)
  list(TRANSFORM wanted PREPEND "${prefix}")
  if(NOT found STREQUAL wanted)
    set(missing ${wanted})
    list(REMOVE_ITEM missing ${found})
    set(extra ${found})
    list(REMOVE_ITEM extra ${wanted})
    message(FATAL_ERROR "file list differs\n  missing: ${missing}\n  unexpected: ${extra}")
  endif()
endfunction()

# Runs a program and fails unless it exits 0; stdout and stderr come back separately.
function(run_ok out err)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e)
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " cmd)
    message(FATAL_ERROR "${cmd} exited with ${rc}\n${o}${e}")
  endif()
  set(${out} "${o}" PARENT_SCOPE)
  set(${err} "${e}" PARENT_SCOPE)
endfunction()

function(expect_equal what actual expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what}: got\n[${actual}]\nexpected\n[${expected}]")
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
