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

// The teacher's availability type at the place gives its colour only to the cause it matches:
// a hard unavailability to a hard cause, a soft one to a soft cause, a wish where he is free.
TEST(SelectionRemplacantEtenduModele, TheAvailabilityTypeColoursTheCellOfItsOwnCause) {
  const TCouleursTypesDispo types{0x0000FF, 0x0080FF, 0x00FF00};
  const TypeDiagnostics dur = TypeDiagnostics::De({37}), souple = TypeDiagnostics::De({5}), aucune{};
  struct TCas {
    std::uint32_t Bit;
    TypeDiagnostics Causes;
    std::uint32_t Attendue;
  };
  for (const TCas& c : {TCas{1u << 30, dur, 0x0000FFu}, TCas{1u << 29, dur, 0xADADADu}, TCas{0, dur, 0xADADADu},
                        TCas{1u << 29, souple, 0x0080FFu}, TCas{1u << 30, souple, 0xFFFF80u},
                        TCas{1u << 28, aucune, 0x00FF00u}, TCas{1u << 30, aucune, 0xFFFFFFu},
                        TCas{0, aucune, 0xFFFFFFu}})
    EXPECT_EQ(CouleurCelluleEtendue(c.Causes, CouleursCelluleEtendue(c.Bit, types, 0xADADAD), true, true), c.Attendue)
        << c.Bit;
}

// The second choice of the placement question: one disturbing course only, at the chosen start
// with the course's length, on the chosen week alone, and no class in common.
TEST(SelectionRemplacantEtenduModele, TheSecondChoiceNeedsOneSameShapedCourseOnTheWeekWithNoCommonClass) {
  const TypeDomaineHebdomadaire trois = TypeDomaineHebdomadaire::Intervalle(3, 3);
  EXPECT_TRUE(DeuxChoixEtendu(1, 6, 2, trois, 6, 2, 3, false));
  EXPECT_FALSE(DeuxChoixEtendu(2, 6, 2, trois, 6, 2, 3, false)) << "two disturbing courses";
  EXPECT_FALSE(DeuxChoixEtendu(1, 7, 2, trois, 6, 2, 3, false)) << "another start";
  EXPECT_FALSE(DeuxChoixEtendu(1, 6, 1, trois, 6, 2, 3, false)) << "another length";
  EXPECT_FALSE(DeuxChoixEtendu(1, 6, 2, TypeDomaineHebdomadaire::Intervalle(3, 4), 6, 2, 3, false)) << "more weeks";
  EXPECT_FALSE(DeuxChoixEtendu(1, 6, 2, trois, 6, 2, 3, true)) << "a class in common";
}

}  // namespace
}  // namespace brevanor::test
