#pragma once
// The school of the planning configuration tests, built through the product's orders in a
// temporary folder (a week of five days from Monday), its worked days changed through the
// settings order, and the planning's services recorded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/orders/OrdresParametres.h"
#include "model/settings/Reglages.h"
#include "ui/parameters/models/ConfigurerPlanning.h"

namespace brevanor::essai {

class TApplicationConfigurerPlanningEssai : public IApplicationConfigurerPlanning {
 public:
  void RafraichirGrillePlanning() override { Appels.push_back("RafraichirGrillePlanning"); }
  void SignalerModification() override { Appels.push_back("SignalerModification"); }
  std::vector<std::string> Appels;
};

class EcoleConfigurerPlanning {
 public:
  void Construire() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-cfgplanning-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, DescriptionEcoleSimple(0, 1, 1, 1, 1), ecole)) << ecole.Erreur;
  }
  void Detruire() {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  // Day J (0 to 6) of the school week worked or not, through the settings order.
  bool DefinirJourOuvre(std::uint32_t jour, bool ouvre) {
    TOrdreParametre* o = CreerOrdreParametre(&contexte, "TOrdreModifierJoursOuvres");
    if (o == nullptr) return false;
    o->SetBooleen(1, ouvre);
    o->SetCardinal(2, jour);
    return ReglageReussi(ExecuterOrdreReglage(o));
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
};

}  // namespace brevanor::essai
