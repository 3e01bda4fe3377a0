# Run after a test program is linked: lists its test suites and writes one CTest test per
# suite (the program run with --gtest_filter=<suite>.*), so that a program starts once per
# suite rather than once per test. Arguments (-D): PROGRAMME, SORTIE, PREFIXE, DOSSIER,
# ENVIRONNEMENT (a list joined by "|"), EXCLUS (full test names run elsewhere, joined by "|").
execute_process(COMMAND "${PROGRAMME}" --gtest_list_tests
                WORKING_DIRECTORY "${DOSSIER}"
                OUTPUT_VARIABLE liste RESULT_VARIABLE resultat ERROR_VARIABLE erreurs
                TIMEOUT 120)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${PROGRAMME} failed (${resultat}):\n${liste}\n${erreurs}")
endif()
string(REPLACE "|" ";" exclus "${EXCLUS}")
string(REPLACE "|" ";" environnement "${ENVIRONNEMENT}")
string(REPLACE "\n" ";" lignes "${liste}")
set(contenu "# Written by cmake/SuitesTests.cmake after ${PROGRAMME} was linked.\n")
set(suite "")
set(suites "")
foreach(ligne IN LISTS lignes)
  # A suite line starts in column 0 and ends with "." (a comment may follow); test lines are indented.
  if(ligne MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
  endif()
endforeach()
list(REMOVE_DUPLICATES suites)
foreach(suite IN LISTS suites)
  set(filtre "${suite}.*")
  set(negatifs "")
  foreach(nom IN LISTS exclus)
    if(nom MATCHES "^${suite}\\.")
      string(APPEND negatifs ":${nom}")
    endif()
  endforeach()
  if(negatifs)
    string(SUBSTRING "${negatifs}" 1 -1 negatifs)
    set(filtre "${filtre}:-${negatifs}")
  endif()
  string(APPEND contenu
    "add_test([=[${PREFIXE}${suite}]=] [==[${PROGRAMME}]==] [==[--gtest_filter=${filtre}]==])\n"
    "set_tests_properties([=[${PREFIXE}${suite}]=] PROPERTIES WORKING_DIRECTORY [==[${DOSSIER}]==]")
  if(environnement)
    string(APPEND contenu " ENVIRONMENT \"${environnement}\"")
  endif()
  string(APPEND contenu ")\n")
endforeach()
file(WRITE "${SORTIE}" "${contenu}")
