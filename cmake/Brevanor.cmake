# The build budget: each library is compiled as a unity build (its .cpp files joined in
# batches), and each library and test program with a precompiled header of the standard
# headers (and GoogleTest for the tests), one shared by every target of a family. GCC's
# collector runs less often (a larger heap before the first collection): about a tenth less
# compile time for some more memory. See docs/DESIGN.md, "Build budget".
option(BREVANOR_UNITY "Compile each library in unity batches" ON)
set(BREVANOR_UNITY_BATCH 16 CACHE STRING "Source files per unity batch of a test program")
set(BREVANOR_UNITY_BATCH_BIBLIOTHEQUES 16 CACHE STRING "Source files per unity batch of a library")
option(BREVANOR_PCH "Precompile the standard headers of each library and test program" ON)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(--param=ggc-min-expand=100 --param=ggc-min-heapsize=1048576)
endif()

set(BREVANOR_PCH_STANDARD
    <algorithm> <array> <cstdint> <functional> <map> <memory> <span> <stdexcept> <string>
    <string_view> <unordered_map> <utility> <vector>)

# One precompiled header serves every target of a family: it is made once, by a small target
# of its own, and reused by the others (GCC takes it where the options and the macros it reads
# agree). The families: libraries and single-file programs (standard headers), test programs
# (standard headers and GoogleTest), libraries on Qt (standard and Qt headers,
# BREVANOR_PCH_QT) and test programs on Qt (the same and GoogleTest). A family's header is
# made with the macros of its Qt modules only, so a member's own macros (a test program's
# folders) leave it valid; the kit's test program precompiles <QTest> too, whose header reads
# the test folder's macros, and keeps a header of its own.
function(brevanor_pch_partage famille)
  set(cible brevanor_pch_${famille})
  if(TARGET ${cible})
    return()
  endif()
  set(vide ${CMAKE_BINARY_DIR}/pch/${famille}.cpp)
  file(CONFIGURE OUTPUT ${vide} CONTENT "// Compiled only to make the shared precompiled header.\n")
  add_library(${cible} OBJECT ${vide})
  if(famille STREQUAL "tests" OR famille STREQUAL "qttests")
    target_compile_options(${cible} PRIVATE ${BREVANOR_OPTIONS_TESTS})
  endif()
  if(famille STREQUAL "qt" OR famille STREQUAL "qttests")
    # The Qt modules every library above the kit links (the kit's are public).
    find_package(Qt6 REQUIRED COMPONENTS Widgets Network PrintSupport Test)
    target_link_libraries(${cible} PRIVATE Qt6::Widgets Qt6::Network Qt6::PrintSupport)
  endif()
  if(famille STREQUAL "tests")
    target_link_libraries(${cible} PRIVATE GTest::gtest)
    target_precompile_headers(${cible} PRIVATE ${BREVANOR_PCH_STANDARD} <gtest/gtest.h>)
  elseif(famille STREQUAL "qt")
    target_precompile_headers(${cible} PRIVATE ${BREVANOR_PCH_STANDARD} ${BREVANOR_PCH_QT})
  elseif(famille STREQUAL "qttests")
    # Qt's test module defines the folders of the test program that links it (macros read by
    # <QTest> alone): the family's header is made with its library macro only.
    target_compile_definitions(${cible} PRIVATE QT_TESTLIB_LIB)
    target_link_libraries(${cible} PRIVATE GTest::gtest)
    target_precompile_headers(${cible} PRIVATE ${BREVANOR_PCH_STANDARD} <gtest/gtest.h> ${BREVANOR_PCH_QT})
  else()
    target_precompile_headers(${cible} PRIVATE ${BREVANOR_PCH_STANDARD})
  endif()
endfunction()

# Whether a target links Qt, itself or through the libraries it links (Qt then compiles it
# position-independent).
function(brevanor_lie_qt target resultat)
  set(vus "")
  set(a_voir ${target})
  set(${resultat} FALSE PARENT_SCOPE)
  while(a_voir)
    list(POP_FRONT a_voir t)
    if(t IN_LIST vus OR t MATCHES "^\\$<")
      continue()
    endif()
    list(APPEND vus ${t})
    if(t MATCHES "^Qt6::")
      set(${resultat} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${t})
      get_target_property(importee ${t} IMPORTED)
      if(NOT importee)
        get_target_property(liens ${t} LINK_LIBRARIES)
        if(liens)
          list(APPEND a_voir ${liens})
        endif()
      endif()
    endif()
  endwhile()
