/*
 * Gives a test a temporary school on disk and short ways to put sites and journeys in it.
 * Construire comes first, since it opens the base that Site and Trajet write to, and Detruire
 * deletes the folder at the end. Site returns the number that Trajet then takes for either end of
 * a journey.
 */
#pragma once
// The site pairs' tests' school, built through the product's orders (one subject, teacher,
// class and room), with the sites and journeys each test adds through their orders.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "core/objects/Classe.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/establishment/TrajetsSites.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Sites.h"

namespace brevanor::essai {

class EcolePairesSites {
 public:
  void Construire() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name keep apart the folders of tests that run at the same time.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-pairessites-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, DescriptionEcoleSimple(0, 1, 1, 1, 1), ecole)) << ecole.Erreur;
  }
  void Detruire() {
    // With an error code, a failed deletion does not throw out of the test's teardown.
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  std::uint32_t Site(const std::string& nom) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerSite(base, nom, 0x808080, &r)) << nom;
    Liberer(r);
    return TSite::NumeroDeNom(base, nom);
  }
  void Trajet(std::uint32_t a, std::uint32_t b, double duree) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerTrajetSite(base, a, b, duree, &r));
    Liberer(r);
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
};

}  // namespace brevanor::essai
