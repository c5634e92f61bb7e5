# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Helpers for the files generated from the project's identity (desktop entry, metainfo, man
# page, Windows resources and installer) and for the scripts that write or read XML: the tools
# they need and the escapes each format needs. Functions only, so that a -P script can include it too.

function(qx917_require_program var name package)
  find_program(${var} ${name})
  if(NOT ${var})
    message(FATAL_ERROR "${name} is needed to build the desktop files; install the Debian package "
      "${package} (scripts/install-deps.sh installs every package the build and tests use)")
  endif()
endfunction()

# The escapes each target format needs, so that any cache value lands verbatim.
function(qx917_xml_escape out value)
  string(REPLACE "&" "&amp;" value "${value}")
  string(REPLACE "<" "&lt;" value "${value}")
  string(REPLACE ">" "&gt;" value "${value}")
  string(REPLACE "\"" "&quot;" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The text an XML attribute or element holds, back from its escapes (GoogleTest's results).
function(qx917_xml_unescape out value)
  string(REPLACE "&quot;" "\"" value "${value}")
  string(REPLACE "&apos;" "'" value "${value}")
  string(REPLACE "&lt;" "<" value "${value}")
  string(REPLACE "&gt;" ">" value "${value}")
  string(REPLACE "&amp;" "&" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(qx917_roff_escape out value)
  string(REPLACE "\\" "\\e" value "${value}")
  # \& keeps a leading "." or "'" from being read as a request.
  set(${out} "\\&${value}" PARENT_SCOPE)
endfunction()

# A version block is read in code page 1252; only ASCII means the same in the UTF-8 source.
function(qx917_rc_string out value)
  if(value MATCHES "[^ -~]")
    message(FATAL_ERROR "Windows version strings must be printable ASCII: \"${value}\"")
  endif()
  string(REPLACE "\"" "\"\"" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
