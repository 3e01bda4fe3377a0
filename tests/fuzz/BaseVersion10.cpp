// Fuzz target: outside bytes read as a base file of the version-10 layouts through the
// product's control object (preamble, header, parameter block, block headers and the chunk
// chains of each table).
#include <cstddef>
#include <cstdint>

#include "BasesZoK.h"
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  fuzz::LireBaseZoK(donnees, taille);
  fuzz::Ramasser();
  return 0;
}
