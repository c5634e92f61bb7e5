# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) on the staged tree of the Debian package: stops when the
# package has no maintainer, and writes the package's changelog, whose entry is signed by the
# maintainer (Debian wants one in every package). The CPACK_* variables come from
# cmake/Qx917Package.cmake, or from `cpack -D`.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

set(maintainer "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
if(NOT maintainer MATCHES "^[^<>]*[^<> ] <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR "The Debian package needs a maintainer, \"Name <address>\", who answers for "
    "it; there is no public one to default to. Configure with "
    "-DQX917_PACKAGE_MAINTAINER=\"Your Name <you@your.domain>\", or give cpack "
    "-D CPACK_DEBIAN_PACKAGE_MAINTAINER=\"...\" (now: \"${maintainer}\")")
endif()

# Debian dates the entry in RFC 5322 form, weekday included: what `date -R` writes.
if(NOT CPACK_QX917_RELEASE_DATE MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
  message(FATAL_ERROR "release date \"${CPACK_QX917_RELEASE_DATE}\" is not YYYY-MM-DD")
endif()
find_program(date_program date REQUIRED)
execute_process(COMMAND "${date_program}" -u -R -d "${CPACK_QX917_RELEASE_DATE} 00:00:00 UTC"
  OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "date cannot read the release date ${CPACK_QX917_RELEASE_DATE}")
endif()

set(doc_dir
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_QX917_DOC_DIR}")
# A native package (no Debian revision in the version) names it changelog.gz.
set(changelog "${doc_dir}/changelog")
file(WRITE "${changelog}"
  "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium\n"
  "\n"
  "  * Release ${CPACK_PACKAGE_VERSION}.\n"
  "\n"
  " -- ${maintainer}  ${date}\n")
find_program(gzip_program gzip REQUIRED)
# -n: no name or time in the archive, so that the package rebuilds identically.
execute_process(COMMAND "${gzip_program}" -9 -n -f "${changelog}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip ${changelog} failed")
endif()
