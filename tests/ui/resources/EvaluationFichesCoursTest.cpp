// The course sheet's refresh after a change on a school built by orders with its engine
// installed: the planning goes to the day of the place the engine finds for the sheet's one
// unplaced course; without an engine it keeps its day.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/placement/EvaluationSurSemaines.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/kit/Commun.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/OutilsFichesCours.h"

namespace brevanor::test {

namespace {

class EvaluationFichesCoursTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(6, 2, 2, 2, 2);
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    fiches = std::make_unique<TContexteFichesCours>();
    fiches->Base = base;
    fiches->FicheGlobale = &fiche;
    fiches->Affichages = &affichages;
    affichages.Planning = true;
  }
  void TearDown() override {
    fiches.reset();
    LibererMoteurBase(contexte, 0);
    KitTest::TearDown();
  }
  std::vector<std::string> Jours() const {
    std::vector<std::string> v;
    for (const std::string& a : affichages.Appels)
      if (a.rfind("jour ", 0) == 0) v.push_back(a);
    return v;
  }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<TContexteFichesCours> fiches;
  TFauxAffichagesFiches affichages;
  TypeFicheCours fiche;
};

}  // namespace

TEST_F(EvaluationFichesCoursTest, LePlanningVaAuJourDeLaPlaceQueLeMoteurTrouve) {
  ASSERT_FALSE(ecole.Cours.empty());
  const std::uint32_t cours = ecole.Cours.front();
  ASSERT_EQ(TCours::GetEtat(base, cours), EC_NonPlace);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  TypeEvaluationCours evaluation;
  EvaluerCoursSurSemaines(contexte, 0, cours, annee, evaluation);
  const TGrilleSemaine g = GrilleDeBase(base);
  ASSERT_LT(evaluation.Place, TCours::NonPlace(base));  // an empty school has room everywhere
  ASSERT_GT(g.PasParJour, 0u);

  TTableauIndices s;
  Remplir(s, {cours});
  Remplir(fiche.Cours, {cours});
  ActualiserAffichagesApresModification(s, false, {});
  EXPECT_EQ(Jours(), std::vector<std::string>{"jour " + std::to_string(evaluation.Place / g.PasParJour)});
  EXPECT_EQ(TCours::GetEtat(base, cours), EC_NonPlace);  // evaluated, not placed

  // Without the engine: no evaluation, the planning keeps its day.
  LibererMoteurBase(contexte, 0);
  EvaluerCoursSurSemaines(contexte, 0, cours, annee, evaluation);
  EXPECT_EQ(evaluation.Place, TCours::NonPlace(base));
  affichages.Appels.clear();
  ActualiserAffichagesApresModification(s, false, {});
  EXPECT_TRUE(Jours().empty());
  EXPECT_NE(std::find(affichages.Appels.begin(), affichages.Appels.end(), "planning cours " + std::to_string(cours)),
            affichages.Appels.end());
}

}  // namespace brevanor::test
