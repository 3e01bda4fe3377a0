/*
 * Answers questions about the grid from its settings alone, changing nothing. The count of places
 * in free half-days asks the single-place test at each place of the week, so the two cannot
 * disagree.
 */
#include "engine/constraints/ParametresMoteur.h"

#include <algorithm>

namespace brevanor {

bool PlaceDansDemiJourneeLibre(const TParametresGrilleMoteur& parametres, std::uint32_t place) {
  const TDimensionsGrille& g = parametres.Dimensions;
  // Must come before the division below, which a grid with no places per day would break.
  if (g.PlacesParJour == 0 || place >= g.NombrePlaces) return false;
  const std::uint32_t jour = place / g.PlacesParJour, pas = place % g.PlacesParJour;
  if (jour >= parametres.DemiJourneeLibre.size()) return false;
  const bool matin = parametres.DemiJourneeLibre[jour][0], apresMidi = parametres.DemiJourneeLibre[jour][1];
  // With FinMatin 4 and DebutApresMidi 5, step 4 belongs to neither half-day and is free only when
  // both are.
  return (matin && apresMidi) || (matin && pas < parametres.FinMatin) ||
         (apresMidi && pas >= parametres.DebutApresMidi);
}

std::uint32_t PlacesDemiJourneesLibres(const TParametresGrilleMoteur& parametres) {
  std::uint32_t n = 0;
  for (std::uint32_t place = 0; place < parametres.Dimensions.NombrePlaces; ++place)
    n += PlaceDansDemiJourneeLibre(parametres, place) ? 1 : 0;
  return n;
}

std::uint32_t PlusCourtServiceDemiPension(const TParametresGrilleMoteur& parametres) {
  std::uint32_t plusCourt = 0;
  // Fin is exclusive, and requiring it past Debut keeps lengths above 0, so 0 can stand for none
  // found yet.
  for (const TServiceDemiPensionMoteur& s : parametres.ServicesDemiPension)
    if (s.Utilise && s.Fin > s.Debut) plusCourt = plusCourt == 0 ? s.Fin - s.Debut : std::min(plusCourt, s.Fin - s.Debut);
  return plusCourt;
}

}  // namespace brevanor
