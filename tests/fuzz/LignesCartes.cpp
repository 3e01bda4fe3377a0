// The card-line configuration of the user's display preferences, read over the default
// tables: whatever the bytes, every entry of the tables stays a content kind (0 .. 8).
#include <array>
#include <cstdlib>

#include "ui/grid/models/SemaineGrille.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  std::array<TLignesCartes, 2> tables{};
  for (TLignesCartes& t : tables) LignesCartesParDefaut(t);
  const auto avant = tables;
  const bool lu = LireConfigurationLignesCartes({donnees, taille}, tables);
  if (!lu && tables != avant) std::abort();
  for (const TLignesCartes& t : tables)
    for (const auto& ligne : t)
      for (std::uint8_t genre : ligne)
        if (genre > 8) std::abort();
  TLignesCartes copie{};
  CopierLignesCartes(tables[1], copie);
  RetirerLigneSiteDe(tables[1], copie);
  for (const auto& ligne : tables[1])
    for (std::uint8_t genre : ligne)
      if (genre > 8) std::abort();
  return 0;
}
