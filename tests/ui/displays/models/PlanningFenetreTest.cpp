// The planning window's rules without a widget: the layout by display genre and the steps of a
// refresh, the day layout's title, the needed width, the column titles' styles and widening,
// the unplaced-courses button and the window's geometry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/displays/models/PlanningFenetre.h"

namespace brevanor {
namespace {

TEST(PlanningFenetre, SubjectsAndCoursesTakeTheChosenResourcesLayoutAndASubjectsRefreshKeepsIt) {
  for (std::uint8_t g = 1; g <= 7; ++g) EXPECT_EQ(PlanningParRessources(g), g == 1 || g == 7) << int(g);
  // Display genre 1 refreshed with the option in the chosen-resources layout: nothing rebuilt,
  // no geometry.
  const TEtapesActualisationPlanning garde = EtapesActualisationPlanning(true, 1, true);
  EXPECT_FALSE(garde.ConstruireParRessources);
  EXPECT_FALSE(garde.RecalculerGeometrie);
  // Without the option it is rebuilt, still without geometry.
  const TEtapesActualisationPlanning sansOption = EtapesActualisationPlanning(true, 1, false);
  EXPECT_TRUE(sansOption.ConstruireParRessources);
  EXPECT_FALSE(sansOption.RecalculerGeometrie);
  // Not yet in that layout, or for courses: both.
  for (const TEtapesActualisationPlanning& e :
       {EtapesActualisationPlanning(false, 1, true), EtapesActualisationPlanning(true, 7, true),
        EtapesActualisationPlanning(false, 2, true)}) {
    EXPECT_TRUE(e.ConstruireParRessources);
    EXPECT_TRUE(e.RecalculerGeometrie);
  }
}

TEST(PlanningFenetre, TitleKeysAndNeededWidths) {
  EXPECT_STREQ(CleTitrePlanningParJour(0), "FicOccupprofesseurMinus");
  EXPECT_STREQ(CleTitrePlanningParJour(3), "FicOccuppartiesDeDivisionMinus");
  EXPECT_STREQ(CleTitrePlanningParJour(4), "FicOccupsallesMinus");
  EXPECT_STREQ(CleTitrePlanningParJour(5), "");
  EXPECT_EQ(LargeurNecessairePlanning(1, 4, 999), 750);
  EXPECT_EQ(LargeurNecessairePlanning(6, 7, 999), 1200);
  EXPECT_EQ(LargeurNecessairePlanning(2, 7, 999), 1320);
  EXPECT_EQ(LargeurNecessairePlanning(3, 8, 999), 0);
  EXPECT_EQ(LargeurNecessairePlanning(7, 2, 999), 999);
  EXPECT_EQ(LargeurNecessairePlanning(2, 12, 999), 0);
}

TEST(PlanningFenetre, ColumnTitlesByGenreAndRoomKind) {
  EXPECT_EQ(TexteTitreColonnePlanning(3, "1A G1"), "<1A G1>");
  EXPECT_EQ(TexteTitreColonnePlanning(2, "1A"), "1A");
  EXPECT_EQ(TypeSallePlanning(false, false, false), 1);
  EXPECT_EQ(TypeSallePlanning(true, true, true), 14);
  EXPECT_EQ(TypeSallePlanning(false, true, false), 5);
  // A plain room keeps the font, a room of a group is italic, a room for several courses bold.
  EXPECT_EQ(StyleTitreColonnePlanning(4, 1, false), TStyleTitrePlanning{});
  EXPECT_EQ(StyleTitreColonnePlanning(4, 5, false), (TStyleTitrePlanning{false, true, false, false}));
  EXPECT_EQ(StyleTitreColonnePlanning(4, 2, false), (TStyleTitrePlanning{true, false, false, false}));
  EXPECT_EQ(StyleTitreColonnePlanning(0, 0, true), (TStyleTitrePlanning{true, false, true, true}));
  // A title 40 pixels wide over a column of 15: widened by (40 - 15 + 5) / 2 = 15 each side.
  int g = 100, d = 115;
  ElargirTitrePlanning(40, g, d);
  EXPECT_EQ(g, 85);
  EXPECT_EQ(d, 130);
  // A narrower text still widens by the rounded half of 5.
  g = 100, d = 150;
  ElargirTitrePlanning(20, g, d);
  EXPECT_EQ(d - g, 50 + 2 * ((20 - 50 + 5) / 2));
}

TEST(PlanningFenetre, TheUnplacedCoursesButtonNeedsASelectedRowInTheChosenResourcesLayout) {
  EXPECT_FALSE(BoutonCoursNonPlacesActif(true, false, true));
  EXPECT_TRUE(BoutonCoursNonPlacesActif(true, true, true));
  EXPECT_FALSE(BoutonCoursNonPlacesActif(true, true, false));
  EXPECT_TRUE(BoutonCoursNonPlacesActif(false, false, true));
}

TEST(PlanningFenetre, WindowGeometryInBothLayouts) {
  TEntreeDispositionPlanning e;
  e.LargeurPanneau = 600, e.HauteurPanneau = 400, e.Bord = 2, e.HauteurBoutons = 30, e.LargeurListeJours = 100;
  e.LargeurCoursNonPlaces = 120, e.HauteurCoursNonPlaces = 22, e.Lignes = 20, e.Colonnes = 8;
  e.TaillePoliceClasse = 9, e.ClasseTaille = 6;
  const TDispositionFenetrePlanning r = DisposerFenetrePlanning(e);
  EXPECT_EQ(r.Titre, (TRectPlanning{2, 2, 596, 20}));
  EXPECT_EQ(r.GaucheListeJours, 475);
  // H = 400 - 20 - 30 - 5 = 345; the button's top H + T - 22 + 2; the grid G = 345 - 26.
  EXPECT_EQ(r.CoursNonPlaces, (TRectPlanning{480, 345, 120, 22}));
  EXPECT_EQ(r.Grille, (TRectPlanning{1, 23, 597, 319}));
  EXPECT_EQ(r.LignesVisibles, 12);  // min(20, 319 / 25)
  EXPECT_EQ(r.TaillePolice, 7);     // one less without large fonts, one more above size class 5
  e.ParRessources = false, e.GrandesPolices = true, e.ClasseTaille = 3;
  const TDispositionFenetrePlanning j = DisposerFenetrePlanning(e);
  EXPECT_EQ(j.Titre.Largeur, 585);
  EXPECT_EQ(j.Grille.Hauteur, 400 - 20 - 5 - 22 - 4);  // no button row in the day layout
  EXPECT_EQ(j.ColonnesVisibles, 8);                     // min(8, 594 / 60)
  EXPECT_EQ(j.TaillePolice, 9);
}

TEST(PlanningFenetre, BottomButtonsFromTheRightWithTwoGaps) {
  const std::vector<int> g = GauchesBoutonsPlanning(700, {80, 60, 60, 60, 70, 90});
  EXPECT_EQ(g, (std::vector<int>{620, 545, 485, 425, 340, 250}));
}

}  // namespace
}  // namespace brevanor
