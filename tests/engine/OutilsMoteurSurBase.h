#pragma once
// A test on base 0 of its own context: a product base created as a new school in a temporary
// folder, the engine installed on it; the school itself is built by each test through the
// product's orders (`ecole` holds what was built).
#include <gtest/gtest.h>

#include <string>

#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::essai {

class TMoteurSurBaseEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    base = OuvrirBaseProduitEssai(contexte, reglages.Dossier() / "ecole.ZOK");
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  }
  void TearDown() override { LibererMoteurBase(contexte, 0); }

  TReglagesTemporaires reglages;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
};

}  // namespace brevanor::essai
