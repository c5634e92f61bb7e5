# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Builds the Debian package as a packager would, with a maintainer of their own, unpacks it as
# dpkg would install it, runs the unpacked tool, and has lintian judge the package.
include("${CHECKS_DIR}/common.cmake")
require_tool(DPKG dpkg)
require_tool(DPKG_DEB dpkg)
require_tool(GZIP gzip)
require_tool(LINTIAN lintian)

file(REMOVE_RECURSE "${WORK_DIR}")
set(cpack "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake")
# Without a maintainer there is no package, rather than one with an invented address.
execute_process(COMMAND ${cpack} -B "${WORK_DIR}/unsigned" -D CPACK_DEBIAN_PACKAGE_MAINTAINER=
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT "${out}${err}" MATCHES "needs a maintainer")
  message(FATAL_ERROR "cpack without a maintainer: status ${rc}, expected a failure naming the "
    "missing maintainer:\n${out}${err}")
endif()

set(maintainer "Pat Packager <pat@packager.test>")
web_page_to_pack(page "${WORK_DIR}")
run_ok(out err ${cpack} -B "${WORK_DIR}/out" -D "CPACK_DEBIAN_PACKAGE_MAINTAINER=${maintainer}"
  -D "CPACK_QX917_WEB_PAGE=${page}")

file(GLOB debs "${WORK_DIR}/out/*.deb")
run_ok(arch err "${DPKG}" --print-architecture)
string(STRIP "${arch}" arch)
expect_equal("package files" "${debs}" "${WORK_DIR}/out/qx917calc_${VERSION}_${arch}.deb")

run_ok(control err "${DPKG_DEB}" --field "${debs}")
function(control_field name out)
  if(NOT control MATCHES "(^|\n)${name}: ([^\n]*)")
    message(FATAL_ERROR "the package has no ${name} field:\n${control}")
  endif()
  set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()
control_field(Package value)
expect_equal("Package" "${value}" "qx917calc")
control_field(Version value)
expect_equal("Version" "${value}" "${VERSION}")
control_field(Maintainer value)
expect_equal("Maintainer" "${value}" "${maintainer}")
if(HOMEPAGE)
  control_field(Homepage value)
  expect_equal("Homepage" "${value}" "${HOMEPAGE}")
elseif(control MATCHES "(^|\n)Homepage:")
  message(FATAL_ERROR "a Homepage field, though none is set:\n${control}")
endif()
# shlibdeps names the C library for any program; the window needs Qt on top.
control_field(Depends depends)
set(needed libc6 libstdc\\+\\+6)
if(HAVE_GUI_PROGRAM)
  list(APPEND needed libqt6widgets6)
endif()
foreach(lib IN LISTS needed)
  if(NOT depends MATCHES "(^|, )${lib} \\(>= ")
    message(FATAL_ERROR "Depends lacks a versioned ${lib}: ${depends}")
  endif()
endforeach()
if(WITH_DESKTOP)
  control_field(Recommends value)
  expect_equal("Recommends" "${value}" "fonts-wine, qt6-wayland")
  if(NOT depends MATCHES "(^|, )qt6-base-abi \\(= ")
    message(FATAL_ERROR "Depends lacks the Qt private interface's qt6-base-abi: ${depends}")
  endif()
endif()

set(root "${WORK_DIR}/root")
run_ok(out err "${DPKG}" -x "${debs}" "${root}")
set(doc "${root}/usr/share/doc/qx917calc")
check_file_list("${root}" "usr/" share/doc/qx917calc/changelog.gz share/qx917calc/qx917calc.html)
check_packed_page("${root}/usr/share/qx917calc/qx917calc.html" "${page}")
# Data for everyone to read, owned by root, as dpkg will install it.
run_ok(listing err "${DPKG_DEB}" --contents "${debs}")
if(NOT listing MATCHES "(^|\n)-rw-r--r-- root/root +[0-9]+ [^\n]* \\./usr/share/qx917calc/qx917calc\\.html\n")
  message(FATAL_ERROR "the page is not a root-owned file of mode 644:\n${listing}")
endif()
check_firmware_header("${root}/usr")
check_copyright_file("${doc}/copyright")
check_no_invented_address("${root}" "${maintainer}")
check_cli_program("${root}/usr/bin/qx917")

# The changelog's one entry is this version's, signed by the maintainer.
run_ok(changelog err "${GZIP}" -dc "${doc}/changelog.gz")
if(NOT changelog MATCHES "^qx917calc \\(${VERSION}\\) [a-z]+; urgency=[a-z]+\n"
   OR NOT changelog MATCHES "\n -- ${maintainer}  [A-Z][a-z][a-z], [0-9]+ [A-Z][a-z][a-z] [0-9]+ ")
  message(FATAL_ERROR "changelog.gz is not this version's entry signed by ${maintainer}:\n"
    "${changelog}")
endif()

# Errors fail; warnings and the rest are shown in the test's log.
execute_process(COMMAND "${LINTIAN}" --display-info --fail-on error "${debs}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "lintian:\n${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lintian finds errors in the package (status ${rc}):\n${out}${err}")
endif()
