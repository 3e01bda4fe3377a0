# Run after a test program is linked: lists its test suites and writes the CTest tests that run
# them, so that a program starts once per run of several suites rather than once per test.
# Consecutive suites (in the program's own order) share a run until it holds LOT_SUITES suites
# or LOT_TESTS tests; a suite named in SEULES runs alone. A run of one suite is named
# <PREFIXE><suite>, a run of several <PREFIXE><first suite>+<count of the others>; its
# command is the program with --gtest_filter=<suite>.*:<suite>.*... Arguments (-D): PROGRAMME,
# SORTIE, PREFIXE, DOSSIER, ENVIRONNEMENT (a list joined by "|"), EXCLUS (full test names run
# elsewhere, joined by "|"), SEULES (<PREFIXE><suite> names, joined by "|"), LOT_SUITES,
# LOT_TESTS.
cmake_policy(VERSION 3.25)
execute_process(COMMAND "${PROGRAMME}" --gtest_list_tests
                WORKING_DIRECTORY "${DOSSIER}"
                OUTPUT_VARIABLE liste RESULT_VARIABLE resultat ERROR_VARIABLE erreurs
                TIMEOUT 120)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${PROGRAMME} failed (${resultat}):\n${liste}\n${erreurs}")
endif()
if(NOT LOT_SUITES GREATER 0 OR NOT LOT_TESTS GREATER 0)
  message(FATAL_ERROR "LOT_SUITES and LOT_TESTS must be positive (${LOT_SUITES}, ${LOT_TESTS})")
endif()
string(REPLACE "|" ";" exclus "${EXCLUS}")
string(REPLACE "|" ";" seules "${SEULES}")
string(REPLACE "|" ";" environnement "${ENVIRONNEMENT}")
string(REPLACE "\n" ";" lignes "${liste}")
set(contenu "# Written by cmake/SuitesTests.cmake after ${PROGRAMME} was linked.\n")

# The suites in the program's order, each with its count of tests (suite_<name>). A suite
# line starts in column 0 and ends with "." (a comment may follow); test lines are indented.
set(suite "")
set(suites "")
foreach(ligne IN LISTS lignes)
  if(ligne MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    if(NOT DEFINED "suite_${suite}")
      list(APPEND suites "${suite}")
      set("suite_${suite}" 0)
    endif()
  elseif(ligne MATCHES "^  [^ ]" AND NOT suite STREQUAL "")
    math(EXPR "suite_${suite}" "${suite_${suite}} + 1")
  endif()
endforeach()

# A suite to run alone that the program no longer has is named where it was declared.
foreach(seule IN LISTS seules)
  string(FIND "${seule}" "${PREFIXE}" position)
  if(position EQUAL 0)
    string(LENGTH "${PREFIXE}" longueur)
    string(SUBSTRING "${seule}" ${longueur} -1 nom)
    if(NOT DEFINED "suite_${nom}")
      message(WARNING "${PROGRAMME} has no suite ${nom} (BREVANOR_SUITES_SEULES, cmake/Brevanor.cmake)")
    endif()
  endif()
endforeach()

# Writes one run of the suites in `lot`.
function(suites_ecrire_lot)
  list(LENGTH lot nombre)
  if(nombre EQUAL 0)
    return()
  endif()
  list(GET lot 0 premiere)
  set(nom "${PREFIXE}${premiere}")
  if(nombre GREATER 1)
    math(EXPR autres "${nombre} - 1")
    string(APPEND nom "+${autres}")
  endif()
  set(positifs "")
  set(negatifs "")
  foreach(suite IN LISTS lot)
    string(APPEND positifs ":${suite}.*")
    foreach(test IN LISTS exclus)
      string(FIND "${test}" "${suite}." position)
      if(position EQUAL 0)
        string(APPEND negatifs ":${test}")
      endif()
    endforeach()
  endforeach()
  string(SUBSTRING "${positifs}" 1 -1 filtre)
  if(negatifs)
    string(SUBSTRING "${negatifs}" 1 -1 negatifs)
    string(APPEND filtre ":-${negatifs}")
  endif()
  string(APPEND contenu
    "add_test([=[${nom}]=] [==[${PROGRAMME}]==] [==[--gtest_filter=${filtre}]==])\n"
    "set_tests_properties([=[${nom}]=] PROPERTIES WORKING_DIRECTORY [==[${DOSSIER}]==]")
  if(environnement)
    string(APPEND contenu " ENVIRONMENT \"${environnement}\"")
  endif()
  # A suite run alone for its length starts before the others even where CTest has no times
  # of an earlier run yet (a new build folder).
  if(lot_seul)
    string(APPEND contenu " COST 1000")
  endif()
  string(APPEND contenu ")\n")
  set(contenu "${contenu}" PARENT_SCOPE)
endfunction()

set(lot "")
set(tests_lot 0)
set(lot_seul FALSE)
foreach(suite IN LISTS suites)
  if("${PREFIXE}${suite}" IN_LIST seules)
    set(lot_courant "${lot}")
    set(lot "${suite}")
    set(lot_seul TRUE)
    suites_ecrire_lot()
    set(lot_seul FALSE)
    set(lot "${lot_courant}")
    continue()
  endif()
  list(APPEND lot "${suite}")
  math(EXPR tests_lot "${tests_lot} + ${suite_${suite}}")
  list(LENGTH lot nombre)
  if(nombre GREATER_EQUAL LOT_SUITES OR tests_lot GREATER_EQUAL LOT_TESTS)
    suites_ecrire_lot()
    set(lot "")
    set(tests_lot 0)
  endif()
endforeach()
suites_ecrire_lot()
file(WRITE "${SORTIE}" "${contenu}")
