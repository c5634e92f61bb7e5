# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Builds the Windows installer of a Windows build tree:
#   cmake -DSETTINGS=<build>/app/windows/msi-settings.cmake -DOUTPUT=<file.msi> -DWORK_DIR=<dir>
#         [-DVERSION=x.y.z] [-DARCH=x86|x64] -P make_msi.cmake
# The build's install rules stage the files (stripped, as for the ZIP), qx917calc.wxs.in is
# configured from SETTINGS and wixl compiles it. VERSION and ARCH default to the build's own; the
# tests give others to make an upgrade, or the other processor's package, of the same files.
# The ProductCode follows from UpgradeCode, version and processor, so each version and processor
# has its own and a rebuild keeps it; component codes follow from UpgradeCode and component name.
cmake_minimum_required(VERSION 3.25)

foreach(var SETTINGS OUTPUT WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "make_msi.cmake: ${var} is not set")
  endif()
endforeach()
include("${SETTINGS}")
if(DEFINED VERSION)
  set(MSI_VERSION "${VERSION}")
endif()
if(DEFINED ARCH)
  set(MSI_ARCH "${ARCH}")
endif()

# Windows Installer compares major.minor.build (at most 255.255.65535) and ignores a fourth field.
if(NOT MSI_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$"
   OR CMAKE_MATCH_1 GREATER 255 OR CMAKE_MATCH_2 GREATER 255 OR CMAKE_MATCH_3 GREATER 65535)
  message(FATAL_ERROR "make_msi.cmake: \"${MSI_VERSION}\" is no installer version (a.b.c, at most "
    "255.255.65535)")
endif()
math(EXPR next_build "${CMAKE_MATCH_3} + 1")
set(MSI_NEXT_VERSION "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${next_build}")

if(MSI_ARCH STREQUAL "x64")
  set(MSI_WIN64 "yes")
  set(MSI_PLATFORM_TEXT "64-bit")
elseif(MSI_ARCH STREQUAL "x86")
  set(MSI_WIN64 "no")
  set(MSI_PLATFORM_TEXT "32-bit")
else()
  message(FATAL_ERROR "make_msi.cmake: ARCH is x86 or x64, not \"${MSI_ARCH}\"")
endif()

# No home page, no link in the installed-programs entry (wixl refuses an empty property).
set(MSI_HOMEPAGE_PROPERTY "")
if(MSI_HOMEPAGE)
  set(MSI_HOMEPAGE_PROPERTY "<Property Id=\"ARPURLINFOABOUT\" Value=\"${MSI_HOMEPAGE}\"/>")
endif()

string(UUID MSI_PRODUCT_CODE NAMESPACE "${MSI_UPGRADE_CODE}"
  NAME "ProductCode ${MSI_VERSION} ${MSI_ARCH}" TYPE SHA1 UPPER)
file(READ "${MSI_TEMPLATE}" template)
string(REGEX MATCHALL "@MSI_GUID_[A-Za-z0-9_]+@" guid_refs "${template}")
list(REMOVE_DUPLICATES guid_refs)
foreach(ref IN LISTS guid_refs)
  string(REGEX REPLACE "^@MSI_GUID_(.*)@$" "\\1" component "${ref}")
  string(UUID MSI_GUID_${component} NAMESPACE "${MSI_UPGRADE_CODE}"
    NAME "Component ${component}" TYPE SHA1 UPPER)
endforeach()

function(run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # wixl warns, and goes on, about what it does not understand: that would be a wrong package.
  if(NOT rc EQUAL 0 OR err MATCHES "WARNING|CRITICAL")
    message(FATAL_ERROR "make_msi.cmake: ${what} failed (${rc}):\n${out}${err}")
  endif()
endfunction()

# wixl takes sources relative to where it runs: WORK_DIR, with the icon and the staged tree.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(MSI_STAGE "stage")
run("staging the install tree"
  "${CMAKE_COMMAND}" --install "${MSI_BUILD_DIR}" --prefix "${WORK_DIR}/${MSI_STAGE}" --strip)
file(COPY_FILE "${MSI_ICON}" "${WORK_DIR}/qx917calc.ico")
set(MSI_ICON "qx917calc.ico")

set(wxs "${WORK_DIR}/qx917calc.wxs")
configure_file("${MSI_TEMPLATE}" "${wxs}" @ONLY)

# The package carries what the install rules install, no more and no less.
string(REGEX MATCHALL "Source=\"@MSI_STAGE@/[^\"]+\"" sources "${template}")
list(TRANSFORM sources REPLACE "^Source=\"@MSI_STAGE@/(.*)\"$" "\\1")
list(SORT sources)
file(GLOB_RECURSE staged LIST_DIRECTORIES false RELATIVE "${WORK_DIR}/${MSI_STAGE}"
  "${WORK_DIR}/${MSI_STAGE}/*")
list(SORT staged)
if(NOT sources STREQUAL staged)
  set(missing ${staged})
  if(sources)
    list(REMOVE_ITEM missing ${sources})
  endif()
  set(absent ${sources})
  if(staged)
    list(REMOVE_ITEM absent ${staged})
  endif()
  message(FATAL_ERROR "make_msi.cmake: ${MSI_TEMPLATE} and the install rules disagree\n"
    "  installed but not in the package: ${missing}\n"
    "  in the package but not installed: ${absent}")
endif()

get_filename_component(output_dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${output_dir}")
run("wixl" "${MSI_WIXL}" --arch "${MSI_ARCH}" -o "${OUTPUT}.part" qx917calc.wxs)
# The installation folder goes at the end of the user's PATH, so that a new console finds
# qx917, and leaves it on uninstall: "=" sets it, "-" removes it with the component, no "*" makes
# it the user's variable, "[~];" appends to the value there. The actions are the standard ones
# at their standard places in the sequence.
set(path_entry "INSERT INTO `Environment` (`Environment`, `Name`, `Value`, `Component_`) \
VALUES ('UserPath', '=-PATH', '[~];[INSTALLDIR]', 'Programs')")
# The value's ";" stays inside the one argument on its way through run().
string(REPLACE ";" "\\;" path_entry "${path_entry}")
run("msibuild (PATH entry)" "${MSI_MSIBUILD}" "${OUTPUT}.part" -q
  "CREATE TABLE `Environment` (`Environment` CHAR(72) NOT NULL, `Name` CHAR(255) NOT NULL \
LOCALIZABLE, `Value` CHAR(255) LOCALIZABLE, `Component_` CHAR(72) NOT NULL \
PRIMARY KEY `Environment`)"
  -q "${path_entry}"
  -q "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) \
VALUES ('RemoveEnvironmentStrings', 3300)"
  -q "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) \
VALUES ('WriteEnvironmentStrings', 5200)")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
message(STATUS "${OUTPUT}: ${MSI_PRODUCT_NAME} ${MSI_VERSION} (${MSI_ARCH}), "
  "ProductCode {${MSI_PRODUCT_CODE}}")
