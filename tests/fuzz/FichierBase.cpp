// Fuzz target: outside bytes read as a base file through the file object (header, "PARAM",
// DATA records, the replay of the CMD journal), then verified against the base read.
#include <cstddef>
#include <cstdint>

#include "Bases.h"
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  fuzz::LireBase(donnees, taille);
  fuzz::Ramasser();
  return 0;
}
