# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Sanitizers apply to the whole build so that every library and test is instrumented alike.
if(QX917_SANITIZE)
  if(MSVC)
    message(FATAL_ERROR "QX917_SANITIZE is supported with GCC and Clang only")
  endif()
  add_compile_options(-fsanitize=${QX917_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${QX917_SANITIZE})
endif()
