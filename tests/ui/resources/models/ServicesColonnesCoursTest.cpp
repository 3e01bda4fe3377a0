// What the course list's cells read beside the course records, on a school built by the
// product's orders: a father's distribution text and whether it is a standard one by its
// stored mode, and the engine's count of a course's possible places (none without the
// base's engine, and none kept for when the engine comes).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/placement/EvaluationCours.h"
#include "model/establishment/RepartitionCours.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "ui/resources/courses/models/ColonnesCoursSources.h"

namespace brevanor::test {
namespace {

class ServicesColonnesCoursEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-colonnescours-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "colonnes.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(12, 3, 4, 2, 3);
    d.PourcentPeres = 30;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    ASSERT_FALSE(Ecole.Peres.empty());
    Edt = TEmploiDuTemps::Instance(Contexte, Base->GetNumero());
    ASSERT_NE(Edt, nullptr);
  }
  void TearDown() override {
    LibererMoteurBase(Contexte, Base->GetNumero());
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBase* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TEmploiDuTemps* Edt = nullptr;
};

TEST_F(ServicesColonnesCoursEssai, AFathersDistributionTextAndStandardnessFollowItsStoredMode) {
  TSourceColonnesCoursBase source(Base);
  const std::uint32_t pere = Ecole.Peres.front();
  std::string perso;
  TraduireCle("FicCoursPersoAbrev", perso);
  ASSERT_FALSE(perso.empty());
  // (stored mode, text, standard)
  for (const auto& [mode, texte, standard] : std::vector<std::tuple<std::uint8_t, std::string, bool>>{
           {MR_Simple, "S", true},
           {MR_SimpleQ, "SQ", true},
           {MR_QUnProf, "SQ", true},
           {MR_Alterne, "A", false},
           {MR_AUnProf, "A", false},
           {MR_AlterneQ, "AQ", false},
           {MR_Personnalise, perso, false},
       }) {
    SCOPED_TRACE(static_cast<int>(mode));
    ASSERT_EQ(ModifierEnumUnCours1(*Edt, pere, mode), 0u);
    ASSERT_EQ(TCours::GetModeRepartitionReel(Base, pere), mode);
    EXPECT_EQ(source.TexteRepartition(pere), texte);
    EXPECT_EQ(source.RepartitionStandard(pere), standard);
  }
  // A course that is not a father has neither.
  const std::uint32_t fils = Ecole.Fils.front();
  EXPECT_EQ(source.TexteRepartition(fils), "");
  EXPECT_FALSE(source.RepartitionStandard(fils));
  EXPECT_EQ(source.TexteRepartition(Ecole.Cours.back() + 1000), "");
}

TEST_F(ServicesColonnesCoursEssai, ThePossiblePlacesAreTheEnginesCount) {
  TSourceColonnesCoursBase source(Base);
  std::uint32_t simple = 0;
  for (const std::uint32_t c : Ecole.Cours)
    if (TCours::GetParente(Base, c) == PC_CoursSimple) {
      simple = c;
      break;
    }
  ASSERT_NE(simple, 0u);
  EXPECT_EQ(source.NombrePlacesPossibles(simple), 0u);  // no engine: nothing counted
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(Contexte, Base->GetNumero(), &erreur), nullptr) << erreur;
  const std::uint32_t n = source.NombrePlacesPossibles(simple);
  EXPECT_GT(n, 0u);
  EXPECT_EQ(n, EvaluationCours(Contexte, Base->GetNumero()).CalculerNombrePlacesCours(simple));
}

}  // namespace
}  // namespace brevanor::test
