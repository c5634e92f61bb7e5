# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# The packages, made by cpack from the install rules each folder gives its targets and files: on
# Linux the Debian package (`cpack -G DEB`), for Windows a ZIP of one folder (`cpack -G ZIP`).
set(CPACK_PACKAGE_NAME "qx917calc")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${QX917_COMPANY_NAME}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian wants the long description in lines of at most 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Works out the register pair PMul/PDiv of the QX917 chip from AMax, Pulsdiv\n"
  "and Rampdiv, with the ideal ratio PIdeal and the ratio PBest that the pair\n"
  "gives.")
if(QX917_WITH_QT)
  string(APPEND CPACK_PACKAGE_DESCRIPTION
    "\nIt brings the desktop window qx917calc and the command-line tool qx917.")
else()
  string(APPEND CPACK_PACKAGE_DESCRIPTION "\nIt brings the command-line tool qx917.")
endif()
string(APPEND CPACK_PACKAGE_DESCRIPTION
  "\nFor firmware, the C header qx917/pmulpdiv.h does the same search with\n"
  "integers only; find_package(qx917) gives CMake the target qx917::pmulpdiv.")
# Empty when there is no home page: the .deb then has no Homepage field.
set(CPACK_PACKAGE_HOMEPAGE_URL "${QX917_HOMEPAGE_URL}")
set(CPACK_STRIP_FILES ON)

# The web page goes into the packages when the packager gives one (app/web/stage_page.cmake).
set(CPACK_QX917_WEB_PAGE "${QX917_WEB_PAGE_FILE}")
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/app/web/stage_page.cmake")

if(WIN32)
  # qx917calc-1.0.0-win32.zip / -win64.zip, unpacking into a folder of the same name.
  set(CPACK_SYSTEM_NAME "${QX917_WINDOWS_PLATFORM}")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-${CPACK_SYSTEM_NAME}")
  set(CPACK_GENERATOR "ZIP")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  # Beside the programs.
  set(CPACK_QX917_WEB_PAGE_DIR ".")
  # And the installer of the same name (`msi` target); before CPack, which rewrites the names.
  include(Qx917WindowsInstaller)
  include(CPack)
  return()
endif()

set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
# Whoever builds the package answers for it; there is no default to invent. `cpack -D
# CPACK_DEBIAN_PACKAGE_MAINTAINER=...` overrides it for one run.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QX917_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
# The library dependencies come from the binaries themselves.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(QX917_WITH_QT)
  # The window is laid out for the MS Sans Serif re-creation in fonts-wine and falls back to
  # another font without it; on a Wayland desktop it runs natively with Qt's Wayland plugin.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, qt6-wayland")
  # The window sets Qt's per-screen scale factor through Qt's private interface, which holds
  # only for the Qt it was built with.
  find_package(Qt6 REQUIRED COMPONENTS Core)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-base-abi (= ${Qt6_VERSION})")
endif()

# Checks the maintainer and adds the Debian changelog, both only known when cpack runs.
list(APPEND CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/app/debian/make_changelog.cmake")
set(CPACK_QX917_WEB_PAGE_DIR "${CMAKE_INSTALL_DATADIR}/qx917calc")
set(CPACK_QX917_RELEASE_DATE "${QX917_RELEASE_DATE}")
set(CPACK_QX917_DOC_DIR "${CMAKE_INSTALL_DOCDIR}")

include(CPack)
