// The course sheet's configuration in the user's display preferences: whatever the bytes, a
// record read has its flags at 0 or 1 and its value within 30 to 100, and reads back the same
// from its own bytes.
#include <cstdlib>

#include "ui/coursedialogs/models/ConfigFicheCours.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  const auto lu = LireConfigFicheCours({donnees, taille});
  if (!lu) {
    if (taille >= TailleConfigFicheCours + 1) std::abort();
    return 0;
  }
  const TConfigFicheCours& c = lu->Config;
  for (const std::uint8_t d : {c.AfficherDuree, c.AfficherDate, c.AfficherFrequence, c.AfficherPlaceLibre,
                               c.AfficherEffectif, c.AfficherCouleurMatiere, c.AfficherCodeMatiere,
                               c.AfficherModaliteMatiere, c.AfficherPrenomProfesseur, c.TransparenceActive})
    if (d > 1) std::abort();
  if (c.ValeurTransparence < TransparenceMinimum || c.ValeurTransparence > TransparenceMaximum) std::abort();
  const auto octets = OctetsConfigFicheCours(c, lu->FicheActive);
  const auto relu = LireConfigFicheCours(octets);
  if (!relu || relu->Config != c || relu->FicheActive != lu->FicheActive) std::abort();
  return 0;
}
