# The test helpers. Every test carries the label of the layer it checks (calc, ui_common, cli,
# ui_qt, app, packaging, ...), so that a build with only some layers runs `ctest -L <layer>`.
find_package(GTest REQUIRED)

# qx917_add_gtest(<name> LABEL <layer> SOURCES <files...> [LIBS <targets...>] [PROPERTIES <...>])
# One GoogleTest executable per test file, registered with CTest test by test.
function(qx917_add_gtest name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  if(NOT ARG_LABEL)
    message(FATAL_ERROR "qx917_add_gtest(${name}): LABEL is required")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main qx917::warnings)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${ARG_LABEL} ${ARG_PROPERTIES})
endfunction()

# qx917_add_qtest(<name> LABEL <layer> SOURCES <files...> LIBS <targets...> [ENVIRONMENT <VAR=value...>])
# One Qt Test executable, run by CTest on Qt's offscreen platform unless ENVIRONMENT says otherwise.
function(qx917_add_qtest name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_LABEL)
    message(FATAL_ERROR "qx917_add_qtest(${name}): LABEL is required")
  endif()
  find_package(Qt6 REQUIRED COMPONENTS Test Widgets)
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test qx917::warnings)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}"
    LABELS ${ARG_LABEL}
    TIMEOUT 120)
endfunction()
