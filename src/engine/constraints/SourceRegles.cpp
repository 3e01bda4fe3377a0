/*
 * Turns open-day numbers into school-week days and back by walking the open flags, and maps a
 * resource kind to the owner code its availability records are stored under.
 */
#include "engine/constraints/SourceRegles.h"

#include "engine/constraints/SourceCours.h"

namespace brevanor {

std::uint32_t JourOuvreNumeroRegles(const TParametresRegles& p, std::uint32_t n) {
  // n counts down on open days only: with days 0, 1 and 3 open, n = 2 passes days 0 and 1 and
  // returns 3.
  for (std::uint32_t j = 0; j < 7; ++j)
    if (p.JoursOuvres[j] && n-- == 0) return j;
  return 7;
}

std::uint32_t NombreJoursOuvresRegles(const TParametresRegles& p, std::uint32_t d) {
  std::uint32_t n = 0;
  for (std::uint32_t j = 0; j < d && j < 7; ++j)
    if (p.JoursOuvres[j]) ++n;
  return n;
}

std::uint8_t CodeProprietaireDispo(std::uint8_t genre) {
  if (genre == GenreMoteurClasse) return ProprietaireClasse;
  if (genre == GenreMoteurSalle) return ProprietaireSalle;
  return ProprietaireProfesseur;
}

}  // namespace brevanor
