# Helpers shared by every target of the tree.

set(VX_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(VX_WARNINGS_AS_ERRORS)
  list(APPEND VX_WARNING_FLAGS -Werror)
endif()
# At -O3 GCC 12 inlines std::variant's copy of a QString alternative far enough
# to report it as maybe uninitialised, a known false positive. The -O2 build
# that the test command makes keeps the warning.
list(APPEND VX_WARNING_FLAGS $<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:-Wno-maybe-uninitialized>)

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

# vx_subdirectories(dir ...): adds each directory that has a CMakeLists.txt,
# so that a layer can land before or after its neighbours.
function(vx_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# vx_globbed_library(NAME [RECURSE] DIRS ... DEPS ...)
#   One library from every .cpp under the given directories (tests excluded),
#   and one test executable from their *_test.cpp files. RECURSE takes their
#   subdirectories too.
function(vx_globbed_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "DIRS;DEPS;TEST_DEPS" ${ARGN})
  set(sources)
  set(tests)
  set(glob GLOB)
  if(ARG_RECURSE)
    set(glob GLOB_RECURSE)
  endif()
  foreach(dir ${ARG_DIRS})
    file(${glob} dir_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    foreach(f ${dir_sources})
      if(f MATCHES "_test\\.cpp$")
        list(APPEND tests ${f})
      else()
        list(APPEND sources ${f})
      endif()
    endforeach()
  endforeach()
  if(NOT sources)
    return()
  endif()
  vx_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  if(tests)
    vx_test(${name}_test SOURCES ${tests} DEPS ${name} ${ARG_TEST_DEPS})
  endif()
endfunction()
