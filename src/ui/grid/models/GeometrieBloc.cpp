#include "ui/grid/models/GeometrieBloc.h"

#include <algorithm>

namespace brevanor {

std::uint32_t BorneDesPlaces(const TGrilleDuBloc& grille) {
  return grille.EmploiDuTemps ? grille.PlacesSemaine : PlaceNonPlaceePlanning;
}

bool CalculerBloc(const std::vector<TCoursDuBloc>& cours, const TGrilleDuBloc& grille, TCalculBloc& resultat) {
  if (cours.empty()) return false;
  const std::uint32_t borne = BorneDesPlaces(grille);
  const TCoursDuBloc& premier = cours.front();
  resultat = {premier.Place, premier.Duree, premier.Periode, premier.Place};
  if (premier.Place >= borne) {
    // Not placed: the card stands at 0 and its control keeps the bound as initial place.
    resultat.Place = 0;
    resultat.PlaceInitiale = borne;
    if (!grille.EmploiDuTemps) {
      resultat.Quinzaine = 2;
    } else {
      if (resultat.Quinzaine == 3) resultat.Quinzaine = 0;
      if (resultat.Quinzaine != 2 && grille.QuinzaineAffichee != 2) resultat.Quinzaine = grille.QuinzaineAffichee;
    }
  } else {
    // 64 bits: a run's end may lie past the bound.
    std::uint64_t debut = premier.Place;
    std::uint64_t fin = std::uint64_t{premier.Place} + premier.Duree;
    for (std::size_t i = 1; i < cours.size(); ++i) {
      const TCoursDuBloc& c = cours[i];
      // A course off the grid covers no cell of the card.
      if (c.Place >= borne) continue;
      debut = std::min<std::uint64_t>(debut, c.Place);
      const std::uint64_t finCours = std::uint64_t{c.Place} + c.Duree;
      if (fin < finCours || fin >= borne) fin = finCours;
      if (c.Periode != resultat.Quinzaine) resultat.Quinzaine = 2;
    }
    resultat.Place = static_cast<std::uint32_t>(debut);
    resultat.Duree = static_cast<std::uint32_t>(fin - debut);
    resultat.PlaceInitiale = resultat.Place;
  }
  if (grille.ToujoursHebdomadaire) resultat.Quinzaine = 2;
  return true;
}

bool BlocPositionnable(std::uint32_t place, std::uint32_t duree, std::uint8_t quinzaine, const TGrilleDuBloc& grille) {
  if (place >= BorneDesPlaces(grille) || duree == 0) return false;
  return !grille.EmploiDuTemps || quinzaine != 3;
}

std::uint32_t DecalageDansJournee(std::uint32_t place, const TJourneeDuBloc& journee) {
  const std::int64_t premiere = journee.PremierePlace;
  const std::int64_t p = place;
  if (journee.NombrePlaces == 0 || p < premiere || p >= premiere + journee.NombrePlaces) return journee.NombrePlaces;
  return static_cast<std::uint32_t>((p - premiere) % journee.NombrePlaces);
}

TCasesBloc CasesDuBloc(std::uint32_t place, std::uint32_t duree, const TJourneeDuBloc& journee) {
  const int debut = static_cast<int>(DecalageDansJournee(place, journee));
  const int fin = debut + static_cast<int>(duree) - 1;
  if (journee.EnColonnes) return {journee.Indice, debut, journee.Indice, fin};
  return {debut, journee.Indice, fin, journee.Indice};
}

TRectBloc LimitesDuBloc(const TRectBloc& cellules, bool enColonnes, bool demiCellules, std::uint8_t quinzaine) {
  TRectBloc r = cellules;
  if (demiCellules && quinzaine < 2) {
    int& debut = enColonnes ? r.Left : r.Top;
    int& fin = enColonnes ? r.Right : r.Bottom;
    const int milieu = debut + (fin - debut) / 2;
    if (quinzaine == 0)
      fin = milieu + 1;
    else
      debut = milieu - 1;
  }
  const int largeur = r.Largeur() - 2, hauteur = r.Hauteur() - 4;
  return {r.Left + 1, r.Top + 1, r.Left + 1 + largeur, r.Top + 1 + hauteur};
}

std::int32_t CelluleLeLongDeJournee(std::uint32_t place, const TJourneeDuBloc& journee) {
  if (journee.NombrePlaces == 0) return 0;
  const std::int64_t p = std::int64_t{journee.PremierePlace} + place;
  const std::int64_t n = journee.NombrePlaces;
  return static_cast<std::int32_t>(((p % n) + n) % n);
}

}  // namespace brevanor