endfunction()

function(brevanor_pch_sans_qt target)
  brevanor_lie_qt(${target} qt)
  if(qt)
    set_target_properties(${target} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# Unity (with UNITY) and precompiled-header settings of a target. PARTAGE <family> reuses the
# family's shared precompiled header; otherwise further arguments are headers precompiled for
# the target alone besides the standard ones.
function(brevanor_budget target)
  cmake_parse_arguments(ARG "UNITY;BIBLIOTHEQUE" "PARTAGE" "" ${ARGN})
  # Clang refuses a precompiled header made without the position-independent code of a target
  # that links Qt: such a target of the libraries' family takes none under clang (seen once
  # every library is declared, as some link more after their declaration).
  if(BREVANOR_PCH AND ARG_PARTAGE STREQUAL "bibliotheques" AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL brevanor_pch_sans_qt [[${target}]])")
  endif()
  if(BREVANOR_UNITY AND ARG_UNITY)
    set(lot ${BREVANOR_UNITY_BATCH})
    if(ARG_BIBLIOTHEQUE)
      set(lot ${BREVANOR_UNITY_BATCH_BIBLIOTHEQUES})
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${lot})
    # A batch includes each file, so a class of a file's anonymous namespace (a test fixture)
    # is not in the batch's main file: GCC's warning about it says nothing here.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  # The test programs' own compile options (BREVANOR_OPTIONS_TESTS: the sanitizer's checks as
  # calls), on the test families' shared headers too.
  if(target MATCHES "^tests_" OR ARG_PARTAGE STREQUAL "tests" OR ARG_PARTAGE STREQUAL "qttests")
    target_compile_options(${target} PRIVATE ${BREVANOR_OPTIONS_TESTS})
  endif()
  if(BREVANOR_PCH)
    if(ARG_PARTAGE)
      brevanor_pch_partage(${ARG_PARTAGE})
      target_precompile_headers(${target} REUSE_FROM brevanor_pch_${ARG_PARTAGE})
    else()
      target_precompile_headers(${target} PRIVATE ${BREVANOR_PCH_STANDARD} ${ARG_UNPARSED_ARGUMENTS})
    endif()
  endif()
endfunction()

