# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Builds the Windows application icon from the artwork:
#   cmake -DSVG=... -DCSS=... -DWORK_DIR=... -DOUTPUT=... -DRSVG_CONVERT=... -DPNGQUANT=...
#         -DICOTOOL=... -P make_icon.cmake
# 16, 32 and 48 px each come in 16 colours, 256 colours and 32-bit colour; 128 px in 32-bit only.
# icotool picks each entry's bit depth from its PNG: a palette PNG with on/off transparency stays
# paletted, anything with partial alpha becomes 32-bit. So the palette images are drawn without
# anti-aliasing and reduced by pngquant, and the result is read back to catch a silent widening.

foreach(var SVG CSS WORK_DIR OUTPUT RSVG_CONVERT PNGQUANT ICOTOOL)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "make_icon.cmake: ${var} is not set")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    list(JOIN ARGV " " cmd)
    message(FATAL_ERROR "${cmd} failed (${rc}): ${err}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(inputs "")
set(expected "")
set(index 0)
foreach(size 16 32 48 128)
  if(size LESS_EQUAL 48)
    set(crisp "${WORK_DIR}/crisp-${size}.png")
    run("${RSVG_CONVERT}" --stylesheet "${CSS}" -w ${size} -h ${size} -o "${crisp}" "${SVG}")
    foreach(colours 16 256)
      set(quantised "${WORK_DIR}/${size}-${colours}.png")
      run("${PNGQUANT}" --force --strip --output "${quantised}" ${colours} -- "${crisp}")
      list(APPEND inputs "${quantised}")
      math(EXPR index "${index} + 1")
      if(colours EQUAL 16)
        set(depth 4)
      else()
        set(depth 8)
      endif()
      list(APPEND expected
        "--icon --index=${index} --width=${size} --height=${size} --bit-depth=${depth} --palette-size=${colours}")
    endforeach()
  endif()
  # Drawn as the desktop's icon theme images are.
  set(full "${WORK_DIR}/${size}-32bit.png")
  run("${RSVG_CONVERT}" -w ${size} -h ${size} -o "${full}" "${SVG}")
  list(APPEND inputs "${full}")
  math(EXPR index "${index} + 1")
  list(APPEND expected
    "--icon --index=${index} --width=${size} --height=${size} --bit-depth=32 --palette-size=0")
endforeach()

set(partial "${OUTPUT}.part")
run("${ICOTOOL}" --create --icon -o "${partial}" ${inputs})

execute_process(COMMAND "${ICOTOOL}" --list "${partial}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE listing ERROR_VARIABLE err)
string(STRIP "${listing}" listing)
list(JOIN expected "\n" expected)
if(NOT rc EQUAL 0 OR NOT listing STREQUAL expected)
  message(FATAL_ERROR "make_icon.cmake: the icon came out as\n${listing}${err}\ninstead of\n${expected}")
endif()
file(RENAME "${partial}" "${OUTPUT}")
