# Helpers shared by every target of the tree.

set(VX_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(VX_WARNINGS_AS_ERRORS)
  list(APPEND VX_WARNING_FLAGS -Werror)
endif()
# At -O3 GCC 12 inlines std::variant's copy of a QString alternative far enough
# to report it as maybe uninitialised, a known false positive. The -O2 build
# that the test command makes keeps the warning.
list(APPEND VX_WARNING_FLAGS $<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:-Wno-maybe-uninitialized>)

# Floors: every library of the tree stands on one (FLOOR n where it is
# defined); a library links only libraries of lower floors and those of its
# own floor defined before it. The build writes the floors with each
# library's links to vx-floors.json, which scripts/test checks and writes the
# README's floor table from (tools/targetgraph/check_floors.py). Test support
# and targets outside src/ stand on no floor.
function(vx_floor name floor)
  if(floor STREQUAL "")
    string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${PROJECT_SOURCE_DIR}/src/" at)
    if(at EQUAL 0 AND NOT name MATCHES "(_testsupport|^vx_testsupport.*)$")
      message(FATAL_ERROR "${name}: a library under src/ states its FLOOR")
    endif()
    return()
  endif()
  if(NOT floor MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${name}: FLOOR takes a number, not '${floor}'")
  endif()
  set_property(TARGET ${name} PROPERTY VX_FLOOR ${floor})
  set_property(GLOBAL APPEND PROPERTY VX_FLOORED ${name})
endfunction()

# vx_write_floors(FILE): called once every target is defined.
function(vx_write_floors file)
  get_property(floored GLOBAL PROPERTY VX_FLOORED)
  set(rows)
  foreach(name ${floored})
    get_target_property(floor ${name} VX_FLOOR)
    get_target_property(type ${name} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${name} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${name} LINK_LIBRARIES)
    endif()
    set(own)
    foreach(link ${links})
      if(link AND TARGET ${link} AND NOT link MATCHES "::")
        list(APPEND own "\"${link}\"")
      endif()
    endforeach()
    list(JOIN own ", " own)
    get_target_property(dir ${name} SOURCE_DIR)
    file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${dir})
    list(APPEND rows "  {\"name\": \"${name}\", \"floor\": ${floor}, \"dir\": \"${dir}\", \"links\": [${own}]}")
  endforeach()
  list(JOIN rows ",\n" rows)
  file(WRITE ${file} "[\n${rows}\n]\n")
endfunction()

# vx_library(NAME [FLOOR n] SOURCES ... [PUBLIC_DEPS ...] [DEPS ...])
#   One library target per source directory; headers are found from src/.
#   PUBLIC_DEPS are the libraries the library's headers include (or reach
#   through them), which its consumers need too; DEPS, linked privately, are
#   its own: a consumer that includes their headers links them itself
#   (tools/targetgraph/check_links.py holds the two lists to the headers).
function(vx_library name)
  cmake_parse_arguments(ARG "" "FLOOR" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  vx_floor(${name} "${ARG_FLOOR}")
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  target_compile_options(${name} PRIVATE ${VX_WARNING_FLAGS})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_DEPS})
  target_precompile_headers(${name} REUSE_FROM vx_pch)
endfunction()

# vx_test(NAME [SAMPLES] SOURCES ... DEPS ...)
#   One test executable per library, run by CTest. SAMPLES: the test reads
#   the sample event, found at VX_SAMPLES_DIR.
function(vx_test name)
  if(NOT VX_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "SAMPLES" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_SAMPLES)
    target_compile_definitions(${name} PRIVATE VX_SAMPLES_DIR="${PROJECT_SOURCE_DIR}/samples")
  endif()
  target_compile_options(${name} PRIVATE ${VX_WARNING_FLAGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} vx_testmain GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM vx_pch)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# vx_headers(NAME [FLOOR n] HEADERS ... [DEPS ...])
#   A directory of headers only, as a target of its own, so that the targets
#   that include it say so. Headers are all it has, so what it links its
#   consumers see.
function(vx_headers name)
  cmake_parse_arguments(ARG "" "FLOOR" "HEADERS;DEPS" ${ARGN})
  add_library(${name} INTERFACE ${ARG_HEADERS})
  vx_floor(${name} "${ARG_FLOOR}")
  target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} INTERFACE ${ARG_DEPS})
endfunction()

# vx_subdirectories(dir ...): adds each directory; a listed directory that
# does not exist is a mistake in the list, not a layer still to come.
function(vx_subdirectories)
  foreach(dir ${ARGN})
    if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
      message(FATAL_ERROR "vx_subdirectories: ${CMAKE_CURRENT_SOURCE_DIR}/${dir} does not exist")
    endif()
    add_subdirectory(${dir})
  endforeach()
endfunction()

