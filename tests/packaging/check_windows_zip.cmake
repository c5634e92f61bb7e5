# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# The Windows ZIP as a user gets it: made by `cpack -G ZIP`, unpacked, its qx917.exe started under
# Wine. Run with cmake -P; the variables come from tests/packaging/CMakeLists.txt.
foreach(var CPACK BUILD_DIR SOURCE_DIR WORK_DIR VERSION PLATFORM WINE_RUN HAVE_GUI_PROGRAM)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_windows_zip.cmake: ${var} is not set")
  endif()
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/common.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/unpacked")
web_page_to_pack(page "${WORK_DIR}")
execute_process(
  COMMAND "${CPACK}" -G ZIP --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}"
    -D "CPACK_QX917_WEB_PAGE=${page}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack -G ZIP failed:\n${output}")
endif()

set(name "qx917calc-${VERSION}-${PLATFORM}")
set(zip "${WORK_DIR}/${name}.zip")
if(NOT EXISTS "${zip}")
  file(GLOB made "${WORK_DIR}/*.zip")
  message(FATAL_ERROR "cpack made no ${name}.zip, but: ${made}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${zip}"
  WORKING_DIRECTORY "${WORK_DIR}/unpacked" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${zip} does not unpack")
endif()

# One folder named like the zip, holding the programs, the web page, the readme, the licence and
# the firmware header with its CMake package, nothing else.
set(wanted "${name}/README.txt" "${name}/LICENSE.txt" "${name}/qx917.exe"
  "${name}/qx917calc.html" "${name}/include/qx917/pmulpdiv.h")
foreach(file qx917Config.cmake qx917ConfigVersion.cmake qx917Targets.cmake)
  list(APPEND wanted "${name}/share/cmake/qx917/${file}")
endforeach()
if(HAVE_GUI_PROGRAM)
  list(APPEND wanted "${name}/qx917calc.exe")
endif()
list(SORT wanted)
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${WORK_DIR}/unpacked"
  "${WORK_DIR}/unpacked/*")
list(SORT found)
if(NOT found STREQUAL wanted)
  message(FATAL_ERROR "${name}.zip holds:\n  ${found}\nexpected:\n  ${wanted}")
endif()
set(folder "${WORK_DIR}/unpacked/${name}")
check_packed_page("${folder}/qx917calc.html" "${page}")

# Windows text: every line ends in CRLF. Read as bytes: file(READ) as text drops the CRs.
function(expect_windows_text file)
  file(READ "${folder}/${file}" hex HEX)
  string(REGEX MATCHALL ".." bytes "${hex}")
  set(previous "")
  set(lines 0)
  foreach(byte IN LISTS bytes)
    set(is_lf OFF)
    set(after_cr OFF)
    if(byte STREQUAL "0a")
      set(is_lf ON)
    endif()
    if(previous STREQUAL "0d")
      set(after_cr ON)
    endif()
    if(NOT is_lf STREQUAL after_cr)
      message(FATAL_ERROR "${file} has a line end other than CRLF after line ${lines}")
    endif()
    if(byte STREQUAL "0a")
      math(EXPR lines "${lines} + 1")
    endif()
    set(previous "${byte}")
  endforeach()
  if(lines EQUAL 0 OR NOT previous STREQUAL "0a")
    message(FATAL_ERROR "${file} does not end its last line")
  endif()
endfunction()
expect_windows_text(README.txt)
expect_windows_text(LICENSE.txt)
file(SHA256 "${SOURCE_DIR}/firmware/include/qx917/pmulpdiv.h" source_header)
file(SHA256 "${folder}/include/qx917/pmulpdiv.h" zipped_header)
if(NOT zipped_header STREQUAL source_header)
  message(FATAL_ERROR "the zip's include/qx917/pmulpdiv.h differs from the source tree's")
endif()

file(READ "${folder}/README.txt" readme)
if(NOT readme MATCHES "${VERSION}")
  message(FATAL_ERROR "README.txt does not name version ${VERSION}")
endif()
# The readme names the page when the build was given one (the stand-in is given to cpack alone).
string(FIND "${readme}" "\nqx917calc.html the same window in any browser" names_page)
if(WEB_PAGE AND names_page LESS 0)
  message(FATAL_ERROR "README.txt does not describe qx917calc.html:\n${readme}")
elseif(NOT WEB_PAGE AND names_page GREATER_EQUAL 0)
  message(FATAL_ERROR "README.txt describes a qx917calc.html the build was not given")
endif()

# The licence: the copyright line, and the full terms of both licences as LICENSES/ has them
# (compared word by word, the line breaks being the file's own).
file(READ "${folder}/LICENSE.txt" licence)
string(REGEX REPLACE "[ \r\n]+" " " licence_words "${licence}")
foreach(id MIT MIT-0)
  file(READ "${SOURCE_DIR}/LICENSES/${id}.txt" terms)
  string(FIND "${terms}" "Permission is hereby granted" start)
  string(SUBSTRING "${terms}" ${start} -1 terms)
  string(REGEX REPLACE "[ \n]+" " " terms "${terms}")
  string(STRIP "${terms}" terms)
  string(FIND "${licence_words}" "${terms}" at)
  if(at LESS 0)
    message(FATAL_ERROR "LICENSE.txt lacks the terms of ${id}:\n${licence}")
  endif()
endforeach()
if(NOT licence MATCHES "Copyright \\(C\\) 2026 QX917 Tools"
   OR NOT licence MATCHES "MIT-0[^\n]*include\\\\qx917\\\\pmulpdiv\\.h")
  message(FATAL_ERROR "LICENSE.txt lacks the copyright line or does not name the firmware "
    "header's licence:\n${licence}")
endif()

# The unpacked program, away from the build tree, computes.
execute_process(COMMAND "${WINE_RUN}" "${folder}/qx917.exe" 1000 0 0
  WORKING_DIRECTORY "${folder}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
string(REPLACE "\r" "" output "${output}")
set(expected "PMul: 250\nPDiv: 2\nPIdeal: 7.8125\nPBest: 7.8125\n")
if(NOT result EQUAL 0 OR NOT output STREQUAL expected)
  message(FATAL_ERROR "qx917.exe 1000 0 0 from the zip: status ${result}, output:\n${output}"
    "stderr:\n${errors}\nexpected:\n${expected}")
endif()
message(STATUS "${name}.zip: ${found}; qx917.exe computes")
