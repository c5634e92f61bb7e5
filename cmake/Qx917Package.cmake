# The Debian package, made by `cpack -G DEB` from the install rules of Qx917Install.cmake.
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
set(CPACK_PACKAGE_HOMEPAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(CPACK_PACKAGE_CONTACT "${QX917_COMPANY_NAME} <${QX917_CONTACT_EMAIL}>")
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
# The library dependencies come from the binaries themselves.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(QX917_WITH_QT)
  # The window is laid out for the MS Sans Serif re-creation in fonts-wine and falls back to
  # another font without it.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine")
endif()

include(CPack)
