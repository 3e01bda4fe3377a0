/*
 * Answers both card questions by ordered tests on the values passed in, where the first match
 * decides.
 */
#include "ui/grid/models/SourisCarte.h"

namespace brevanor::souris {

bool PrendLaSouris(std::uint8_t genre, std::uint8_t famille, bool dansZoneBoutons) {
  if (genre == GenreCarteAbsences) return dansZoneBoutons;
  if (famille == FamillePlanningConseils) return !dansZoneBoutons;
  return true;
}

TMenuCarte MenuCarte(const TEntreeMenuCarte& e) {
  // A timetable grid is settled here, so the council planning tests below apply only to cards
  // lying elsewhere.
  if (e.GrilleEmploiDuTemps) return e.GrilleAvecMenu && e.CoursSelectionne ? TMenuCarte::Grille : TMenuCarte::Propre;
  if (e.PlanningConseils && e.CoursSelectionne)
    return e.Genre == GenreCarteOccupationConseil ? TMenuCarte::OccupationPlanning : TMenuCarte::CoursPlanning;
  return TMenuCarte::Propre;
}

}  // namespace brevanor::souris
