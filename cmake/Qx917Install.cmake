# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# What an installation brings along besides the programs: the desktop entry, AppStream metainfo,
# the icon theme images, the man page, and on Windows the version resource with the icon.
# Every name, version and maker's detail comes from project() and Qx917BuildInfo.cmake.
include(GNUInstallDirs)

set(QX917_DESKTOP_SOURCE_DIR "${PROJECT_SOURCE_DIR}/app/desktop")
set(QX917_WINDOWS_SOURCE_DIR "${PROJECT_SOURCE_DIR}/app/windows")
set(QX917_DESKTOP_BINARY_DIR "${PROJECT_BINARY_DIR}/app/desktop")
set(QX917_WINDOWS_BINARY_DIR "${PROJECT_BINARY_DIR}/app/windows")
set(QX917_ICON_SVG "${QX917_DESKTOP_SOURCE_DIR}/qx917calc.svg")
set(QX917_ICON_SIZES 16 32 48 64 128 256)

include("${CMAKE_CURRENT_LIST_DIR}/Qx917GeneratedFiles.cmake")

# ---- Desktop entry, metainfo and icons (the window program's) ----
if(QX917_WITH_QT OR QX917_WITH_WIN32)
  qx917_require_program(QX917_RSVG_CONVERT rsvg-convert librsvg2-bin)

  foreach(var APP_NAME COMPANY_NAME LICENSE)
    qx917_xml_escape(QX917_${var}_XML "${QX917_${var}}")
  endforeach()
  qx917_xml_escape(QX917_DESCRIPTION_XML "${PROJECT_DESCRIPTION}")
  # No home page, no <url>: the metainfo names none rather than an invented one.
  set(QX917_METAINFO_HOMEPAGE "")
  if(QX917_HOMEPAGE_URL)
    qx917_xml_escape(homepage_xml "${QX917_HOMEPAGE_URL}")
    set(QX917_METAINFO_HOMEPAGE "<url type=\"homepage\">${homepage_xml}</url>")
  endif()
  if(NOT QX917_RELEASE_DATE MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
    message(FATAL_ERROR "QX917_RELEASE_DATE must read YYYY-MM-DD, not \"${QX917_RELEASE_DATE}\"")
  endif()

  set(desktop_file "${QX917_DESKTOP_BINARY_DIR}/${QX917_APP_ID}.desktop")
  set(metainfo_file "${QX917_DESKTOP_BINARY_DIR}/${QX917_APP_ID}.metainfo.xml")
  configure_file("${QX917_DESKTOP_SOURCE_DIR}/qx917calc.desktop.in" "${desktop_file}" @ONLY)
  configure_file("${QX917_DESKTOP_SOURCE_DIR}/qx917calc.metainfo.xml.in" "${metainfo_file}" @ONLY)

  set(icon_pngs "")
  foreach(size IN LISTS QX917_ICON_SIZES)
    set(png "${QX917_DESKTOP_BINARY_DIR}/icons/${size}x${size}/apps/${QX917_APP_ID}.png")
    add_custom_command(OUTPUT "${png}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${QX917_DESKTOP_BINARY_DIR}/icons/${size}x${size}/apps"
      COMMAND "${QX917_RSVG_CONVERT}" -w ${size} -h ${size} -o "${png}" "${QX917_ICON_SVG}"
      DEPENDS "${QX917_ICON_SVG}"
      COMMENT "Rendering the ${size} px icon"
      VERBATIM)
    list(APPEND icon_pngs "${png}")
    set(QX917_ICON_PNG_${size} "${png}")
  endforeach()
  add_custom_target(qx917_desktop_icons ALL DEPENDS ${icon_pngs})

  if(QX917_WITH_QT)
    install(FILES "${desktop_file}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(FILES "${metainfo_file}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
    foreach(size IN LISTS QX917_ICON_SIZES)
      install(FILES "${QX917_ICON_PNG_${size}}"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
    endforeach()
    install(FILES "${QX917_ICON_SVG}"
      DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
      RENAME "${QX917_APP_ID}.svg")
  endif()
endif()

# ---- Windows version resource and icon ----
# Compiled into qx917calc.exe on Windows; elsewhere built only for the test that checks it, so
# that a programs-only Linux build needs no icon tools.
if((QX917_WITH_QT OR QX917_WITH_WIN32) AND (WIN32 OR BUILD_TESTING))
  qx917_require_program(QX917_PNGQUANT pngquant pngquant)
  qx917_require_program(QX917_ICOTOOL icotool icoutils)

  set(QX917_WINDOWS_ICON "${QX917_WINDOWS_BINARY_DIR}/qx917calc.ico")
  add_custom_command(OUTPUT "${QX917_WINDOWS_ICON}"
    COMMAND "${CMAKE_COMMAND}"
      "-DSVG=${QX917_ICON_SVG}"
      "-DCSS=${QX917_WINDOWS_SOURCE_DIR}/crisp-edges.css"
      "-DWORK_DIR=${QX917_WINDOWS_BINARY_DIR}/icon-images"
      "-DOUTPUT=${QX917_WINDOWS_ICON}"
      "-DRSVG_CONVERT=${QX917_RSVG_CONVERT}"
      "-DPNGQUANT=${QX917_PNGQUANT}"
      "-DICOTOOL=${QX917_ICOTOOL}"
      "-DPNG_16=${QX917_ICON_PNG_16}"
      "-DPNG_32=${QX917_ICON_PNG_32}"
      "-DPNG_48=${QX917_ICON_PNG_48}"
      "-DPNG_128=${QX917_ICON_PNG_128}"
      -P "${QX917_WINDOWS_SOURCE_DIR}/make_icon.cmake"
    DEPENDS
      "${QX917_ICON_SVG}"
      "${QX917_WINDOWS_SOURCE_DIR}/crisp-edges.css"
      "${QX917_WINDOWS_SOURCE_DIR}/make_icon.cmake"
      "${QX917_ICON_PNG_16}" "${QX917_ICON_PNG_32}" "${QX917_ICON_PNG_48}" "${QX917_ICON_PNG_128}"
    COMMENT "Building the Windows icon"
    VERBATIM)

  set(version_parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH}
    ${PROJECT_VERSION_TWEAK})
  list(LENGTH version_parts n)
  while(n LESS 4)
    list(APPEND version_parts 0)
    math(EXPR n "${n} + 1")
  endwhile()
  list(JOIN version_parts "," QX917_RC_VERSION_COMMAS)
  list(JOIN version_parts "." QX917_RC_VERSION_DOTS)
  qx917_rc_string(QX917_RC_COMPANY_NAME "${QX917_COMPANY_NAME}")
  qx917_rc_string(QX917_RC_LEGAL_COPYRIGHT "${QX917_LEGAL_COPYRIGHT}")
  qx917_rc_string(QX917_RC_DESCRIPTION "${PROJECT_DESCRIPTION}")
  set(QX917_RC_ICON "${QX917_WINDOWS_ICON}")
  set(QX917_WINDOWS_RC "${QX917_WINDOWS_BINARY_DIR}/qx917calc.rc")
  configure_file("${QX917_WINDOWS_SOURCE_DIR}/qx917calc.rc.in" "${QX917_WINDOWS_RC}" @ONLY)

  add_custom_target(qx917_windows_resources ALL DEPENDS "${QX917_WINDOWS_ICON}")
  # Lets the tests, which CMake reads before this file, find the script by generator expression.
  set_target_properties(qx917_windows_resources PROPERTIES
    QX917_RC_FILE "${QX917_WINDOWS_RC}"
    QX917_ICON_FILE "${QX917_WINDOWS_ICON}")
  if(WIN32 AND TARGET qx917calc)
    enable_language(RC)
    target_sources(qx917calc PRIVATE "${QX917_WINDOWS_RC}")
    add_dependencies(qx917calc qx917_windows_resources)
  endif()
endif()

# ---- Programs and the man page ----
# A Windows installation is one folder: the programs and a readme side by side.
if(WIN32)
  set(QX917_PROGRAM_DIR ".")
else()
  set(QX917_PROGRAM_DIR "${CMAKE_INSTALL_BINDIR}")
endif()
if(TARGET qx917calc)
  # The window names its desktop entry (QGuiApplication::setDesktopFileName) by kAppId.
  target_link_libraries(qx917calc PRIVATE qx917::build_info)
  install(TARGETS qx917calc RUNTIME DESTINATION "${QX917_PROGRAM_DIR}")
endif()
if(WIN32)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(QX917_ZIP_PLATFORM "64-bit")
  else()
    set(QX917_ZIP_PLATFORM "32-bit")
  endif()
  # The packages bring the web page only when it is given (cmake/Qx917Package.cmake). Its lines
  # end in CRLF already: NEWLINE_STYLE converts the template's line ends, not a value's.
  set(QX917_README_WEB_PAGE "")
  if(QX917_WEB_PAGE_FILE)
    string(CONCAT QX917_README_WEB_PAGE
      "qx917calc.html the same window in any browser, for a PC where nothing may\r\n"
      "               be installed: open it from disk or put it on any web server.\r\n"
      "               It needs no network. Its address can carry the inputs:\r\n"
      "               qx917calc.html#amax=1000&pulsdiv=0&rampdiv=0\r\n")
  endif()
  # Notepad before Windows 10 shows LF-only text as one line.
  configure_file("${QX917_WINDOWS_SOURCE_DIR}/README.txt.in" "${QX917_WINDOWS_BINARY_DIR}/README.txt"
    @ONLY NEWLINE_STYLE CRLF)
  install(FILES "${QX917_WINDOWS_BINARY_DIR}/README.txt" DESTINATION "${QX917_PROGRAM_DIR}")
endif()
if(TARGET qx917)
  install(TARGETS qx917 RUNTIME DESTINATION "${QX917_PROGRAM_DIR}")
endif()
# One man page per program: app/desktop/<program>.1.in.
set(man_programs "")
foreach(program qx917 qx917calc)
  if(TARGET ${program} AND NOT WIN32)
    list(APPEND man_programs ${program})
  endif()
endforeach()
if(man_programs)
  find_program(QX917_GZIP gzip REQUIRED)
  foreach(var COMPANY_NAME REPORT_PROBLEMS LEGAL_COPYRIGHT)
    qx917_roff_escape(QX917_${var}_ROFF "${QX917_${var}}")
  endforeach()
endif()
foreach(program IN LISTS man_programs)
  set(man_page "${QX917_DESKTOP_BINARY_DIR}/${program}.1")
  configure_file("${QX917_DESKTOP_SOURCE_DIR}/${program}.1.in" "${man_page}" @ONLY)
  # -n leaves the name and time out of the archive, so rebuilt packages are identical.
  add_custom_command(OUTPUT "${man_page}.gz"
    COMMAND "${QX917_GZIP}" -9 -n -f -k "${man_page}"
    DEPENDS "${man_page}"
    COMMENT "Compressing the ${program} man page"
    VERBATIM)
  add_custom_target(${program}_man_page ALL DEPENDS "${man_page}.gz")
  install(FILES "${man_page}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endforeach()
