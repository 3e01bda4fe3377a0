/*
 * Holds a teacher's week as one cell per place for each of two fortnights, and lets a drag add or
 * remove a priority over a rectangle of days and steps. Charger fills the cells from the base and
 * Dessin turns a cell into what to draw. During a drag, Presser, Deplacer and Marquer change the
 * cells in memory alone; Relacher writes the rectangle to the base and loads everything again.
 */
#include "daily/windows/models/PlacesPrioritairesModele.h"

#include <algorithm>

#include "model/courses/Cours.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor {
namespace {

// A cell keeps a course number in its low 24 bits and its flags above them, so each write of one
// must preserve the other.
constexpr std::uint32_t MasqueCours = 0x00FFFFFFu;

}  // namespace

void TPlacesPrioritairesModele::Charger(std::uint32_t professeur) {
  Prof = professeur;
  GrilleBase = GrilleDeBase(Base);
  const std::uint32_t places = NombrePlaces();
  // At least one week is taken, so that a grid without weeks still gives a valid interval.
  const TypeDomaineHebdomadaire annee =
      TypeDomaineHebdomadaire::Intervalle(1, static_cast<std::int32_t>(std::max<std::uint32_t>(GrilleBase.NombreSemaines, 1)));
  Quinzaine = {GrilleBase.DomainesFrequences[1] & annee, GrilleBase.DomainesFrequences[2] & annee};
  TGrilleDisponibilites grille(places);
  GrilleDisponibilitesRessource(Base, GenreProfesseur, professeur, annee, grille);
  Semaine = grille.Quinzaines;
  for (const TVisiteCours& v : TRelationCoursRessource::CollecterCoursDeRessource(
           Base, GenreProfesseur, professeur, {SC_EnseignementNormal}, annee, 0)) {
    const std::uint32_t place = TCours::GetPlace(Base, v.Cours), duree = TCours::GetDuree(Base, v.Cours);
    if (place >= places) continue;
    // A course is put in each fortnight it shares a week with, replacing the number there and
    // keeping the flags; one running past the end of the grid is cut off.
    for (std::uint8_t q = 0; q < 2; ++q) {
      if ((v.Domaine & Quinzaine[q]).EstVide()) continue;
      for (std::uint32_t p = place; p < std::min(place + duree, places); ++p)
        Semaine[q][p] = (Semaine[q][p] & ~MasqueCours) | (v.Cours & MasqueCours);
    }
  }
  Potentiel = TAccesProfesseurs::GetRemplacantPotentiel(Base, professeur);
  // The choice is applied again because the fortnights may have changed, and Domaine is derived
  // from both.
  ChoisirQuinzaines(Choix);
}

bool TPlacesPrioritairesModele::ChoixQuinzaineVisible() const {
  return !Quinzaine[0].EstVide() && !Quinzaine[1].EstVide();
}

// With one fortnight empty there is nothing to choose and both bits are set. Otherwise the low two
// bits count, and none means both: 2 keeps the second fortnight, 4 becomes 0 and then 3.
void TPlacesPrioritairesModele::ChoisirQuinzaines(std::uint8_t quinzaines) {
  Choix = ChoixQuinzaineVisible() ? static_cast<std::uint8_t>(quinzaines & 3) : std::uint8_t{3};
  if (Choix == 0) Choix = 3;
  Domaine = ((Choix & 1) ? Quinzaine[0] : TypeDomaineHebdomadaire{}) |
            ((Choix & 2) ? Quinzaine[1] : TypeDomaineHebdomadaire{});
}

// A half whose own fortnight is empty shows the other one, so both halves then draw the same
// cells.
std::uint8_t TPlacesPrioritairesModele::QuinzaineDeMoitie(std::uint8_t moitie) const {
  if (moitie == 0) return Quinzaine[0].EstVide() ? 1 : 0;
  return Quinzaine[1].EstVide() ? 0 : 1;
}