# brevanor_sources(<var>): every .cpp of the current folder and of its subfolders, less those
# of a subfolder that builds a target of its own (one with its own CMakeLists.txt: the kit's
# models below the kit are a lower layer).
function(brevanor_sources variable)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE propres CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(propre ${propres})
    get_filename_component(dossier ${propre} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${dossier}/")
  endforeach()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# brevanor_library(<name> [QT | PCH <headers...>] DEPENDS <libs...>)
# Builds every .cpp of the current folder and its subfolders (brevanor_sources) into the library
# brevanor_<name> (static; shared with BREVANOR_PARTAGEES, the test build); with QT,
# the library (one on Qt) reuses the Qt libraries' shared precompiled header; with PCH, it
# precompiles those headers besides the standard ones; else it reuses the libraries' shared
# precompiled header.
function(brevanor_library name)
  cmake_parse_arguments(ARG "QT" "" "DEPENDS;PCH" ${ARGN})
  brevanor_sources(sources)
  set(genre STATIC)
  if(BREVANOR_PARTAGEES)
    set(genre SHARED)
  endif()
  add_library(brevanor_${name} ${genre} ${sources})
  target_include_directories(brevanor_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(brevanor_${name} PUBLIC ${ARG_DEPENDS})
  if(ARG_QT)
    brevanor_budget(brevanor_${name} UNITY BIBLIOTHEQUE PARTAGE qt)
  elseif(ARG_PCH)
    brevanor_budget(brevanor_${name} UNITY BIBLIOTHEQUE ${ARG_PCH})
  else()
    brevanor_budget(brevanor_${name} UNITY BIBLIOTHEQUE PARTAGE bibliotheques)
  endif()
endfunction()

# brevanor_tests(<name> DEPENDS <libs...>)
# Builds every .cpp of the current test folder into one test program, run by CTest.
function(brevanor_tests name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  brevanor_sources(sources)
  if(NOT sources)
    return()
  endif()
  add_executable(tests_${name} ${sources})
  target_link_libraries(tests_${name} PRIVATE brevanor_testmain ${ARG_DEPENDS} GTest::gtest)
  target_include_directories(tests_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  brevanor_budget(tests_${name} UNITY PARTAGE tests)
  brevanor_suites_tests(tests_${name} PREFIXE "${name}/"
    ENVIRONNEMENT "BREVANOR_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data")
endfunction()

# How CTest runs the test programs: consecutive suites of a program share one run (a start of
# a sanitized program, its modules and, on Qt, its QApplication, costs more than most suites)
# until it holds BREVANOR_LOT_SUITES suites or BREVANOR_LOT_TESTS tests; the suites named in
# BREVANOR_SUITES_SEULES (<prefix><suite>), whose calculations or schools take several seconds,
# run alone, so that the longest runs spread over the cores (and the smoke test, which the
# README runs by its name, and the menus on an X server, which start servers of their own and
# whose report is read alone).
set(BREVANOR_LOT_SUITES 12 CACHE STRING "Test suites per CTest run of a test program")
set(BREVANOR_LOT_TESTS 60 CACHE STRING "Tests after which a CTest run of a test program takes no further suite")
set(BREVANOR_SUITES_SEULES
    uikit/MenusSansCompositeur
    uikit/MenusAvecCompositeur
    app/TacheCalcul
    engine/AllocationsEvaluation
    engine/LecturesCours
    engine/SourcesCoherenceSurBase
    engine/SuiviViolationsCalcul
    appwindows/ApplicationFenetres
    parcours/Parcours
    appwindows/BaseEdition
    appwindows/CommandesFichier
    appwindows/EcranPrincipal
    appwindows/EssaiFumee
    appwindows/FicheGlobale
    appwindows/FicheMenusTest
    gridui/CoursNonPlacesTest
    gridui/FichesOutilsPlacementTest
    gridui/PasAPasSolutionTest
    model/SMSEssai)

# brevanor_suites_tests(<program> [PREFIXE p] [ENVIRONNEMENT vars...] [EXCLUS tests...])
# CTest runs the program's suites in runs of several (--gtest_filter=<suite>.*:<suite>.*...),
# in its build folder: a test program's start (the sanitizers' runtime, the modules) costs
# more than most suites, so starting it once per suite would double the test run. The suites
# are listed after each link and the runs written (cmake/SuitesTests.cmake) to
# <program>_suites.cmake in the program's build folder; tests named in EXCLUS are left out
# of their suite's run, for the caller to add alone.
function(brevanor_suites_tests programme)
  cmake_parse_arguments(ARG "" "PREFIXE" "ENVIRONNEMENT;EXCLUS" ${ARGN})
  set(sortie ${CMAKE_CURRENT_BINARY_DIR}/${programme}_suites.cmake)
  # The leak checker passes over what the system's libraries keep for the process's life.
  list(APPEND ARG_ENVIRONNEMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan-suppressions.txt")
  string(REPLACE ";" "|" environnement "${ARG_ENVIRONNEMENT}")
  string(REPLACE ";" "|" exclus "${ARG_EXCLUS}")
  string(REPLACE ";" "|" seules "${BREVANOR_SUITES_SEULES}")
  add_custom_command(TARGET ${programme} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D PROGRAMME=$<TARGET_FILE:${programme}> -D SORTIE=${sortie}
            -D PREFIXE=${ARG_PREFIXE} -D DOSSIER=${CMAKE_CURRENT_BINARY_DIR}
            "-D ENVIRONNEMENT=${environnement}" "-D EXCLUS=${exclus}" "-D SEULES=${seules}"
            -D LOT_SUITES=${BREVANOR_LOT_SUITES} -D LOT_TESTS=${BREVANOR_LOT_TESTS}
            -P ${PROJECT_SOURCE_DIR}/cmake/SuitesTests.cmake
    BYPRODUCTS ${sortie}
    VERBATIM)
  set(entree ${CMAKE_CURRENT_BINARY_DIR}/${programme}_inclure.cmake)
  file(WRITE ${entree}
    "if(EXISTS [==[${sortie}]==])\n  include([==[${sortie}]==])\nelse()\n"
    "  add_test([=[${programme}_NON_CONSTRUIT]=] ${programme}_NON_CONSTRUIT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${entree})
endfunction()
