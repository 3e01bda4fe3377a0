// Fuzz target: outside bytes applied as a record notification to a table holding a few
// records (the kind, the position naming the record, the record's wire form).
#include <cstddef>
#include <cstdint>
#include <span>

#include "Bases.h"
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  {
    auto base = fuzz::BaseAvecArticles();
    auto* table = static_cast<brevanor::TNetQo*>(base->DonneeParNom("ESSAI"));
    brevanor::Liberer(table->AppliquerNotification(std::span<const std::uint8_t>(donnees, taille)));
  }
  fuzz::Ramasser();
  return 0;
}
