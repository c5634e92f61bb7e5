# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# cmake -DTEMPLATE=... -DMODULE=... -DWASM_BASE64=... -DSCRIPTS=a.js;b.js -DSTYLE=...
#       -DDESCRIPTION=... -DVERSION=... -DOUTPUT=... -P make_page.cmake
# Puts the module (its script and its WebAssembly in base64), the scripts and the style into the
# page template. Placeholders are replaced by string(REPLACE), never by configure_file, so that no
# "@" in the scripts is touched.
file(READ "${TEMPLATE}" page)
file(READ "${MODULE}" module)
file(READ "${WASM_BASE64}" wasm)
file(READ "${STYLE}" style)
if(NOT wasm MATCHES "^[A-Za-z0-9+/]+=*$")
  message(FATAL_ERROR "${WASM_BASE64} is not base64 alone")
endif()
set(script "")
foreach(file IN LISTS SCRIPTS)
  file(READ "${file}" part)
  string(APPEND script "${part}\n")
endforeach()
foreach(name module script)
  # Inside a <script> element only "</script" ends it early.
  string(FIND "${${name}}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the page's ${name} holds \"</script\", which would end its element")
  endif()
endforeach()
string(REPLACE "@PROJECT_DESCRIPTION@" "${DESCRIPTION}" page "${page}")
string(REPLACE "@PROJECT_VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@QX917_WEB_STYLE@" "${style}" page "${page}")
string(REPLACE "@QX917_WEB_SCRIPT@" "${script}" page "${page}")
string(REPLACE "@QX917_WEB_MODULE@" "${module}" page "${page}")
string(REPLACE "@QX917_WEB_WASM@" "${wasm}" page "${page}")
file(WRITE "${OUTPUT}.tmp" "${page}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
