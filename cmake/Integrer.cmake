# cmake -DSORTIE=<file.cpp> -DCHAINES=<file> -DDRC=<file> -P Integrer.cmake
# Writes a C++ source that holds the bytes of the data files built into the program.
function(integrer nom fichier resultat)
  file(READ "${fichier}" hex HEX)
  string(LENGTH "${hex}" longueur)
  math(EXPR taille "${longueur} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," octets "${hex}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n" octets "${octets}")
  set(${resultat} "extern const unsigned char ${nom}[] = {\n${octets}0};\nextern const std::size_t Taille${nom} = ${taille};\n" PARENT_SCOPE)
endfunction()

integrer(Chaines "${CHAINES}" chaines)
integrer(Drc "${DRC}" drc)
file(WRITE "${SORTIE}.tmp" "// Generated from the data files; do not edit.\n#include <cstddef>\n\nnamespace platform::integre {\n${chaines}${drc}}  // namespace platform::integre\n")
file(COPY_FILE "${SORTIE}.tmp" "${SORTIE}" ONLY_IF_DIFFERENT)
file(REMOVE "${SORTIE}.tmp")
