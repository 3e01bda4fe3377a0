#pragma once
// What the list painters' tests share: a painters' context over a column catalogue in memory.
#include <cstdint>
#include <string>

#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/PeintresListes.h"

namespace brevanor::test {

// Display mode 4, civilities managed without labels, minutes without text.
class TContextePeintresEssai : public IContextePeintresListes {
 public:
  TCatalogueListes Memoire;
  ICatalogueColonnes& Catalogue() override { return Memoire; }
  std::uint8_t ModeAffichageCourant() override { return 4; }
  bool GestionCivilite() override { return true; }
  std::string LibelleCivilite(std::int32_t) override { return {}; }
  std::string FormaterMinutes(std::int32_t) override { return {}; }
};

}  // namespace brevanor::test
