// Splitting a course along weeks with the engine's primitives behind the orders: each part
// keeps its placement only where it still has placed weeks; nothing is split when the weeks
// outside are holiday weeks; a child is split as its father.
#include <gtest/gtest.h>

#include "engine/placement/OutilsPlacement.h"
#include "model/timetable/FractionnementCours.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class FractionnementMoteurEssai : public PlacementEssai {
 protected:
  // A course of the teacher on weeks 1 to 52, placed at 3 on weeks 1 to 26 only.
  std::uint32_t PlaceSurPremierSemestre() {
    const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}});
    TypeCours a = Lire(c);
    a.Etat = EC_Pose;
    a.Place = 3;
    a.DomaineCours = Semaines(1, 26);
    EXPECT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
    return c;
  }
  // The other course of the same IdentifiantCours (0 when none).
  std::uint32_t Copie(std::uint32_t c) {
    const std::uint32_t id = Lire(c).IdentifiantCours;
    std::uint32_t copie = 0;
    TCours::PourChaque(base, 0, [&](std::uint32_t n) {
      if (n != c && Lire(n).IdentifiantCours == id) copie = n;
      return false;
    });
    return copie;
  }
};

}  // namespace

TEST_F(FractionnementMoteurEssai, ChaquePartieGardeSaPlaceSurSesSemainesPlacees) {
  struct {
    const char* Nom;
    TypeDomaineHebdomadaire Semaines;
    bool CoursPlace, CopiePlacee;
  } const cas[] = {{"le long des semaines placees", Semaines(1, 26), true, false},
                   {"le long des autres semaines", Semaines(27, 52), false, true}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Nom);
    const std::uint32_t c = PlaceSurPremierSemestre();
    ASSERT_EQ(FractionnerCoursSurDomaine(base, c, k.Semaines), 0u);
    const std::uint32_t copie = Copie(c);
    ASSERT_NE(copie, 0u);
    const TypeCours lu = Lire(c), lue = Lire(copie);
    EXPECT_EQ(lu.DomainePotentiel, k.Semaines);
    EXPECT_EQ(lue.DomainePotentiel, TypeDomaineHebdomadaire::AnneeEntiere() - k.Semaines);
    EXPECT_EQ(lu.Etat == EC_Pose, k.CoursPlace);
    EXPECT_EQ(lue.Etat == EC_Pose, k.CopiePlacee);
    EXPECT_EQ((k.CoursPlace ? lu : lue).DomaineCours, Semaines(1, 26));
    EXPECT_EQ((k.CoursPlace ? lu : lue).Place, 3u);
  }
}

TEST_F(FractionnementMoteurEssai, DesSemainesFerieesAuDehorsNeFractionnentPas) {
  grille.Valeur.SemainesFeriees = Semaines(27, 52);
  const std::uint32_t c = PlaceSurPremierSemestre();
  EXPECT_EQ(FractionnerCoursSurDomaine(base, c, Semaines(1, 26)), 0u);
  EXPECT_EQ(Copie(c), 0u);
  EXPECT_EQ(Lire(c).DomainePotentiel, TypeDomaineHebdomadaire::AnneeEntiere());
  grille.Valeur.SemainesFeriees = Semaines(40, 52);
  EXPECT_EQ(FractionnerCoursSurDomaine(base, c, Semaines(1, 26)), 0u);
  EXPECT_NE(Copie(c), 0u);
}

TEST_F(FractionnementMoteurEssai, UnFilsEstFractionneCommeSonPere) {
  TypeCours m = Modele(NonPlace(), 2);
  m.Etat = EC_NonPlace;
  m.DomaineCours = {};
  m.Parente = PC_CoursPere;
  m.Fractionnable = 1;
  const std::uint32_t pere = CreerCours(m);
  const std::uint32_t fils = CreerFils(pere, 0);
  TypeCours f = Lire(fils);
  f.Etat = EC_NonPlace;
  f.DomaineCours = {};
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), fils, &f));
  AjouterRelation(fils, GenreProfesseur, prof, TypeDomaineHebdomadaire::AnneeEntiere());
  ASSERT_EQ(FractionnerCoursSurDomaine(base, fils, Semaines(1, 26)), 0u);
  EXPECT_EQ(Lire(pere).DomainePotentiel, Semaines(1, 26));
  EXPECT_NE(Copie(pere), 0u);
}
