#include "ui/grid/models/BoutonsCartes.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace brevanor::cartes;

namespace {

std::vector<int> Positions(const TEtatBoutons& e) {
  std::vector<int> p;
  for (int i = 1; i <= e.NombreBoutons(); ++i)
    p.push_back(e.EstFlecheHaut(i) ? -1 : e.EstFlecheBas(i) ? -2 : e.PositionDuBouton(i));
  return p;
}

std::vector<std::uint32_t> Valeurs(const brevanor::TTableauIndices& t) {
  std::vector<std::uint32_t> v;
  t.VersTableauCardinal(v);
  return v;
}

TEST(BoutonsCartes, DispositionEtDefilement) {
  TEtatBoutons e;
  e.SetZone({1, 1, 10, 40});  // 40 div 10: room for 4
  e.SetNombreCours(7);
  EXPECT_EQ(e.NombreVisibles, 4);
  EXPECT_EQ(e.AvecFleches, 1);
  EXPECT_EQ(Positions(e), (std::vector<int>{-1, 1, 2, -2}));
  EXPECT_EQ(Valeurs(e.Selection), (std::vector<std::uint32_t>{1}));
  // The up arrow does nothing at the start; the down arrow scrolls until the last course.
  EXPECT_FALSE(e.Defiler(1));
  EXPECT_TRUE(e.Defiler(4));
  EXPECT_EQ(Positions(e), (std::vector<int>{-1, 2, 3, -2}));
  while (e.Defiler(4)) {
  }
  EXPECT_EQ(e.Premier, 6);
  EXPECT_EQ(Positions(e), (std::vector<int>{-1, 6, 7, -2}));
  EXPECT_TRUE(e.Defiler(1));
  EXPECT_EQ(e.Premier, 5);
  // Fewer courses bring Premier back so the last one shows; all fitting: no arrows.
  e.Premier = 6;
  e.SetNombreCours(6);
  EXPECT_EQ(e.Premier, 5);
  e.SetNombreCours(4);
  EXPECT_EQ(e.AvecFleches, 0);
  EXPECT_EQ(e.Premier, 1);
  EXPECT_EQ(Positions(e), (std::vector<int>{1, 2, 3, 4}));
}

TEST(BoutonsCartes, OrientationEtRectangles) {
  TEtatBoutons e;
  e.SetZone({1, 1, 10, 35});
  e.SetNombreCours(3);
  EXPECT_EQ(e.RectangleBouton(2), (TRectCarte{1, 11, 10, 21}));
  EXPECT_EQ(e.BoutonSousPoint(5, 15), 2);
  EXPECT_EQ(e.BoutonSousPoint(5, 34), 0);  // below the last button
  EXPECT_EQ(e.BoutonSousPoint(12, 15), 0);
  // Strips as rows: along the top, as many as the right divided by the bottom.
  e.EnColonnes = false;
  e.SetZone({1, 1, 50, 12});
  EXPECT_EQ(e.NombreVisibles, 4);
  EXPECT_EQ(e.RectangleBouton(3), (TRectCarte{25, 1, 37, 12}));
  EXPECT_EQ(e.BoutonSousPoint(30, 5), 3);
  // A side of 0 or less holds any number.
  e.SetZone({1, 1, 50, 0});
  EXPECT_EQ(e.NombreVisibles, std::numeric_limits<int>::max());
  EXPECT_EQ(e.AvecFleches, 0);
}

TEST(BoutonsCartes, ClicsSurLesPositions) {
  TEtatBoutons e;
  e.SetZone({1, 1, 10, 60});
  e.SetNombreCours(4);
  e.CliquerPosition(3, false);
  EXPECT_EQ(Valeurs(e.Marques), (std::vector<std::uint32_t>{3}));
  EXPECT_EQ(Valeurs(e.Selection), (std::vector<std::uint32_t>{3}));
  e.CliquerPosition(1, true);
  EXPECT_EQ(Valeurs(e.Selection), (std::vector<std::uint32_t>{1, 3}));
  e.CliquerPosition(2, false);  // without Ctrl the position alone
  EXPECT_EQ(Valeurs(e.Marques), (std::vector<std::uint32_t>{2}));
  // Ctrl-clicking the only marked button empties the marks and leaves position 1 selected.
  e.CliquerPosition(2, true);
  EXPECT_TRUE(Valeurs(e.Marques).empty());
  EXPECT_EQ(Valeurs(e.Selection), (std::vector<std::uint32_t>{1}));
}

}  // namespace
