cmake_minimum_required(VERSION 3.25)
# cmake -DSORTIE=<file.cpp> -DCHAINES=<file> -DSOURCES=<folder> -DDRC=<file> -P Integrer.cmake
# Writes the definitions of the program's resource strings (DRC) from their declarations in
# the sources, then a C++ source that holds the bytes of the data built into the program.

# The declarations "TChaineDeRessource RS_X{"Unite_RS_X", "text"}" of the .cpp files, in the
# order of the files and within each file; numbers are given from 65535 downwards.
function(definitions dossier resultat)
  file(GLOB_RECURSE sources "${dossier}/*.cpp")
  list(SORT sources)
  # Characters that CMake lists would split on stand aside while the texts are matched.
  string(ASCII 29 pointVirgule)
  string(ASCII 30 crochetOuvrant)
  string(ASCII 31 crochetFermant)
  set(blanc "[ \t\r\n]*")
  set(litteral "\"([^\"\\\\]|\\\\.)*\"")
  set(defines "")
  set(table "")
  set(noms "")
  set(numero 65535)
  foreach(fichier IN LISTS sources)
    file(READ "${fichier}" texte)
    string(REPLACE ";" "${pointVirgule}" texte "${texte}")
    string(REPLACE "[" "${crochetOuvrant}" texte "${texte}")
    string(REPLACE "]" "${crochetFermant}" texte "${texte}")
    string(REGEX MATCHALL "TChaineDeRessource${blanc}RS_[A-Za-z0-9_]+${blanc}{${blanc}\"[A-Za-z0-9_]+\"${blanc},${blanc}${litteral}${blanc}}"
           trouvees "${texte}")
    foreach(declaration IN LISTS trouvees)
      string(REGEX MATCH "{${blanc}\"([A-Za-z0-9_]+)\"${blanc},${blanc}(${litteral})" _ "${declaration}")
      set(nom "${CMAKE_MATCH_1}")
      set(valeur "${CMAKE_MATCH_2}")
      if(nom IN_LIST noms)
        message(FATAL_ERROR "Chaîne de ressource déclarée deux fois : ${nom} (${fichier})")
      endif()
      list(APPEND noms "${nom}")
      string(REPLACE "${pointVirgule}" ";" valeur "${valeur}")
      string(REPLACE "${crochetOuvrant}" "[" valeur "${valeur}")
      string(REPLACE "${crochetFermant}" "]" valeur "${valeur}")
      string(APPEND defines "#define ${nom} ${numero}\n")
      string(APPEND table "\t${nom},\t${valeur}\n")
      math(EXPR numero "${numero} - 1")
    endforeach()
  endforeach()
  set(${resultat} "/* Chaînes de ressource du programme, faites par la construction. */\n${defines}STRINGTABLE\nBEGIN\n${table}END\n"
      PARENT_SCOPE)
endfunction()

function(integrer nom fichier resultat)
  file(READ "${fichier}" hex HEX)
  string(LENGTH "${hex}" longueur)
  math(EXPR taille "${longueur} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," octets "${hex}")
  string(REPEAT "0x..," 16 ligne)
  string(REGEX REPLACE "(${ligne})" "\\1\n" octets "${octets}")
  set(${resultat} "extern const unsigned char ${nom}[] = {\n${octets}0};\nextern const std::size_t Taille${nom} = ${taille};\n" PARENT_SCOPE)
endfunction()

# Written only when they change, so that nothing is rebuilt for nothing.
function(ecrire fichier contenu)
  file(WRITE "${fichier}.tmp" "${contenu}")
  file(COPY_FILE "${fichier}.tmp" "${fichier}" ONLY_IF_DIFFERENT)
  file(REMOVE "${fichier}.tmp")
endfunction()

definitions("${SOURCES}" drc)
ecrire("${DRC}" "${drc}")
integrer(Chaines "${CHAINES}" chaines)
integrer(Drc "${DRC}" octetsDrc)
ecrire("${SORTIE}" "// Generated from the data files; do not edit.\n#include <cstddef>\n\nnamespace platform::integre {\n${chaines}${octetsDrc}}  // namespace platform::integre\n")
