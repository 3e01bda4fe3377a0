// The week kind change of the selected courses, course by course: what may take the fortnight
// kind, what is left alone, and what the change writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "model/OutilsGrille.h"
#include "model/courses/Cours.h"
#include "engine/search/RaisonsEchec.h"
#include "model/timetable/ServicesListes.h"
#include "ui/resources/courses/FrequencesCours.h"
#include "ui/resources/courses/NotifiableCours.h"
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

TEST_F(FrequencesCoursEssai, UnCoursSePoseSansSuperpositionLoinDesCoursDeSesRessources) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t premier = CoursSemaine(PS_SemaineAB, EC_Pose);
  const std::uint32_t second = CoursSemaine(PS_SemaineAB, EC_NonPlace);
  AjouterRelation(premier, GenreProfesseur, prof);
  AjouterRelation(second, GenreProfesseur, prof);
  const TDH annee = TDH::AnneeEntiere();
  // Without the engine's evaluation context nothing is known to be free.
  EXPECT_FALSE(CoursPosableSansSuperposition(base, second, 20, 2, annee, PS_SemaineAB));
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  // The teacher's course lies at 3 and 4.
  EXPECT_FALSE(CoursPosableSansSuperposition(base, second, 4, 2, annee, PS_SemaineAB));
  EXPECT_TRUE(CoursPosableSansSuperposition(base, second, 20, 2, annee, PS_SemaineAB));
  ASSERT_TRUE(TCours::Table(base)->AllerA(second));
  EXPECT_FALSE(CoursCourantPosableSansSuperposition(base, 3, 1, PS_SemaineAB, annee));
  // A course that is not a normal teaching course is never said free.
  TypeCours m = Lire(second);
  m.StatutCours = SC_Permanence;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), second, &m));
  EXPECT_FALSE(CoursPosableSansSuperposition(base, second, 20, 2, annee, PS_SemaineAB));
  LibererContexteEvaluation(contexte, 0);
}

// The course lists' services the resource displays give a base when they see it open: the
// collision questions on the current course answered by the base's engine, a failed course's
// reason found again, the course list of the sheets refreshed; taken back when it closes.
TEST_F(FrequencesCoursEssai, ServicesDesListesDonnesALaBaseOuverte) {
  TCrochetsNotifiableCours crochets;
  crochets.BaseOuverte(*base);
  IServicesListes* listes = ServicesListes(contexte, 0);
  ASSERT_NE(listes, nullptr);
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t premier = CoursSemaine(PS_SemaineAB, EC_Pose);
  const std::uint32_t second = CoursSemaine(PS_SemaineAB, EC_NonPlace);
  AjouterRelation(premier, GenreProfesseur, prof);
  AjouterRelation(second, GenreProfesseur, prof);
  const TDH annee = TDH::AnneeEntiere();
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  // The teacher's course lies at 3 and 4.
  ASSERT_TRUE(TCours::Table(base)->AllerA(second));
  EXPECT_FALSE(listes->PlacementSansCollision(4, 2, PS_SemaineAB, annee));
  EXPECT_TRUE(listes->PlacementSansCollision(20, 2, PS_SemaineAB, annee));
  EXPECT_FALSE(listes->AucuneSuperposition(2, 2, annee, PS_SemaineAB));
  EXPECT_TRUE(listes->AucuneSuperposition(20, 2, annee, PS_SemaineAB));

  // A failed course longer than a day: no range of the day holds it. A placed course keeps
  // its state.
  TypeCours long_ = Lire(second);
  long_.Etat = EC_EnEchec;
  long_.Duree = GrilleDeBase(base).PasParJour + 1;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), second, &long_));
  ASSERT_EQ(Lire(second).RaisonEchec, 0);
  ASSERT_TRUE(TCours::Table(base)->AllerA(second));
  listes->ControlerCoursCourant();
  EXPECT_EQ(Lire(second).Etat, EC_EnEchec);
  EXPECT_EQ(Lire(second).RaisonEchec, RaisonPlageTropPetite);
  ASSERT_TRUE(TCours::Table(base)->AllerA(premier));
  listes->ControlerCoursCourant();
  EXPECT_EQ(Lire(premier).Etat, EC_Pose);

  struct TListeRafraichie : TFauxAffichagesFiches {
    int Rafraichissements = 0;
    void ActualiserListeCours(std::uint8_t) override { ++Rafraichissements; }
  } liste;
  IAffichagesFichesCours* avant = fiches->Affichages;
  fiches->Affichages = &liste;
  listes->RafraichirListesCours();
  fiches->Affichages = avant;
  EXPECT_EQ(liste.Rafraichissements, 1);

  crochets.BaseFermee(*base);
  EXPECT_EQ(ServicesListes(contexte, 0), nullptr);
  LibererMoteurBase(contexte, 0);
}

}  // namespace

}  // namespace brevanor::test
