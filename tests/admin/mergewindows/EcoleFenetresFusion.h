#pragma once
// The merge windows' fixture: a folder of the test's own and a school built through the orders
// in base 0 of the test's context (the same names as the other school of the merge tests).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "admin/bases/EcolesFusionEssai.h"
#include "engine/EcolesPlaceesEssai.h"
#include "ui/kit/Commun.h"

namespace brevanor {

class TEcoleFenetresFusion : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-fenetres-fusion-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(3, 2, 3, 2, 3), ecole)) << ecole.Erreur;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    KitTest::TearDown();
  }
  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitLisibleEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
};

}  // namespace brevanor
