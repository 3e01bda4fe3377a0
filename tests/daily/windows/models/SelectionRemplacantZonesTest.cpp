// The owner of the replacement list over a base with its engine and a week-by-week timetable
// whose cancellations roll back with the base's transactions: the counts and runs of each
// candidate, the zones a choice applies, and the validation taken back whole on a failure.
#include <gtest/gtest.h>

#include <stdexcept>

#include "daily/windows/models/SelectionRemplacantZones.h"
#include "engine/constraints/MoteurBase.h"
#include "model/FauxMoteur.h"
#include "model/absences/AnnulationsCours.h"
#include "model/OutilsGrille.h"
#include "model/OutilsParSemaine.h"
#include "model/courses/Cours.h"
#include "model/timetable/ServicesMoteur.h"

namespace brevanor::test {
namespace {

class RemplacementParZonesEssai : public BaseParSemaineEssai {
 protected:
  void SetUp() override {
    BaseParSemaineEssai::SetUp();
    grilleMoteur.Valeur = GrilleEssai(60, 10, {0, 1});
    grilleMoteur.Valeur.FinMatin = grilleMoteur.Valeur.DebutApresMidi = 5;
    for (auto& jour : grilleMoteur.Valeur.DemiJourneeOuvree) jour = {true, true};
    ServicesParametres(contexte, 0).Grille = &grilleMoteur;
    moteur.Base = base;
    InstallerServicesMoteur(contexte, 0, &moteur);
    absent = AjouterRessource(GenreProfesseur);
    libre = AjouterRessource(GenreProfesseur);
    partiel = AjouterRessource(GenreProfesseur);
    classe = AjouterRessource(GenreClasse);
    // The course to replace on Monday steps 2 and 3, weeks 3 and 4; the other teacher is busy at step 3.
    cours = CoursA(2, 2, TypeDomaineHebdomadaire::Intervalle(3, 4));
    AjouterRelation(cours, GenreProfesseur, absent);
    AjouterRelation(cours, GenreClasse, classe);
    const std::uint32_t autre = CoursA(3, 1, TypeDomaineHebdomadaire::AnneeEntiere());
    AjouterRelation(autre, GenreProfesseur, partiel);
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  }
  void TearDown() override {
    LibererMoteurBase(contexte, 0);
    InstallerServicesMoteur(contexte, 0, nullptr);
    ServicesParametres(contexte, 0).Grille = nullptr;
    BaseParSemaineEssai::TearDown();
  }
  TGrilleFixe grilleMoteur;
  TFauxMoteur moteur;
  std::uint32_t absent = 0, libre = 0, partiel = 0, classe = 0, cours = 0;
};

TEST_F(RemplacementParZonesEssai, ACandidateForPartOfTheZoneIsAppliedOnItsOwnRunsOnly) {
  TRemplacementParZones r(base, GenreProfesseur, absent);
  r.PreparerPourCours(cours, TypeDomaineHebdomadaire::Intervalle(3, 3));
  TRemplissageRemplacants sortie;
  r.Remplir(ToleranceOptionRecherche(1), sortie, {});
  EXPECT_TRUE(sortie.EnDurees);
  EXPECT_EQ(sortie.Seuil, 2u);
  EXPECT_FALSE(sortie.AvecAucun);  // a course given: no special rows
  EXPECT_EQ(sortie.Comptes[libre], 2u);
  EXPECT_EQ(sortie.Comptes[partiel], 1u);
  EXPECT_EQ(sortie.Comptes.count(absent), 0u);
  // The partial candidate: his run at step 2 alone; the free one: the whole zone.
  r.Selectionner(static_cast<std::int32_t>(partiel), false);
  auto zones = r.ZonesAAppliquer();
  ASSERT_EQ(zones.size(), 1u);
  EXPECT_EQ(zones[0].first, cours);
  EXPECT_EQ(zones[0].second.Place, 2u);
  EXPECT_EQ(zones[0].second.Duree, 1);
  std::uint32_t choisi = 0;
  EXPECT_TRUE(r.RemplacantChoisiALaPlace(2, choisi));
  EXPECT_EQ(choisi, partiel);
  EXPECT_FALSE(r.RemplacantChoisiALaPlace(3, choisi));
  r.Selectionner(static_cast<std::int32_t>(libre), true);
  zones = r.ZonesAAppliquer();
  ASSERT_EQ(zones.size(), 1u);
  EXPECT_EQ(zones[0].second.Duree, 2);
  // An insufficient special row applies nothing.
  r.Selectionner(ChoixAnnule, false);
  EXPECT_TRUE(r.ZonesAAppliquer().empty());
  EXPECT_EQ(r.Appliquer(), TIssueRemplacement::RienApplique);
}

TEST_F(RemplacementParZonesEssai, AValidationIsOneTransactionAndSucceedsOnlyWhenAZoneWasApplied) {
  TRemplacementParZones r(base, GenreProfesseur, absent);
  r.PreparerPourCours(cours, TypeDomaineHebdomadaire::Intervalle(3, 4));
  EXPECT_EQ(r.Appliquer(), TIssueRemplacement::RienApplique);  // nothing chosen
  // A failure after the cancellation was made takes it back.
  r.Selectionner(ChoixAnnule, true);
  r.SurZoneAppliquee = [](std::uint32_t, const TypePlaceEtDuree&) { throw std::runtime_error("panne"); };
  std::string erreur;
  EXPECT_EQ(r.Appliquer(&erreur), TIssueRemplacement::Echec);
  EXPECT_EQ(erreur, "panne");
  EXPECT_TRUE(absences.Domaine(cours, CauseAnnulationSansCause).EstVide());
  // Without the failure the course is not held on its weeks, and the outcome says so.
  r.SurZoneAppliquee = {};
  TIssueRemplacement fin = TIssueRemplacement::Echec;
  r.SurValidation = [&](TIssueRemplacement i, const std::string&) { fin = i; };
  r.Valider();
  EXPECT_EQ(fin, TIssueRemplacement::Applique);
  EXPECT_EQ(absences.Domaine(cours, CauseAnnulationSansCause), TypeDomaineHebdomadaire::Intervalle(3, 4));
}

TEST_F(RemplacementParZonesEssai, ThePeriodModeWithoutACourseOfTheResourceHasNothingToShow) {
  TRemplacementParZones r(base, GenreProfesseur, libre);
  EXPECT_FALSE(r.PreparerPourPeriode(ZoneRessourceAbsente, 0, 59));
  EXPECT_TRUE(r.ZonesARemplacer().Toutes().empty());
}

}  // namespace
}  // namespace brevanor::test
