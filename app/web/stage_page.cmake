# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) on the staged tree of every package: puts the web page,
# built beforehand by the web preset, beside what the install rules staged. The page is given
# rather than built because the builds that pack (the Windows cross builds among them) have no
# Emscripten. CPACK_QX917_WEB_PAGE (from -DQX917_WEB_PAGE_FILE, or `cpack -D`) names the page,
# empty for none; CPACK_QX917_WEB_PAGE_DIR is its folder below the installation's prefix.
if(CPACK_QX917_WEB_PAGE STREQUAL "")
  return()
endif()
get_filename_component(name "${CPACK_QX917_WEB_PAGE}" NAME)
if(NOT name STREQUAL "qx917calc.html" OR NOT EXISTS "${CPACK_QX917_WEB_PAGE}"
   OR IS_DIRECTORY "${CPACK_QX917_WEB_PAGE}")
  message(FATAL_ERROR "The web page to pack, \"${CPACK_QX917_WEB_PAGE}\", is no qx917calc.html "
    "file; ./scripts/build-web.sh builds one and prints its path")
endif()

set(dir "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_QX917_WEB_PAGE_DIR}")
file(MAKE_DIRECTORY "${dir}")
# Read-only data for everyone, whatever the build tree's mode.
file(COPY "${CPACK_QX917_WEB_PAGE}" DESTINATION "${dir}"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
