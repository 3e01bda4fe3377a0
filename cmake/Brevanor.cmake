# The build budget: each library is compiled as a unity build (its .cpp files joined in
# batches), and each library and test program with a precompiled header of the standard
# headers (and GoogleTest for the tests). See docs/DESIGN.md, "Build budget".
option(BREVANOR_UNITY "Compile each library in unity batches" ON)
set(BREVANOR_UNITY_BATCH 8 CACHE STRING "Source files per unity batch")
option(BREVANOR_PCH "Precompile the standard headers of each library and test program" ON)

set(BREVANOR_PCH_STANDARD
    <algorithm> <array> <cstdint> <functional> <map> <memory> <span> <stdexcept> <string>
    <string_view> <unordered_map> <utility> <vector>)

# Unity (with UNITY) and precompiled-header settings of a target; further arguments are
# headers to precompile besides the standard ones.
function(brevanor_budget target)
  cmake_parse_arguments(ARG "UNITY" "" "" ${ARGN})
  if(BREVANOR_UNITY AND ARG_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${BREVANOR_UNITY_BATCH})
    # A batch includes each file, so a class of a file's anonymous namespace (a test fixture)
    # is not in the batch's main file: GCC's warning about it says nothing here.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  if(BREVANOR_PCH)
    target_precompile_headers(${target} PRIVATE ${BREVANOR_PCH_STANDARD} ${ARG_UNPARSED_ARGUMENTS})
  endif()
endfunction()

# brevanor_library(<name> DEPENDS <libs...>)
# Builds every .cpp of the current folder into the static library brevanor_<name>.
function(brevanor_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(brevanor_${name} STATIC ${sources})
  target_include_directories(brevanor_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(brevanor_${name} PUBLIC ${ARG_DEPENDS})
  brevanor_budget(brevanor_${name} UNITY)
endfunction()

# brevanor_tests(<name> DEPENDS <libs...>)
# Builds every .cpp of the current test folder into one test program, run by CTest.
function(brevanor_tests name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(tests_${name} ${sources})
  target_link_libraries(tests_${name} PRIVATE brevanor_testmain ${ARG_DEPENDS} GTest::gtest)
  target_include_directories(tests_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  brevanor_budget(tests_${name} UNITY <gtest/gtest.h>)
  gtest_discover_tests(tests_${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "BREVANOR_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data"
    DISCOVERY_TIMEOUT 60)
endfunction()
