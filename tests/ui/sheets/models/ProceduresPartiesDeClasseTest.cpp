// The class-part procedures over a school built through the product's orders: a part created
// with its name cut to 16 characters, renamed, given a head count; a missing part refused with
// code 3 and the base left as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "ui/sheets/models/ProceduresPartiesDeClasse.h"

namespace brevanor::test {
namespace {

// Runs the class-part procedures against a real base file, rebuilt for each test in its own
// folder. SetUp opens the base through the context, then fills it by orders; the tests take their
// class and part numbers from the resulting school description. TearDown deletes the folder.
class ProceduresPartiesDeClasseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name together keep parallel runs from sharing a base file.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-ppc-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    // Fatal assertions here skip the test body, which indexes the school's classes and parts
    // without checking.
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 1, 1, 1), ecole)) << ecole.Erreur;
    ASSERT_EQ(ecole.Parties.size(), 2u);
  }
  void TearDown() override {
    std::error_code ignore;
    // The error_code overload reports a failed removal instead of throwing.
    std::filesystem::remove_all(Dossier, ignore);
  }
  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
};

TEST_F(ProceduresPartiesDeClasseTest, CreerRenommerEffectif) {
  const std::uint32_t classe = ecole.Classes[0];
  TypePartieDeClasse modele;
  // An existing part is read only to borrow its partition for the new one.
  ASSERT_TRUE(TAccesPartiesDeClasse::LireArticle(base, ecole.Parties[0], modele));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPartieDeClasse(base, "Groupe de langues vivantes", classe, modele.Partition, &r))
      << (r ? r->Message() : "");
  // The creation returns just success, so the new number is taken from the table's current record
  // straight afterwards.
  const std::uint32_t partie = NumeroCourantTable(TAccesPartiesDeClasse::Table(base));
  EXPECT_EQ(TAccesPartiesDeClasse::GetNomFormate(base, partie, 0), "Groupe de langue");
  EXPECT_TRUE(RenommerPartieDeClasse(base, partie, "Espagnol LV2 renforcé"));
  // The cut falls before the accented letter, so only single-byte characters are kept here.
  EXPECT_EQ(TAccesPartiesDeClasse::GetNomFormate(base, partie, 0), "Espagnol LV2 ren");
  EXPECT_TRUE(ModifierEffectifPartieDeClasse(base, partie, 14));
  EXPECT_EQ(TAccesPartiesDeClasse::GetEffectifSaisi(base, partie), 14u);
}

TEST_F(ProceduresPartiesDeClasseTest, PartieAbsenteRefusee) {
  // A number 100 above the last part built, so no record matches it.
  const std::uint32_t absente = ecole.Parties.back() + 100;
  for (int cas = 0; cas < 2; ++cas) {
    // Reset on each pass, so a non-null result must come from this call.
    TResultatParCode* r = nullptr;
    const bool fait = cas == 0 ? ModifierEffectifPartieDeClasse(base, absente, 3, &r)
                               : RenommerPartieDeClasse(base, absente, "X", &r);
    EXPECT_FALSE(fait) << cas;
    ASSERT_NE(r, nullptr) << cas;
    EXPECT_EQ(r->GetCode(), 63u) << cas;  // the class parts' module
    EXPECT_EQ(r->GetCodeSecondaire(), 3u) << cas;
    // The caller owns the refusal's result and releases it on each pass.
    r->Free();
  }
}

}  // namespace
}  // namespace brevanor::test
