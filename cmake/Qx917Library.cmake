# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# qx917_add_library(<name> [STATIC|INTERFACE] SOURCES <files...> [PUBLIC <targets...>] [PRIVATE <targets...>])
# A project library `qx917_<name>` with its alias `qx917::<name>`: C++20, includes from the source
# root, our warnings.
function(qx917_add_library name)
  cmake_parse_arguments(ARG "STATIC" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  set(target qx917_${name})
  if(ARG_STATIC)
    add_library(${target} STATIC ${ARG_SOURCES})
  else()
    add_library(${target} ${ARG_SOURCES})
  endif()
  add_library(qx917::${name} ALIAS ${target})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE} qx917::warnings)
endfunction()
