/*
 * Calculates the weeks, sizes and separators of a weekly planning grid, and updates the state that
 * says what the grid shows. The functions don't call each other and keep nothing between calls;
 * only AfficherRessourceSurSemaines modifies an argument.
 */
#include "daily/windows/models/PlanningHebdomadaireModele.h"

#include <algorithm>

namespace brevanor {

TypeDomaineHebdomadaire SemainesPlanningParDefaut(double debutAnnee, double finAnnee, double aujourdhui) {
  const auto jours = static_cast<std::int64_t>(aujourdhui) - static_cast<std::int64_t>(debutAnnee);
  const std::int32_t derniere = static_cast<std::int32_t>(
      std::clamp<std::int64_t>((static_cast<std::int64_t>(finAnnee) - static_cast<std::int64_t>(debutAnnee)) / 7 + 1,
                               PremiereSemaineAnnee, DerniereSemaineAnnee));
  // Sixteen days after the start gives 16 / 7 + 1 = week 3, so weeks 3 to 5 are returned, or 3 to
  // 4 when the last week is 4. A date past the end gives the last week alone.
  const std::int32_t courante = jours < 0 ? 1 : static_cast<std::int32_t>(std::min<std::int64_t>(jours / 7 + 1, derniere));
  return TypeDomaineHebdomadaire::Intervalle(courante, std::min(derniere, courante + 2));
}

TTailleCellulesPlanning TailleMinimaleCellulesPlanning(std::uint32_t pasParHeure, bool petit) {
  if (petit) {
    switch (pasParHeure) {
      case 1: return {10, 38};
      case 2: return {5, 19};
      default: return {2, 5};
    }
  }
  switch (pasParHeure) {
    case 1: return {42, 35};
    case 2: return {21, 35};
    case 4: return {11, 35};
    default: return {7, 35};
  }
}

int LignesVisiblesPlanning(int semaines, int hauteurGrille) {
  if (semaines <= 11) return 12;
  return std::min(semaines, std::max(hauteurGrille, 0) / 15);
}

bool SeparateurJourPlanning(int prioriteCadre, bool colonne, int indice, std::uint32_t pasParJour) {
  // The zero test must come first, as it guards the modulo. Index 0 passes too: with 10 steps a
  // day, 0, 10 and 20 do.
  if (pasParJour == 0 || indice % static_cast<int>(pasParJour) != 0) return false;
  return colonne ? prioriteCadre == 1 : prioriteCadre == 2;
}

int LargeurNecessairePlanning(int classeTaille, bool affichageQuotidien) {
  static constexpr int largeurs[] = {300, 500, 585, 800, 925, 1050, 1300};
  const int l = largeurs[std::clamp(classeTaille, 1, 7) - 1];
  return affichageQuotidien ? l - 100 : l;
}

bool AfficherRessourceSurSemaines(TEtatPlanning& etat, std::uint8_t genre, std::uint32_t ressource,
                                  const TypeDomaineHebdomadaire& semaines) {
  if (semaines == etat.Semaines && genre == etat.Genre && ressource == etat.Ressource) return false;
  // Weeks accumulate even when the resource changes: 3 to 5, then week 7 for another resource,
  // leaves 3, 4, 5 and 7.
  if (!(semaines == etat.Semaines)) etat.Semaines = etat.Semaines | semaines;
  etat.Genre = genre;
  etat.Ressource = ressource;
  return true;
}

}  // namespace brevanor
