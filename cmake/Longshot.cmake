# Helpers shared by every module's CMakeLists.txt.

# Adds every direct subfolder of DIR that has a CMakeLists.txt, in name order.
function(longshot_add_subdirs dir)
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}/${dir}" "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    # LONGSHOT_MODULES (a list) restricts a build to some modules, e.g. "log;physics".
    if(LONGSHOT_MODULES AND NOT child IN_LIST LONGSHOT_MODULES)
      continue()
    endif()
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt")
      add_subdirectory("${dir}/${child}")
    endif()
  endforeach()
endfunction()

# longshot_module(NAME SOURCES ... DEPS ...): a static library longshot_NAME whose
# headers are included as "platform/NAME/x.h" or "game/NAME/x.h" (include root src/).
function(longshot_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(longshot_${name} STATIC ${M_SOURCES})
  target_include_directories(longshot_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(longshot_${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  target_compile_definitions(longshot_${name} PUBLIC LONGSHOT_ASSETS_DIR="${LONGSHOT_ASSETS_DIR}")
endfunction()

# Test and benchmark programs start with the JSON scene source installed, as
# the program installs it at start-up (src/platform/scene/).
function(longshot_link_scene_default target)
  if(TARGET longshot_scene_default)
    target_link_libraries(${target} PRIVATE longshot_scene_default)
  endif()
endfunction()

# longshot_test(NAME SOURCES ... DEPS ...): a GoogleTest executable registered with ctest.
function(longshot_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main Threads::Threads)
  longshot_link_scene_default(${name})
  target_compile_definitions(${name} PRIVATE LONGSHOT_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests")
  # Stand-ins shared by several suites: #include "support/..." (tests/support).
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# longshot_bench(NAME SOURCES ... DEPS ...): a Google Benchmark executable (not run by ctest).
function(longshot_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark Threads::Threads)
  longshot_link_scene_default(${name})
endfunction()
