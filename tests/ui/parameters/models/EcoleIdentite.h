#pragma once
// What the tests of the identity page, the transfer and the school entry share: a school built
// through the product's orders in a base file (its main establishment named), a second school
// made on demand, and the messages of the data layers recorded and answered from a script.
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Etablissements.h"
#include "model/timetable/relations/ServicesRemplacement.h"

namespace brevanor::essai {

template <class Base = ::testing::Test>
class EcoleIdentiteDe : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-identite-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, DescriptionEcoleSimple(0, 1, 1, 1, 1), ecole)) << ecole.Erreur;
    if (TEtablissement::NombreArticles(base) == 0) ASSERT_TRUE(TEtablissement::CreerParDefaut(base));
    Principal = TEtablissement::NumeroPrincipal(base);
    ASSERT_NE(Principal, 0u);
    TypeEtablissement e;
    ASSERT_TRUE(TEtablissement::Lire(base, Principal, e));
    EcrireTexteCourt(&e.Nom, 255, "Lycée Mistral");
    EcrireTexteCourt(&e.NumeroRNE, 8, "0130001A");
    ASSERT_TRUE(TEtablissement::ModifierSurModele(base, Principal, e));
    ASSERT_TRUE(TEtablissement::ModifierNumeroRNE(base, Principal, "0130001A"));
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t boutons,
                                                        const std::string&) {
      Messages.push_back(texte);
      if (Reponses.empty()) return (boutons & 2) != 0 ? 7 : 1;
      const std::int32_t r = Reponses.front();
      Reponses.pop_front();
      return r;
    };
  }
  void TearDown() override {
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    Base::TearDown();
  }

  // A second school (rank 1), its GEP files' date given.
  std::uint32_t CreerSecond(double dateFichiersGEP = 0) {
    TypeEtablissement e;
    EcrireTexteCourt(&e.Nom, 255, "Collège Daudet");
    EcrireTexteCourt(&e.NumeroRNE, 8, "0130002B");
    e.RangEtablissement = 1;
    e.GenreEtablissement = TEtablissement::NumeroGenreVide(base);
    e.DateFichiersGEP = dateFichiersGEP;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEtablissement::CreerSurModele(base, e, &r)) << (r != nullptr ? r->Message() : "");
    Liberer(r);
    return TEtablissement::NumeroCourant(base);
  }
  // The base as its file holds it once saved.
  std::string Enregistree() {
    TResultat* r = base->Enregistrer();
    EXPECT_EQ(r, nullptr) << (r != nullptr ? r->Message() : "");
    Liberer(r);
    std::ifstream f(Dossier / "ecole.ZOK", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // The record as stored (held until the next read).
  const TypeEtablissement& Lu(std::uint32_t n) {
    Lecture = TypeEtablissement{};
    EXPECT_TRUE(TEtablissement::Lire(base, n, Lecture));
    return Lecture;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
  std::uint32_t Principal = 0;
  std::vector<std::string> Messages;
  std::deque<std::int32_t> Reponses;
  TypeEtablissement Lecture;
};
using EcoleIdentite = EcoleIdentiteDe<>;

}  // namespace brevanor::essai
