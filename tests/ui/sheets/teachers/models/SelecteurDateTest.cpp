// The date picker's placement and answer, without a window.
#include <gtest/gtest.h>

#include "ui/sheets/teachers/models/SelecteurDate.h"

namespace brevanor {
namespace {

// A main window at (100, 50), 1000 x 700; the picker 246 x 290.
constexpr TCadreFenetre sdtPrincipale{100, 50, 1000, 700};
constexpr int sdtL = 246, sdtH = 290;

TEST(SelecteurDate, PlacedBesideTheMainWindowThenWhereTheUserLeftIt) {
  struct Cas {
    TMemoireSelecteurDate Memoire;
    std::uint8_t Position;
    int Gauche, Haut;
  };
  const Cas cas[] = {
      // First call: a quarter of the height below the top, at 40 % of the width.
      {{}, 40, 100 + 400, 50 + 175},
      // 95 %: pulled back inside the right edge.
      {{}, 95, 100 + 1000 - sdtL, 50 + 175},
      // The same position again: where the user left it.
      {{300, 220, 40}, 40, 220, 300},
      // ... pulled back inside the right and bottom edges.
      {{700, 1000, 40}, 40, 100 + 1000 - sdtL, 50 + 700 - sdtH},
      // Another position: the computed place again.
      {{300, 220, 40}, 75, 100 + 750, 50 + 175},
      // A remembered place at 0 counts as none.
      {{0, 0, 40}, 40, 500, 225},
  };
  for (const Cas& c : cas) {
    const TPlaceFenetre p = PlacerSelecteurDate(c.Memoire, c.Position, sdtPrincipale, sdtL, sdtH);
    EXPECT_EQ(p.Gauche, c.Gauche) << int(c.Position);
    EXPECT_EQ(p.Haut, c.Haut) << int(c.Position);
  }
  // A main window lower than a quarter plus the picker: the bottom edge wins.
  const TPlaceFenetre bas = PlacerSelecteurDate({}, 0, {0, 0, 800, 300}, sdtL, sdtH);
  EXPECT_EQ(bas.Haut, 10);
  EXPECT_EQ(bas.Gauche, 0);
}

TEST(SelecteurDate, OnlyAChoiceWritesTheDateBack) {
  double date = 40000;
  TReponseSelecteurDate annulee(40000);
  annulee.Resultat = 2;
  annulee.Rendre(date);
  EXPECT_EQ(date, 40000);
  TReponseSelecteurDate aucune(40000);
  aucune.AucuneDate();
  aucune.Rendre(date);
  EXPECT_EQ(aucune.Resultat, 1);
  EXPECT_EQ(date, 0);
  TReponseSelecteurDate validee(40000);
  validee.Valider(40010);
  validee.Rendre(date);
  EXPECT_EQ(date, 40010);
}

}  // namespace
}  // namespace brevanor