# vx_globbed_library(NAME FLOOR n [RECURSE] [TEST_SAMPLES] DIRS ... [EXCLUDE file ...]
#                    [PUBLIC_DEPS ...] [DEPS ...] [TEST_DEPS ...])
#   One library from every .cpp under the given directories (tests excluded),
#   and one test executable from their *_test.cpp files. RECURSE takes their
#   subdirectories too. EXCLUDE leaves out files that another target of the
#   same directory lists. PUBLIC_DEPS and DEPS as for vx_library. Test
#   support (TestSupport, Fake, Recording or Mock in a file's name) goes into
#   NAME_testsupport, which only tests link: it links NAME and the TEST_DEPS
#   publicly, so that a test of another library that takes the fakes has
#   their world with them.
#   TEST_SAMPLES: the tests read the sample event (vx_test's SAMPLES).
function(vx_globbed_library name)
  cmake_parse_arguments(ARG "RECURSE;TEST_SAMPLES" "FLOOR" "DIRS;EXCLUDE;DEPS;PUBLIC_DEPS;TEST_DEPS" ${ARGN})
  set(excluded)
  foreach(f ${ARG_EXCLUDE})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${f})
      message(FATAL_ERROR "${name}: excluded file ${f} does not exist")
    endif()
    cmake_path(SET path NORMALIZE ${CMAKE_CURRENT_SOURCE_DIR}/${f})
    list(APPEND excluded ${path})
  endforeach()
  set(sources)
  set(tests)
  set(support)
  set(glob GLOB)
  if(ARG_RECURSE)
    set(glob GLOB_RECURSE)
  endif()
  foreach(dir ${ARG_DIRS})
    file(${glob} dir_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    foreach(f ${dir_sources})
      cmake_path(SET f NORMALIZE ${f})
      if(f IN_LIST excluded)
        continue()
      elseif(f MATCHES "_test\\.cpp$")
        list(APPEND tests ${f})
      elseif(f MATCHES "(TestSupport|Fake|Recording|Mock)[^/]*$")
        list(APPEND support ${f})
      else()
        list(APPEND sources ${f})
      endif()
    endforeach()
  endforeach()
  if(NOT sources)
    return()
  endif()
  vx_library(${name} FLOOR "${ARG_FLOOR}" SOURCES ${sources} PUBLIC_DEPS ${ARG_PUBLIC_DEPS} DEPS ${ARG_DEPS})
  set(support_target)
  if(support AND VX_BUILD_TESTS)
    set(support_target ${name}_testsupport)
    if(support MATCHES "\\.cpp(;|$)")
      vx_library(${support_target} SOURCES ${support} PUBLIC_DEPS ${name} ${ARG_TEST_DEPS} vx_testmain)
    else()
      vx_headers(${support_target} HEADERS ${support} DEPS ${name} ${ARG_TEST_DEPS} vx_testmain)
    endif()
  endif()
  if(tests)
    set(samples)
    if(ARG_TEST_SAMPLES)
      set(samples SAMPLES)
    endif()
    vx_test(${name}_test ${samples} SOURCES ${tests} DEPS ${name} ${support_target} ${ARG_TEST_DEPS})
  endif()
endfunction()

# vx_test_plays_movies(TEST): the test plays real movies; it finds them where
# the slide movie is built and builds it first.
function(vx_test_plays_movies name)
  if(TARGET ${name})
    target_compile_definitions(${name} PRIVATE VX_MOVIES_DIR="$<TARGET_FILE_DIR:vx-slide-movie>")
    add_dependencies(${name} vx-slide-movie)
  endif()
endfunction()

# vx_icons(TARGET NAME DIRS dir ...)
#   Embeds every SVG picture of the given folders of assets/ in TARGET, at
#   ":/assets/<dir>/<file>": an icon joins by adding its file.
function(vx_icons target name)
  cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
  set(files)
  foreach(dir ${ARG_DIRS})
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/assets/${dir})
      message(FATAL_ERROR "vx_icons: assets/${dir} does not exist")
    endif()
    file(GLOB dir_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/${dir}/*.svg)
    list(APPEND files ${dir_files})
  endforeach()
  qt_add_resources(${target} ${name} PREFIX / BASE ${PROJECT_SOURCE_DIR} FILES ${files})
endfunction()

# vx_python_tests(check ...): each check's own unittest (test_<check>.py
# beside it) as the test <check>_test, run where the file lies.
function(vx_python_tests)
  if(NOT VX_BUILD_TESTS)
    return()
  endif()
  find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
  foreach(check ${ARGN})
    add_test(NAME ${check}_test
      COMMAND ${Python3_EXECUTABLE} -m unittest -q test_${check}
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(${check}_test PROPERTIES ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
  endforeach()
endfunction()
