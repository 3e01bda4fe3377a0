// The week kind change of the selected courses, course by course: what may take the fortnight
// kind, what is left alone, and what the change writes.
#include <gtest/gtest.h>

#include <vector>

#include "model/OutilsGrille.h"
#include "model/courses/Cours.h"
#include "ui/resources/courses/FrequencesCours.h"
#include "ui/resources/courses/OutilsActionsCours.h"

namespace brevanor::test {

namespace {

using TDH = TypeDomaineHebdomadaire;

class FrequencesCoursEssai : public ActionsCoursEssai {
 protected:
  void SetUp() override {
    ActionsCoursEssai::SetUp();
    grille.Valeur = GrilleDeBase(base);
    TDH impaires, paires;
    for (std::int32_t w = 1; w <= 52; ++w) (w % 2 != 0 ? impaires : paires).Inclure(w);
    grille.Valeur.DomainesFrequences = {TDH::AnneeEntiere(), impaires, paires};
    ServicesParametres(contexte, 0).Grille = &grille;
  }
  void TearDown() override {
    ServicesParametres(contexte, 0).Grille = nullptr;
    ActionsCoursEssai::TearDown();
  }
  std::uint32_t CoursSemaine(std::uint8_t periode, std::uint8_t etat) {
    const bool place = etat != EC_NonPlace && etat != EC_EnEchec;
    TypeCours m = Marque(Modele(place ? 3 : TCours::NonPlace(base), 2));
    m.Etat = etat;
    m.Periode = periode;
    m.ChoixSemaine = 1;
    m.DomaineCours = place ? m.DomainePotentiel : TDH{};
    return CreerCours(m);
  }
  // The step on the course, made current; whether it changed it.
  bool Changer(std::uint32_t cours, std::uint8_t periode, std::uint8_t choix) {
    EXPECT_TRUE(TCours::Table(base)->AllerA(cours));
    bool modifie = true;
    ChangerFrequenceCoursCourant(periode, choix, modifie);
    return modifie;
  }
  TGrilleFixe grille;
};

TEST_F(FrequencesCoursEssai, LaQuinzaineNeVaQuAuxCoursNonPlaces) {
  const std::uint32_t place = CoursSemaine(PS_SemaineA, EC_Pose);
  const std::uint32_t libre = CoursSemaine(PS_SemaineA, EC_NonPlace);
  Selection({place, libre});
  EXPECT_FALSE(Changer(place, PS_SemaineQ, 3));
  EXPECT_EQ(Lire(place).Periode, PS_SemaineA);
  EXPECT_EQ(Lire(place).ChoixSemaine, 1);
  EXPECT_TRUE(Changer(libre, PS_SemaineQ, 3));
  EXPECT_EQ(Lire(libre).Periode, PS_SemaineQ);
  EXPECT_EQ(Lire(libre).ChoixSemaine, 3);
  // The changed course is back in the sheet, the refused one is out of it.
  EXPECT_EQ(Valeurs(fiche.Cours), std::vector<std::uint32_t>{libre});
  // The same kind and choice again: nothing to change.
  EXPECT_FALSE(Changer(libre, PS_SemaineQ, 3));
}

TEST_F(FrequencesCoursEssai, UnCoursPlaceChangeDeSemaineALaMemePlace) {
  const std::uint32_t hebdo = CoursSemaine(PS_SemaineAB, EC_Pose);
  EXPECT_TRUE(Changer(hebdo, PS_SemaineA, 1));
  const TypeCours c = Lire(hebdo);
  EXPECT_EQ(c.Periode, PS_SemaineA);
  EXPECT_EQ(c.Place, 3u);
  EXPECT_EQ(c.Etat, EC_Pose);
  // Only the week choice differs: the course changes too.
  EXPECT_TRUE(Changer(hebdo, PS_SemaineA, 2));
  EXPECT_EQ(Lire(hebdo).ChoixSemaine, 2);
}

TEST_F(FrequencesCoursEssai, UnCoursImposeResteSiLesVerrouillesNeBougentPas) {
  const std::uint32_t impose = CoursSemaine(PS_SemaineAB, EC_Impose);
  actions.DeplacementVerrouilles = false;
  EXPECT_FALSE(Changer(impose, PS_SemaineA, 1));
  EXPECT_EQ(Lire(impose).Periode, PS_SemaineAB);
  actions.DeplacementVerrouilles = true;
  EXPECT_TRUE(Changer(impose, PS_SemaineA, 1));
  EXPECT_EQ(Lire(impose).Periode, PS_SemaineA);
}

}  // namespace

}  // namespace brevanor::test
