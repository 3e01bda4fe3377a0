// Fuzz target: outside bytes read as a product base file through the product's control
// object (header, the settings record in "PARAM", DATA records, the journal replayed by a
// product table).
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
