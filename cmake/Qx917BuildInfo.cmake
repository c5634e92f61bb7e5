# The program's identity is stated once, in project() and these cache variables;
# everything that shows it is generated from here.
set(QX917_COMPANY_NAME "QX917 Tools" CACHE STRING "Maker shown in version resources and packages")
set(QX917_LEGAL_COPYRIGHT "Copyright (C) 2026 QX917 Tools" CACHE STRING "Copyright line")

configure_file("${CMAKE_CURRENT_LIST_DIR}/build_info.h.in"
  "${CMAKE_CURRENT_BINARY_DIR}/generated/qx917/build_info.h" @ONLY)
add_library(qx917_build_info INTERFACE)
add_library(qx917::build_info ALIAS qx917_build_info)
target_include_directories(qx917_build_info INTERFACE "${CMAKE_CURRENT_BINARY_DIR}/generated")
