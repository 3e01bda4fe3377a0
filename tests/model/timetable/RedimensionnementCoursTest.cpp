// The lengths a course may reach when the cards pull one of its edges: the least is 1, the
// greatest stops at the day's edges and at the courses in the way, the week-by-week grids
// count the substitution courses too, and a card off the course's place keeps its own day.
#include <gtest/gtest.h>

#include "model/FauxListes.h"
#include "model/FauxMoteur.h"
#include "model/OutilsGrille.h"
#include "model/OutilsParSemaine.h"
#include "model/orders/OrdresParametres.h"
#include "model/timetable/RedimensionnementCours.h"
#include "model/timetable/relations/GrilleOuvree.h"

namespace brevanor::test {
namespace {

using TDH = TypeDomaineHebdomadaire;

class RedimensionnementCoursEssai : public BaseParSemaineEssai {
 protected:
  void SetUp() override {
    BaseParSemaineEssai::SetUp();
    moteur.Base = base;
    InstallerServicesMoteur(contexte, 0, &moteur);
    listes.Base = base;
    listes.Absences = &absences;
    InstallerServicesListes(contexte, 0, &listes);
    grille.Valeur = GrilleDeBase(base);
    grille.Valeur.DomainesFrequences = {TDH::AnneeEntiere(), TDH::Intervalle(1, 26), TDH::Intervalle(27, 52)};
    ServicesParametres(contexte, 0).Grille = &grille;
    s = grille.Valeur.PasParJour;
    ASSERT_GE(s, 10u);
    professeur = AjouterRessource(GenreProfesseur);
  }
  void TearDown() override {
    ServicesParametres(contexte, 0).Grille = nullptr;
    InstallerServicesListes(contexte, 0, nullptr);
    InstallerServicesMoteur(contexte, 0, nullptr);
    BaseParSemaineEssai::TearDown();
  }
  std::uint32_t DuProfesseur(std::uint32_t place, std::uint32_t duree, std::uint8_t statut = SC_EnseignementNormal,
                             std::uint8_t etat = EC_Pose) {
    const std::uint32_t c = CoursA(place, duree, TDH::AnneeEntiere(), statut, etat);
    AjouterRelation(c, GenreProfesseur, professeur, TDH::AnneeEntiere());
    return c;
  }
  std::uint32_t Duree(std::uint32_t cours, std::int32_t direction, bool plusGrande, bool semaine = false,
                      std::uint32_t carte = SansPlaceCarte) {
    TDemandeRedimensionnement d;
    d.Direction = direction;
    d.PlusGrande = plusGrande;
    d.GrilleSemaine = semaine;
    d.PlaceCarte = carte;
    return DureeMaximaleRedimensionnement(base, cours, d);
  }

  TFauxMoteur moteur;
  TFauxListes listes;
  TGrilleFixe grille;
  std::uint32_t s = 0, professeur = 0;
};

// Steps 3-4 of day 1 with a course of the teacher at step 8: the end reaches step 7, the
// start step 0 of the day; the least length is 1 both ways; the table keeps its position.
TEST_F(RedimensionnementCoursEssai, LeJourEtLesCoursGenantsBornentLaDuree) {
  const std::uint32_t cours = DuProfesseur(s + 3, 2);
  (void)DuProfesseur(s + 8, 1);
  const std::uint32_t autre = DuProfesseur(4 * s, 1);
  ASSERT_TRUE(TCours::Table(base)->AllerA(autre));
  struct {
    std::int32_t direction;
    bool plusGrande;
    std::uint32_t attendu;
  } const cas[] = {{+1, true, 5}, {-1, true, 5}, {+1, false, 1}, {-1, false, 1}};
  for (const auto& c : cas) EXPECT_EQ(Duree(cours, c.direction, c.plusGrande), c.attendu) << c.direction;
  EXPECT_EQ(TCours::Courant(base), autre);
  // At the day's last steps it cannot grow later, at its first not earlier.
  EXPECT_EQ(Duree(DuProfesseur(2 * s - 2, 2), +1, true), 2u);
  EXPECT_EQ(Duree(DuProfesseur(2 * s, 2), -1, true), 2u);
  EXPECT_EQ(Duree(999999, +1, true), 0u);
}

// A duty course of the teacher at step 6 is in the way on the week-by-week grids only.
TEST_F(RedimensionnementCoursEssai, LaGrilleParSemaineCompteLesCoursDeSubstitution) {
  const std::uint32_t cours = DuProfesseur(3, 2);
  (void)DuProfesseur(6, 1, SC_Permanence);
  EXPECT_EQ(Duree(cours, +1, true), s - 3);
  EXPECT_EQ(Duree(cours, +1, true, true), 3u);
}

// A course not placed may take any length of a day: its card, at step 7 of day 2, keeps that
// day's end and start; on the week's last day the end is the week's.
TEST_F(RedimensionnementCoursEssai, LaCarteDUnCoursNonPlaceResteDansSonJour) {
  const std::uint32_t cours = DuProfesseur(TCours::NonPlace(base), 2, SC_EnseignementNormal, EC_NonPlace);
  EXPECT_EQ(Duree(cours, +1, true), s);
  EXPECT_EQ(Duree(cours, +1, true, false, 2 * s + 7), s - 7);
  EXPECT_EQ(Duree(cours, -1, true, false, 2 * s + 7), 9u);
  const std::uint32_t derniere = TCours::NonPlace(base) - 2;
  EXPECT_EQ(Duree(cours, +1, true, false, derniere), 2u);
}

}  // namespace
}  // namespace brevanor::test
