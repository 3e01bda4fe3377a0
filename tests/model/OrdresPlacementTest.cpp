/*
 * Checks the test engine's placement of courses, reached through the context's engine services.
 * The fixture installs the engine over an open base and withdraws it before that base is closed.
 * The test puts two courses on one resource, sees the second refused while their weeks overlap,
 * then frees those weeks and places it.
 */
#include <gtest/gtest.h>

#include "model/FauxMoteur.h"
#include "model/OutilsRelations.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class PlacementEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    moteur.Base = base;
    InstallerServicesMoteur(contexte, 0, &moteur);
  }
  void TearDown() override {
    // The engine points at the base, so it is withdrawn before the parent frees it.
    InstallerServicesMoteur(contexte, 0, nullptr);
    BaseRelationsEssai::TearDown();
  }
  static TypeDomaineHebdomadaire SemainesPlacement(std::int32_t premiere, std::int32_t derniere) {
    return TypeDomaineHebdomadaire::Intervalle(premiere, derniere);
  }
  TFauxMoteur moteur;
};

// The stand-in engine refuses a place another placed course of a shared resource holds on
// common weeks, and accepts it once the weeks differ.
TEST_F(PlacementEssai, MoteurFictifRefuseUnCoursDUneRessourceCommune) {
  ASSERT_EQ(ServicesMoteur(contexte, 0), &moteur);
  EXPECT_EQ(ServicesMoteur(contexte, 1), nullptr);
  const std::uint32_t prof = AjouterRessource(0);
  TypeCours modele = Modele(3, 2);
  const std::uint32_t pose = CreerCours(modele);
  // The model is reused, so its state, place and weeks are reset before the second course is
  // created.
  modele.Etat = EC_NonPlace;
  modele.Place = TCours::NonPlace(base);
  modele.DomaineCours = {};
  const std::uint32_t libre = CreerCours(modele);
  AjouterRelation(pose, 0, prof);
  AjouterRelation(libre, 0, prof);

  TypeRefusPlacement refus;
  moteur.PlacerCoursDansGrille(libre, 4, refus, 0, 0, SemainesPlacement(1, 10), PS_SemaineAB);
  EXPECT_EQ(refus.Raison, 1);
  EXPECT_EQ(refus.CoursGenants, std::vector<std::uint32_t>{pose});
  EXPECT_EQ(Lire(libre).Etat, EC_NonPlace);

  moteur.DeposerCoursDeGrille(pose, SemainesPlacement(1, 10), false, false);
  // Clears the reason and the blocking course left by the refusal.
  refus = {};
  moteur.PlacerCoursDansGrille(libre, 4, refus, 0, 0, SemainesPlacement(1, 10), PS_SemaineAB);
  EXPECT_EQ(refus.Raison, 0);
  EXPECT_EQ(Lire(libre).Place, 4u);
  EXPECT_EQ(Lire(libre).DomaineCours, SemainesPlacement(1, 10));
  EXPECT_EQ(Lire(pose).DomaineCours, SemainesPlacement(11, 52));
}

}  // namespace
