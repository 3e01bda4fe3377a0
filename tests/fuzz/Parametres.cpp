// Parameters: the data of each parameter class and of the published-property lists.
#include "Classes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  return fuzz::LireClasseChoisie(donnees, taille, fuzz::ClassesParametres);
}
