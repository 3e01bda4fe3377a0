// The course duration totals of a base: zeros without courses, children never added, the
// current extraction apart, one walk until a course changes.
#include <gtest/gtest.h>

#include "model/OutilsCours.h"
#include "model/courses/DureeCours.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

class DureesCours : public BaseCoursEssai {
 protected:
  // A normal teaching course in the domain of weeks, extracted or not.
  std::uint32_t Compte(std::uint32_t duree, bool extrait, std::uint8_t parente = PC_CoursSimple) {
    TypeCours c = Modele(0, duree);
    c.DansDomaine = 1;
    c.EstExtrait = extrait ? 1 : 0;
    c.Parente = parente;
    std::uint32_t n = 0;
    EXPECT_EQ(TableCours()->Creer(&c, n), nullptr);
    return n;
  }
};

TEST_F(DureesCours, ABaseWithoutCoursesGivesTwoZeros) {
  TCalculDureeCours& d = TCalculDureeCours::De(base);
  d.DureePas = TDuree(1.0 / 24);
  EXPECT_EQ(d.DureeTousCours().Valeur(), 0.0);
  EXPECT_EQ(d.DureeCoursSelectionnes().Valeur(), 0.0);
}

TEST_F(DureesCours, CountedCoursesAreAddedChildrenNeverAndTwoReadsWalkOnce) {
  TCalculDureeCours& d = TCalculDureeCours::De(base);
  d.DureePas = TDuree(1.0 / 24);
  const std::uint32_t pere = Compte(2, true, PC_CoursPere);
  (void)Compte(3, false);
  (void)Compte(5, true, PC_CoursFils);  // a child: its father's duration counts
  TypeCours horsDomaine = Modele(0, 7);  // DansDomaine 0: not counted
  std::uint32_t n = 0;
  ASSERT_EQ(TableCours()->Creer(&horsDomaine, n), nullptr);
  TypeCours permanence = Modele(0, 11);
  permanence.DansDomaine = 1;
  permanence.StatutCours = SC_Permanence;
  ASSERT_EQ(TableCours()->Creer(&permanence, n), nullptr);

  const std::uint32_t calculs = d.NombreCalculs;
  EXPECT_DOUBLE_EQ(d.DureeTousCours().Valeur(), 5.0 / 24);
  EXPECT_DOUBLE_EQ(d.DureeCoursSelectionnes().Valeur(), 2.0 / 24);
  EXPECT_EQ(d.NombreCalculs, calculs + 1);  // two reads, one walk

  // A change of a course marks the totals stale through the table.
  TypeCours c = Lire(pere);
  c.Duree = 4;
  ASSERT_EQ(TableCours()->Modifier(pere, &c), nullptr);
  EXPECT_DOUBLE_EQ(d.DureeTousCours().Valeur(), 7.0 / 24);
  EXPECT_EQ(d.NombreCalculs, calculs + 2);
}

TEST_F(DureesCours, EachBaseHasItsOwnTotals) {
  TNetBase* autre = Creer<TNetBaseZoK>(&contexte, 3, (reglages.Dossier() / "autre.ZOK").string(), ".ZOK", nullptr,
                                       nullptr);
  EXPECT_NE(&TCalculDureeCours::De(autre), &TCalculDureeCours::De(base));
  TCalculDureeCours::De(base).DureePas = TDuree(1.0);
  (void)Compte(2, false);
  EXPECT_DOUBLE_EQ(TCalculDureeCours::De(base).DureeTousCours().Valeur(), 2.0);
  EXPECT_DOUBLE_EQ(TCalculDureeCours::De(autre).DureeTousCours().Valeur(), 0.0);
  Liberer(autre);
}

}  // namespace brevanor::test
