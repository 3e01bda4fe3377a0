#include "ui/grid/models/SourisCarte.h"

#include <gtest/gtest.h>

using namespace brevanor::souris;

namespace {

// Where a card takes the mouse: the absence grid's cards in their buttons only, the council
// planning's cards everywhere but their buttons, the others everywhere.
TEST(SourisCarte, ZonesQuiPrennentLaSouris) {
  struct {
    std::uint8_t Genre, Famille;
    bool Boutons, Attendu;
  } const cas[] = {
      {GenreCarteAbsences, 0, true, true}, {GenreCarteAbsences, 0, false, false},
      {0, FamillePlanningConseils, true, false}, {0, FamillePlanningConseils, false, true},
      {GenreCarteOccupationConseil, FamillePlanningConseils, true, false},
      {0, 0, true, true}, {0, 0, false, true}, {1, 0, false, true},
  };
  for (const auto& c : cas)
    EXPECT_EQ(PrendLaSouris(c.Genre, c.Famille, c.Boutons), c.Attendu)
        << int(c.Genre) << " " << int(c.Famille) << " " << c.Boutons;
}

// The menu of a right click: the grid's card menu for a card holding a selected course on a
// timetable grid that has one; the council planning's course or occupation menu for its
// selected cards; otherwise the control's own.
TEST(SourisCarte, MenuSelonLaGrilleEtLaSelection) {
  struct {
    std::uint8_t Genre;
    bool EmploiDuTemps, AvecMenu, Conseils, Selectionne;
    TMenuCarte Attendu;
  } const cas[] = {
      {0, true, true, false, true, TMenuCarte::Grille},
      {0, true, true, false, false, TMenuCarte::Propre},
      {0, true, false, false, true, TMenuCarte::Propre},
      {0, false, false, true, true, TMenuCarte::CoursPlanning},
      {GenreCarteOccupationConseil, false, false, true, true, TMenuCarte::OccupationPlanning},
      {GenreCarteOccupationConseil, false, false, true, false, TMenuCarte::Propre},
      {0, false, true, false, true, TMenuCarte::Propre},
  };
  for (const auto& c : cas) {
    TEntreeMenuCarte e;
    e.Genre = c.Genre;
    e.GrilleEmploiDuTemps = c.EmploiDuTemps;
    e.GrilleAvecMenu = c.AvecMenu;
    e.PlanningConseils = c.Conseils;
    e.CoursSelectionne = c.Selectionne;
    EXPECT_EQ(MenuCarte(e), c.Attendu) << int(c.Genre) << c.EmploiDuTemps << c.AvecMenu << c.Conseils << c.Selectionne;
  }
}

}  // namespace
