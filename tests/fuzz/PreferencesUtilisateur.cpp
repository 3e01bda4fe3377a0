// The user settings record (".CFG"): any bytes read within bounds; the record read, written
// again by this build, always reads back. The course sheet's slot takes part: its configuration
// read is within bounds and reads back the same.
#include <cstdlib>

#include "Fuzz.h"
#include "app/application/PreferencesUtilisateur.h"
#include "ui/coursedialogs/models/ConfigFicheCours.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  using namespace brevanor;
  const fuzz::TEntree e(donnees, taille);
  const std::span<const std::uint8_t> octets(donnees + (taille > 0 ? 1 : 0), taille > 0 ? taille - 1 : 0);
  TContextePreferences contexte;
  contexte.DefinitionsImpressionExistent = (e.Choix & 1) == 0;
  if ((e.Choix & 2) != 0)
    contexte.MarqueExiste = [](std::size_t liste, std::int32_t ident) {
      return (static_cast<std::size_t>(static_cast<std::uint32_t>(ident)) + liste) % 2 == 0;
    };
  TConfigFicheCours config;
  bool ficheActive = true;
  const TCreneauPreferencesFicheCours creneau(config, ficheActive);
  TPreferencesUtilisateur lu;
  (void)LirePreferencesOctets(octets, lu, contexte);
  for (const std::uint8_t d : {config.AfficherDuree, config.AfficherDate, config.AfficherFrequence,
                               config.AfficherPlaceLibre, config.AfficherEffectif, config.AfficherCouleurMatiere,
                               config.AfficherCodeMatiere, config.AfficherModaliteMatiere,
                               config.AfficherPrenomProfesseur, config.TransparenceActive})
    if (d > 1) std::abort();
  if (config.ValeurTransparence < TransparenceMinimum || config.ValeurTransparence > TransparenceMaximum) std::abort();
  const TConfigFicheCours configLue = config;
  const bool ficheLue = ficheActive;
  // Written with the version read (this build's when none was): the same fields are present.
  TPreferencesUtilisateur relu;
  if (!LirePreferencesOctets(OctetsPreferences(lu, lu.Version.Valeur), relu)) std::abort();
  if (config != configLue || ficheActive != ficheLue) std::abort();
  fuzz::Ramasser();
  return 0;
}
