#pragma once
// What the tests of the group dialogs share: a school built through the product's orders in a
// base file, with two groups ("G1", "G2") and two classes split into two parts each.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"

namespace brevanor::essai {

template <class Base = ::testing::Test>
class EcoleGroupesDe : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-groupes-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    TDescriptionEcole d = DescriptionEcoleSimple(0, 1, 1, 2, 1);
    d.Groupes = 2;
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    ASSERT_EQ(ecole.Groupes.size(), 2u);
    ASSERT_GE(ecole.Parties.size(), 2u);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    Base::TearDown();
  }
  std::filesystem::path Dossier;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
};
using EcoleGroupes = EcoleGroupesDe<>;

}  // namespace brevanor::essai
