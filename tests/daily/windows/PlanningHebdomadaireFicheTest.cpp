// The weekly planning opened headless: one row per week planned, the rows shown by the grid's
// height, the weeks kept for the genre, and a resource asked on the weeks it already shows
// rebuilding nothing while other weeks are added to those shown.
#include <gtest/gtest.h>

#include <QDir>

#include "daily/windows/EssaiSemainesPropres.h"
#include "daily/windows/FicheCoursActualisee.h"
#include "daily/windows/PlanningHebdomadaireFiche.h"
#include "model/OutilsParSemaine.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {
namespace {

// The current display is the weekly planning.
struct TShellPlanningEssai : IShellGrilles {
  TFenetreAffichage FenetreAffichageCourante() override { return TFenetreAffichage::PlanningHebdomadaire; }
};

struct TApplicationPlanningEssai : IApplicationGrilleSemaine {
  TNetBase* BaseEssai = nullptr;
  std::uint32_t Choisi = 0;
  TNetBase* Base() override { return BaseEssai; }
  std::uint8_t GenreAffichage() override { return 2; }
  bool RessourceSelectionnee(std::uint8_t, std::uint8_t& genre, std::uint32_t& ressource) override {
    genre = GenreProfesseur;
    ressource = Choisi;
    return Choisi != 0;
  }
};

class PlanningHebdomadaireFicheEssai : public BaseParSemaineEssai {
 protected:
  void SetUp() override {
    BaseParSemaineEssai::SetUp();
    CrochetAfficherMessage = nullptr;
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&application);
    grilles = std::make_unique<TContexteGrilles>();
    grilles->Base = base;
    grilles->Shell = &shell;
    professeur = AjouterRessource(GenreProfesseur);
    AjouterRelation(CoursA(2, 2, Semaines(1, 20)), GenreProfesseur, professeur);
    planning.BaseEssai = base;
    planning.Choisi = professeur;
    SemainesPlanningParGenre().fill({});
    fiche = std::make_unique<TFicheGrillePlanningHebdomadaire>(planning);
    // The grid below the title and the week choosers: 150 pixels high.
    fiche->resize(900, 150 + 52);
  }
  void TearDown() override {
    fiche.reset();
    LibererFicheCoursActualisee();
    grilles.reset();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    BaseParSemaineEssai::TearDown();
  }
  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai application;
  TApplicationPlanningEssai planning;
  TShellPlanningEssai shell;
  std::unique_ptr<TContexteGrilles> grilles;
  std::unique_ptr<TFicheGrillePlanningHebdomadaire> fiche;
  std::uint32_t professeur = 0;
};

TEST_F(PlanningHebdomadaireFicheEssai, OneRowPerWeekAndTheRowsShownFollowTheGridsHeight) {
  // At first use every genre plans three weeks at most.
  for (const TypeDomaineHebdomadaire& s : SemainesPlanningParGenre()) {
    EXPECT_GE(TMethodesDomaine::NombreSemaines(s), 1);
    EXPECT_LE(TMethodesDomaine::NombreSemaines(s), 3);
  }
  fiche->DefinirSemaines(Semaines(3, 14));
  fiche->Actualiser(0);
  EXPECT_EQ(fiche->Grille->RowCount(), 12);
  EXPECT_EQ(fiche->Grille->NombreJournees(), 12);
  EXPECT_EQ(fiche->Grille->GenreGrille(), 1);
  EXPECT_EQ(fiche->Grille->RessourceGrille(), professeur);
  EXPECT_EQ(fiche->Grille->TitreLignes().size(), 12);
  ASSERT_EQ(fiche->Grille->height(), 150);
  EXPECT_EQ(fiche->LignesDemandees, 10);
  if (std::getenv("BREVANOR_IMAGES_TESTS") != nullptr) {
    QDir().mkpath(BREVANOR_DOSSIER_IMAGES);
    fiche->grab().save(QString(BREVANOR_DOSSIER_IMAGES) + "/quotidien-planning-hebdomadaire.png");
  }
  fiche->DefinirSemaines(Semaines(3, 10));
  fiche->Actualiser(0);
  EXPECT_EQ(fiche->Grille->RowCount(), 8);
  EXPECT_EQ(fiche->LignesDemandees, 12) << "twelve rows reserved";
  // The weeks stay the teachers' for the next planning of a teacher.
  EXPECT_EQ(SemainesPlanningParGenre()[0], Semaines(3, 10));
}

TEST_F(PlanningHebdomadaireFicheEssai, TheSameResourceOnTheSameWeeksRebuildsNothingOtherWeeksAreAdded) {
  fiche->DefinirSemaines(Semaines(3, 5));
  fiche->Actualiser(0);
  const int avant = fiche->Constructions();
  EXPECT_FALSE(fiche->AfficherRessourceSurSemaines(GenreProfesseur, professeur, Semaines(3, 5)));
  EXPECT_EQ(fiche->Constructions(), avant);
  EXPECT_TRUE(fiche->AfficherRessourceSurSemaines(GenreProfesseur, professeur, Semaines(7, 7)));
  EXPECT_EQ(fiche->Constructions(), avant + 1);
  EXPECT_TRUE(fiche->Grille->SemainesAffichees().Contient(3));
  EXPECT_TRUE(fiche->Grille->SemainesAffichees().Contient(7));
}

// Entered, the genre's planned weeks are imposed again on the displays once the periods are
// recomputed, as they stand when it happens; a planning ended while entered is asked no more.
TEST_F(PlanningHebdomadaireFicheEssai, APeriodsChangeGivesTheDisplaysThePlannedWeeksAgainWhileEntered) {
  TDomaineAffiche& d = DomaineAffiche(contexte, 0);
  SemainesPlanningParGenre()[0] = Semaines(5, 8);
  fiche->Entrer();
  VerifierSemainesReimposees(contexte, Semaines(5, 8));
  fiche->DefinirSemaines(Semaines(6, 6));
  d.Domaine = Semaines(10, 20);
  ActualiserApresChangementPeriodes(contexte, 0, false);
  EXPECT_EQ(d.Domaine, Semaines(6, 6));
  fiche.reset();
  EXPECT_TRUE(FichesSemainesPropres(contexte, 0).empty());
}

}  // namespace
}  // namespace brevanor::test
