# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# How ctest runs a GoogleTest executable built for Windows: once under Wine for all its cases,
# and each case then as a test of its own that reads its result from that run. (A Wine process
# start costs a quarter of a second and more; this is one per executable instead of one per
# case.) The run goes through this script; the listing and a case's result go through
# gtest_under_wine.sh, the executable's emulator in the build (see qx917_add_gtest), from the
# file this script wrote for it:
#   cmake -DWINE_RUN=<wine-run> -DRESULTS=<file.xml> -P gtest_under_wine.cmake -- EXE [ARGS...]
# ARGS:
#   (none)                     runs every case under Wine, writing RESULTS and, for each case,
#                              RESULTS.cases/SUITE.CASE ("/" written as "%2F"): its exit status
#                              on the first line, then what the case's test prints; fails only
#                              when the program did not run to its end (the cases report
#                              themselves)
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/Qx917GeneratedFiles.cmake")

set(args "")
set(after_separator OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_separator)
    list(APPEND args "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_separator ON)
  endif()
endforeach()
list(POP_FRONT args program)
if(NOT program OR NOT WINE_RUN OR NOT RESULTS)
  message(FATAL_ERROR "usage: cmake -DWINE_RUN=... -DRESULTS=... -P gtest_under_wine.cmake -- EXE [ARGS]")
endif()

# What the test of one case prints, from its element in the results, and whether it failed.
function(qx917_case_report out_text out_failed suite case element)
  set(text "")
  set(failed 0)
  if(element MATCHES "<failure")
    # The messages as GoogleTest printed them, from the failures' CDATA sections.
    set(rest "${element}")
    while(TRUE)
      string(FIND "${rest}" "<![CDATA[" start)
      if(start EQUAL -1)
        break()
      endif()
      math(EXPR start "${start} + 9")
      string(SUBSTRING "${rest}" ${start} -1 rest)
      string(FIND "${rest}" "]]>" end)
      string(SUBSTRING "${rest}" 0 ${end} message)
      string(APPEND text "${message}\n")
      string(SUBSTRING "${rest}" ${end} -1 rest)
    endwhile()
    string(APPEND text "[  FAILED  ] ${suite}.${case}\n")
    set(failed 1)
  elseif(element MATCHES "result=\"skipped\"")
    string(APPEND text "[  SKIPPED ] ${suite}.${case}\n")
  else()
    string(APPEND text "[       OK ] ${suite}.${case}\n")
  endif()
  set(${out_text} "${text}" PARENT_SCOPE)
  set(${out_failed} ${failed} PARENT_SCOPE)
endfunction()

# One file per <testcase name="CASE" ... classname="SUITE"/> or <testcase ...>...</testcase>.
function(qx917_write_case_results xml dir)
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  set(rest "${xml}")
  while(TRUE)
    string(FIND "${rest}" "<testcase " at)
    if(at EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${rest}" ${at} -1 rest)
    string(FIND "${rest}" ">" tag_end)
    string(SUBSTRING "${rest}" 0 ${tag_end} tag)
    if(tag MATCHES "/$")
      set(element "${tag}")
    else()
      string(FIND "${rest}" "</testcase>" element_end)
      string(SUBSTRING "${rest}" 0 ${element_end} element)
    endif()
    string(LENGTH "${element}" length)
    string(SUBSTRING "${rest}" ${length} -1 rest)
    if(NOT tag MATCHES " name=\"([^\"]*)\"")
      message(FATAL_ERROR "a testcase without a name in ${RESULTS}: ${tag}")
    endif()
    qx917_xml_unescape(case "${CMAKE_MATCH_1}")
    if(NOT tag MATCHES " classname=\"([^\"]*)\"")
      message(FATAL_ERROR "a testcase without a classname in ${RESULTS}: ${tag}")
    endif()
    qx917_xml_unescape(suite "${CMAKE_MATCH_1}")
    qx917_case_report(text failed "${suite}" "${case}" "${element}")
    string(REPLACE "/" "%2F" file_name "${suite}.${case}")
    file(WRITE "${dir}/${file_name}" "${failed}\n${text}")
  endwhile()
endfunction()

if(args STREQUAL "")
  file(REMOVE "${RESULTS}")
  file(REMOVE_RECURSE "${RESULTS}.cases")
  # Wine's drive Z: is the build machine's root.
  execute_process(COMMAND "${WINE_RUN}" "${program}" "--gtest_output=xml:Z:${RESULTS}"
    RESULT_VARIABLE status)
  if(EXISTS "${RESULTS}")
    file(READ "${RESULTS}" xml)
  endif()
  # Status 1 with failed cases is a finished run; anything else without a failure is a crash.
  if(NOT xml MATCHES "</testsuites>[ \n]*$")
    message(FATAL_ERROR "${program} ended with ${status} before writing all its results")
  endif()
  qx917_write_case_results("${xml}" "${RESULTS}.cases")
  if(NOT (status EQUAL 0 OR (status EQUAL 1 AND xml MATCHES "<testsuites [^>]*failures=\"[1-9]")))
    message(FATAL_ERROR "${program} ended with ${status} after writing its results")
  endif()
  return()
endif()

message(FATAL_ERROR "gtest_under_wine.cmake: unexpected arguments: ${args}")
