#pragma once
// What the tests of the mid-day and breaks pages share: a school built through the product's
// orders on a base that counts the transactions opened outside any other (one per undo),
// its places starting at 8:00 every 30 minutes (2 places a sequence of one hour, 10
// sequences), and services that record every call by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/OutilsHorairesEssai.h"
#include "model/settings/DemiPension.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/Transactions.h"
#include "ui/parameters/models/PageMiJournee.h"

namespace brevanor::essai {

class TBaseTransactionsComptees : public TBaseProduitEssai {
 public:
  using TBaseProduitEssai::TBaseProduitEssai;
  TNetTransaction* DebuterTransaction(bool sansJournal) override {
    if (GetTransactionCourante() == nullptr) ++Transactions;
    return TBaseProduitEssai::DebuterTransaction(sansJournal);
  }
  int Transactions = 0;
};
inline TNetBase* CreerBaseTransactionsComptees(TContexteApplication& contexte, std::int32_t numero) {
  return Creer<TBaseTransactionsComptees>(&contexte, numero);
}

class TServicesPausesEssai : public IServicesPagesPause {
 public:
  void RafraichirGrillesAffichage() override { Appels.push_back("RafraichirGrillesAffichage"); }
  void ReinitialiserStatistiquesRessources() override { Appels.push_back("ReinitialiserStatistiquesRessources"); }
  void RecalculerViolationsSiUtiles() override { Appels.push_back("RecalculerViolationsSiUtiles"); }
  void ActualiserColonnesInterClasse() override { Appels.push_back("ActualiserColonnesInterClasse"); }
  void CalculerOccupationDemiPension() override { Appels.push_back("CalculerOccupationDemiPension"); }
  std::vector<std::string> Appels;
};

// The fixture, over a test base class (the kit's fixture for the windows' tests).
template <class Base = ::testing::Test>
class EcolePausesDe : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-pauses-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, DescriptionEcoleSimple(2, 1, 1, 1, 1), ecole)) << ecole.Erreur;
    DefinirHorairesParPasEssai(base);
    ASSERT_EQ(Infos().PasParJour, 20);
    ASSERT_EQ(Infos().PasParSequence(), 2u);
    Pause(8, 10);
    Comptee().Transactions = 0;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    Base::TearDown();
  }
  TypeInfosBase& Infos() { return base->Infos(); }
  TBaseTransactionsComptees& Comptee() { return *static_cast<TBaseTransactionsComptees*>(base); }
  // The mid-day break through its setters.
  void Pause(std::int32_t m, std::int32_t a) {
    ASSERT_TRUE(ReglageReussi(SetDebutApresMidi(contexte, Infos(), 0)));
    ASSERT_TRUE(ReglageReussi(SetFinMatinee(contexte, Infos(), m)));
    ASSERT_TRUE(ReglageReussi(SetDebutApresMidi(contexte, Infos(), a)));
  }
  // Every start time of the day from 8:00, `minutes` apart (the places' texts follow).
  void Debuts(double minutes) {
    for (std::uint32_t place = 0; place <= Infos().PasParJour; ++place)
      DefinirHeureLibelleHoraire(Infos(), 0, place, (8 * 60 + minutes * place) / 1440.0);
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&CreerBaseTransactionsComptees};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
  TContexteParametres Parametres;
  TServicesPausesEssai Services;
};
using EcolePauses = EcolePausesDe<>;

}  // namespace brevanor::essai