std::uint32_t TPlacesPrioritairesModele::Case(std::uint8_t moitie, std::uint32_t place) const {
  const std::uint8_t q = QuinzaineDeMoitie(moitie);
  return place < Semaine[q].size() ? Semaine[q][place] : 0;
}

TDessinDemiPlace TPlacesPrioritairesModele::Dessin(std::uint8_t moitie, std::uint32_t place) const {
  TDessinDemiPlace d;
  if (!PlaceDansDemiJourneeOuvree(place, GrilleBase)) return d;
  const std::uint8_t q = QuinzaineDeMoitie(moitie);
  const std::uint32_t v = Case(moitie, place);
  d.Cours = v & MasqueCours;
  const std::uint32_t priorite = v & (BitGrille26 | BitGrille25);
  // Whether the cell is drawn plain is told by BitGrille24 when it has a priority and by
  // BitGrille27 when it has none. Any other cell is at most hatched.
  const bool uni = (priorite != 0 && (v & BitGrille24) != 0) || (priorite == 0 && (v & BitGrille27) != 0);
  // The priorities show for a potential replacement, or while a drag runs, but not over a
  // course of a chosen fortnight during the drag.
  const bool prioritesVisibles =
      (Potentiel || EnDrag()) && !(EnDrag() && d.Cours != 0 && (Choix & (1u << q)) != 0);
  if (uni) {
    if (prioritesVisibles && (v & BitGrille26)) d.Genre = TDessinDemiPlace::Priorite1;
    else if (prioritesVisibles && (v & BitGrille25)) d.Genre = TDessinDemiPlace::Priorite2;
    else
      for (std::uint32_t bit : {BitGrille30, BitGrille29, BitGrille28})
        if (v & bit) {
          d.Genre = TDessinDemiPlace::Disponibilite;
          d.Bit = bit;
          break;
        }
    return d;
  }
  if ((v & (BitGrille28 | BitGrille29 | BitGrille30)) != 0 || (prioritesVisibles && priorite != 0))
    d.Genre = TDessinDemiPlace::Hachure;
  return d;
}

// Spans the pressed place and the given one, whichever comes first. With 10 steps a day, places 12
// and 34 give days 1 to 3 and steps 2 to 4, not the 23 places in a row. False when no drag is
// running.
bool TPlacesPrioritairesModele::Rectangle(std::uint32_t place, std::uint32_t& j0, std::uint32_t& j1,
                                          std::uint32_t& p0, std::uint32_t& p1) const {
  const std::uint32_t s = GrilleBase.PasParJour;
  if (Debut < 0 || s == 0) return false;
  const auto d = static_cast<std::uint32_t>(Debut);
  j0 = std::min(d / s, place / s);
  j1 = std::max(d / s, place / s);
  p0 = std::min(d % s, place % s);
  p1 = std::max(d % s, place % s);
  return true;
}

bool TPlacesPrioritairesModele::Presser(std::uint32_t place) {
  if (Consultation || Prof == 0 || place >= NombrePlaces()) return false;
  Debut = static_cast<std::int32_t>(place);
  // The cells as they were before the drag; Marquer starts from them at each move, so they must be
  // saved before the first mark.
  Copie = Semaine;
  const std::uint32_t bit = Priorite2 ? BitGrille25 : BitGrille26;
  // Removes when every chosen fortnight of the cell already has the chosen priority.
  bool toutes = Potentiel;
  // For a teacher who is no potential replacement the flag starts false, so the press adds a
  // priority even where one is already stored.
  for (std::uint8_t q = 0; q < 2; ++q)
    if ((Choix & (1u << q)) && !Quinzaine[q].EstVide() && (Semaine[q][place] & bit) == 0) toutes = false;
  Effacer = toutes;
  Marquer(place);
  return true;
}

