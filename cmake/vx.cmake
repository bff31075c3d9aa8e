# Helpers shared by every target of the tree.

set(VX_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(VX_WARNINGS_AS_ERRORS)
  list(APPEND VX_WARNING_FLAGS -Werror)
endif()

# vx_library(NAME SOURCES ... DEPS ... [PCH])
#   One library target per source directory; headers are found from src/.
function(vx_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  target_compile_options(${name} PRIVATE ${VX_WARNING_FLAGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_precompile_headers(${name} REUSE_FROM vx_pch)
endfunction()

# vx_test(NAME SOURCES ... DEPS ...)
#   One test executable per library, run by CTest.
function(vx_test name)
  if(NOT VX_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${VX_WARNING_FLAGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} vx_testmain GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM vx_pch)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
