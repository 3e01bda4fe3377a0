// The extended replacement window's rules: the course's own place does not block on the common
// causes, the room a substitute takes, a cell's colour, and a valid choice.
#include <gtest/gtest.h>

#include "daily/windows/models/SelectionRemplacantEtenduModele.h"

namespace brevanor::test {
namespace {

TEST(SelectionRemplacantEtenduModele, TheCoursesOwnPlaceTheRoomAndTheCellColour) {
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(3, 4);
  EXPECT_FALSE(ControlerCausesCommunes(12, 12, 3, semaines));
  EXPECT_TRUE(ControlerCausesCommunes(13, 12, 3, semaines));
  EXPECT_TRUE(ControlerCausesCommunes(12, 12, 7, semaines));  // another week: its own place is taken

  struct Cas {
    bool changement, choisie, initiale, libres;
    TSalleSubstitut salle;
  };
  for (const Cas& c : std::vector<Cas>{{true, true, true, false, TSalleSubstitut::Choisie},
                                       {true, false, true, false, TSalleSubstitut::SallesDuCours},
                                       {false, false, false, true, TSalleSubstitut::Aucune},
                                       {true, false, false, true, TSalleSubstitut::SallesDuCours},
                                       {true, false, false, false, TSalleSubstitut::Aucune}})
    EXPECT_EQ(SalleDuSubstitut(c.changement, c.choisie, c.initiale, c.libres), c.salle)
        << c.changement << c.choisie << c.initiale << c.libres;

  TCouleursCelluleEtendue couleurs;
  couleurs.Grille = 0xADADAD;
  const TypeDiagnostics dur = TypeDiagnostics::De({37}), souple = TypeDiagnostics::De({5});
  EXPECT_EQ(CouleurCelluleEtendue(dur, couleurs, true, true), 0xADADADu);
  EXPECT_EQ(CouleurCelluleEtendue(souple, couleurs, true, true), 0xFFFF80u);
  EXPECT_EQ(CouleurCelluleEtendue({}, couleurs, true, true), 0xFFFFFFu);
  couleurs.Type29 = 0x00FF00;
  EXPECT_EQ(CouleurCelluleEtendue(souple | dur, couleurs, true, true), 0xADADADu);  // a hard cause wins
  EXPECT_EQ(CouleurCelluleEtendue(souple, couleurs, true, true), 0x00FF00u);
  EXPECT_EQ(CouleurCelluleEtendue(dur, couleurs, false, true), 0xFFFFFFu);

  EXPECT_FALSE(ChoixEtenduValide(0, false, -1, false));
  EXPECT_TRUE(ChoixEtenduValide(4, false, -1, false));
  EXPECT_FALSE(ChoixEtenduValide(4, true, -1, true));
  EXPECT_FALSE(ChoixEtenduValide(4, true, 12, false));
  EXPECT_TRUE(ChoixEtenduValide(4, true, 12, true));
}

}  // namespace
}  // namespace brevanor::test
