# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Every target of ours links qx917::warnings; third-party code keeps its own flags.
add_library(qx917_warnings INTERFACE)
add_library(qx917::warnings ALIAS qx917_warnings)
if(MSVC)
  target_compile_options(qx917_warnings INTERFACE /W4 /utf-8 $<$<BOOL:${QX917_WARNINGS_AS_ERRORS}>:/WX>)
else()
  target_compile_options(qx917_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    $<$<BOOL:${QX917_WARNINGS_AS_ERRORS}>:-Werror>)
endif()
