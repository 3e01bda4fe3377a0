// Typed arrays: the data of an array of each element type and shape.
#include "Classes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  return fuzz::LireClasseChoisie(donnees, taille, fuzz::ClassesTableaux);
}
