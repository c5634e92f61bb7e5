# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# The test helpers. Every test carries the label of the layer it checks (calc, ui_common, cli,
# ui_qt, app, packaging, ...), so that a build with only some layers runs `ctest -L <layer>`:
# by default QX917_TEST_LAYER, the layer of the tests/ folder it is made in (tests/CMakeLists.txt).
# A test that runs no code compiled by this build (it reads the sources or the packages, or
# compiles what it checks itself) also carries the label "external": a sanitizer build leaves it
# out, as it would prove nothing more there.

# The scripts of the tests run on Debian's own interpreter, whose packages (pyatspi, Xlib,
# pefile) they import; a virtual environment on PATH may hide it.
find_program(QX917_SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

# The label of a test: LABEL when given, else the folder's layer.
function(qx917_test_label out given)
  if(given)
    set(${out} "${given}" PARENT_SCOPE)
  elseif(QX917_TEST_LAYER)
    set(${out} "${QX917_TEST_LAYER}" PARENT_SCOPE)
  else()
    message(FATAL_ERROR "a test outside tests/<layer>/ needs a LABEL")
  endif()
endfunction()
if(CMAKE_CROSSCOMPILING AND WIN32)
  # No packaged GoogleTest for MinGW: build Debian's source with the test programs. MinGW's
  # std::thread comes from winpthreads; GoogleTest's own pthread use is not wanted there.
  set(QX917_GOOGLETEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest sources to build")
  if(NOT EXISTS "${QX917_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt")
    message(FATAL_ERROR "No GoogleTest sources in ${QX917_GOOGLETEST_SOURCE_DIR}: install the "
      "Debian package googletest (scripts/install-deps.sh does)")
  endif()
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # SYSTEM: its headers' warnings are not ours to fix.
  add_subdirectory("${QX917_GOOGLETEST_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/googletest"
    EXCLUDE_FROM_ALL SYSTEM)
  include(GoogleTest)
else()
  find_package(GTest REQUIRED)
endif()

# The whole-sweep proofs walk every in-range input in the build for this machine. Under Wine an
# input costs a hundred times as much, and through qemu (32-bit) more: there the sweeps end at
# AMax 255, which still brings every PMul, every PDiv and every reason for no pair. There, and
# under the sanitizers (a value costs ten times as much), the number texts' checks against the
# C library's take a tenth of their random values (20,000).
set(QX917_SWEEP_DEFINITIONS "")
if(CMAKE_CROSSCOMPILING AND WIN32)
  list(APPEND QX917_SWEEP_DEFINITIONS QX917_SWEEP_AMAX_MAX=255)
endif()
if((CMAKE_CROSSCOMPILING AND WIN32) OR QX917_SANITIZE)
  list(APPEND QX917_SWEEP_DEFINITIONS QX917_REAL_TEXT_RANDOM_VALUES=20000)
endif()

# qx917_test_path(<out> <path>): <path> (a generator expression may give it) as seen from the
# folder CTest runs this folder's tests in, their build folder. A path compiled into a test is
# given this way: the same in every clone, so that a fresh clone's objects come from the
# compiler cache.
function(qx917_test_path out path)
  set(${out} "$<PATH:RELATIVE_PATH,${path},${CMAKE_CURRENT_BINARY_DIR}>" PARENT_SCOPE)
endfunction()

# qx917_add_gtest(<name> [LABEL <layer>] SOURCES <files...> [LIBS <targets...>] [PROPERTIES <...>])
# One GoogleTest executable per test file, registered with CTest case by case; under the
# sanitizers and through qemu one test runs the whole executable.
function(qx917_add_gtest name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  qx917_test_label(ARG_LABEL "${ARG_LABEL}")
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main qx917::warnings)
  if(QX917_WINE_EMULATED_32BIT)
    # A 32-bit Wine process may start through qemu, seconds each: one entry runs the whole
    # executable instead of one per case.
    # The slowest take about 100 s under qemu on a busy machine. A process that qemu crashes
    # while Wine starts it can leave its parent waiting for good: the timeout ends that, and
    # `--repeat until-pass` runs it again.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 300 ${ARG_PROPERTIES})
  elseif(QX917_SANITIZE)
    # A sanitized process takes a tenth of a second and more to start, most of the stage's time
    # with a process per case: one test runs every case of the executable, and fails when any
    # case fails (GoogleTest's summary names them) or a sanitizer reports.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL} ${ARG_PROPERTIES})
  elseif(CMAKE_CROSSCOMPILING)
    # Every Wine process start costs a quarter of a second and more: <name>.run runs the
    # executable once, and each case is a test of its own that reads its result from that run
    # (cmake/gtest_under_wine.sh, the executable's emulator). The cases are listed under Wine
    # when CTest starts rather than after the link: building needs no Wine.
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
      "${PROJECT_SOURCE_DIR}/cmake/gtest_under_wine.sh;${CMAKE_COMMAND};${QX917_WINE_RUN};${CMAKE_CURRENT_BINARY_DIR}/${name}.xml;--")
    add_test(NAME ${name}.run COMMAND ${name})
    set_tests_properties(${name}.run PROPERTIES
      LABELS ${ARG_LABEL} FIXTURES_SETUP ${name} TIMEOUT 300 ${ARG_PROPERTIES})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST
      PROPERTIES LABELS ${ARG_LABEL} FIXTURES_REQUIRED ${name} ${ARG_PROPERTIES})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS ${ARG_LABEL} ${ARG_PROPERTIES})
  endif()
endfunction()

# qx917_add_qtest(<name> [LABEL <layer>] SOURCES <files...> LIBS <targets...> [ENVIRONMENT <VAR=value...>])
# One Qt Test executable, run by CTest on Qt's offscreen platform unless ENVIRONMENT says otherwise.
function(qx917_add_qtest name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  qx917_test_label(ARG_LABEL "${ARG_LABEL}")
  find_package(Qt6 REQUIRED COMPONENTS Test Widgets)
  add_executable(${name} ${ARG_SOURCES})
  # Qt Test compiles the build folder in for QFINDTESTDATA; the folder the test runs in keeps the
  # object the same in every clone (see qx917_test_path).
  set_target_properties(${name} PROPERTIES AUTOMOC ON QT_TESTCASE_BUILDDIR .)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test qx917::warnings)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}"
    LABELS ${ARG_LABEL}
    TIMEOUT 120)
endfunction()
