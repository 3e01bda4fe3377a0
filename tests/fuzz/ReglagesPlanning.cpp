// The planning settings record of the user's display preferences: whatever the bytes, a
// refused record leaves the settings as they were, and a record taken holds days within the
// week and writes again into a record that reads back the same.
#include <cstdlib>
#include <vector>

#include "Fuzz.h"
#include "platform/Flux.h"
#include "ui/resources/models/ReglagesPlanning.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  using namespace brevanor;
  TReglagesPlanning reglages(nullptr);
  reglages.CreerRessourcesPlanning();
  const TJoursPlanning avant = reglages.Jours;
  platform::TFluxMemoire flux(std::vector<std::uint8_t>(donnees, donnees + taille));
  if (!reglages.LireReglagesPlanning(&flux)) {
    if (reglages.Jours != avant || reglages.OptionsSallesPlanning != 7) std::abort();
  } else {
    const TJoursPlanning& j = reglages.Jours;
    if (j.PremierJour < 0 || j.PremierJour > j.DernierJour || j.DernierJour > 6 || j.NombreJours < 1 ||
        j.NombreJours > 7 || reglages.OptionsSallesPlanning > 7)
      std::abort();
    platform::TFluxMemoire ecrit;
    if (!reglages.EcrireReglagesPlanning(&ecrit)) std::abort();
    ecrit.FixerPosition(0);
    TReglagesPlanning relus(nullptr);
    if (!relus.LireReglagesPlanning(&ecrit) || relus.Jours != j || relus.OptionsSallesPlanning != reglages.OptionsSallesPlanning ||
        relus.RessourcesPlanning() != reglages.RessourcesPlanning())
      std::abort();
  }
  fuzz::Ramasser();
  return 0;
}