void TPlacesPrioritairesModele::Marquer(std::uint32_t place) {
  // Restoring first unmarks the cells that a shrinking rectangle has left.
  Semaine = Copie;
  std::uint32_t j0 = 0, j1 = 0, p0 = 0, p1 = 0;
  if (!Rectangle(place, j0, j1, p0, p1)) return;
  Courant = static_cast<std::int32_t>(place);
  const std::uint32_t bit = Priorite2 ? BitGrille25 : BitGrille26, autre = Priorite2 ? BitGrille26 : BitGrille25;
  for (std::uint32_t j = j0; j <= j1; ++j)
    for (std::uint32_t p = p0; p <= p1; ++p) {
      const std::uint32_t n = j * GrilleBase.PasParJour + p;
      for (std::uint8_t q = 0; q < 2; ++q) {
        if ((Choix & (1u << q)) == 0 || n >= Semaine[q].size()) continue;
        if (Effacer) Semaine[q][n] &= ~bit;
        else Semaine[q][n] = (Semaine[q][n] | bit | BitGrille24) & ~autre;
      }
    }
}

void TPlacesPrioritairesModele::Deplacer(std::uint32_t place) {
  if (EnDrag() && place < NombrePlaces() && static_cast<std::int32_t>(place) != Courant) Marquer(place);
}

// Ends the drag and stores its result; the first call that fails stops the work with false. A
// place beyond the grid is brought back to the last one.
bool TPlacesPrioritairesModele::Relacher(std::uint32_t place, TResultatParCode** resultat) {
  std::uint32_t j0 = 0, j1 = 0, p0 = 0, p1 = 0;
  if (!Rectangle(std::min(place, NombrePlaces() - 1), j0, j1, p0, p1)) return false;
  // Reset after Rectangle has read Debut and before the reloads, so that the drag is over even if
  // the writing fails.
  Debut = Courant = -1;
  const std::uint8_t genre = Priorite2 ? GenreDisponibilitePriorite2 : GenreDisponibilitePriorite1;
  const std::uint8_t article = GenreArticleDeGenre(GenreProfesseur);
  const std::uint32_t s = GrilleBase.PasParJour;
  const bool fait = EssayerDansTransaction(Base, [&] {
    for (std::uint32_t j = j0; j <= j1; ++j) {
      // Written day by day, because the steps of a rectangle follow one another only within a day.
      const std::uint32_t debut = j * s + p0, fin = j * s + p1;
      if (Effacer) {
        if (!RetirerDisponibilite(Base, article, Prof, genre, Domaine, debut, fin, resultat)) return false;
        continue;
      }
      if (!AjouterDisponibilite(Base, article, Prof, genre, Domaine, debut, fin, resultat)) return false;
      // No priority outside the worked half-days, nor over a course of a chosen fortnight.
      for (std::uint32_t p = debut; p <= fin; ++p) {
        if (!PlaceDansDemiJourneeOuvree(p, GrilleBase)) {
          if (!RetirerDisponibilite(Base, article, Prof, genre, Domaine, p, p, resultat)) return false;
          continue;
        }
        // Copie tells which cells held a course at the press. A course in one fortnight removes
        // the priority from that fortnight's weeks and leaves the other's.
        for (std::uint8_t q = 0; q < 2; ++q)
          if ((Choix & (1u << q)) && (Copie[q][p] & MasqueCours) != 0 && !Quinzaine[q].EstVide() &&
              !RetirerDisponibilite(Base, article, Prof, genre, Quinzaine[q] & Domaine, p, p, resultat))
            return false;
      }
    }
    // A priority kept makes the teacher a potential replacement.
    Charger(Prof);
    // Reads the cells just reloaded, over the whole week: a drag that covered nothing but courses
    // may leave no priority, and the teacher is then not changed.
    bool priorite = false;
    for (std::uint8_t q = 0; q < 2; ++q)
      for (std::uint32_t v : Semaine[q]) priorite = priorite || (v & (BitGrille25 | BitGrille26)) != 0;
    if (priorite && !Potentiel && !ModifierRemplacantPotentielProfesseurNumero(Base, Prof, true, resultat)) return false;
    return true;
  });
  // Needed on both outcomes: after a failure it replaces the cells marked by the drag, and after a
  // success it picks up a changed Potentiel.
  Charger(Prof);
  return fait;
}

}  // namespace brevanor
