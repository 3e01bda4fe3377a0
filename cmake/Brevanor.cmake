# brevanor_library(<name> DEPENDS <libs...>)
# Builds every .cpp of the current folder into the static library brevanor_<name>.
function(brevanor_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(brevanor_${name} STATIC ${sources})
  target_include_directories(brevanor_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(brevanor_${name} PUBLIC ${ARG_DEPENDS})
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
  gtest_discover_tests(tests_${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "BREVANOR_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data"
    DISCOVERY_TIMEOUT 60)
endfunction()
