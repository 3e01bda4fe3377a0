#pragma once
// A product base for the council windows, built through the orders: the grid's places of half
// an hour from 8:00, council sessions made by the session kind's procedure; and services that
// record what the windows show and answer as told.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/orders/ResultatParCode.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/Reglages.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "platform/Dates.h"

namespace brevanor::test {

// The answers and what was shown.
struct TServicesEssai : IServicesSessionsConseil {
  bool Consulte = false;
  bool Reponse = true;
  std::vector<std::string> Questions, Messages;
  int Bips = 0;
  bool Consultation() override { return Consulte; }
  bool Question(const std::string& t) override { return Questions.push_back(t), Reponse; }
  void Information(const std::string& t) override { Messages.push_back(t); }
  void Bip() override { ++Bips; }
  // The current display (work group, tab, display) and the selections of the sessions' genre.
  std::string Groupe, Onglet, Affichage;
  std::vector<std::vector<std::uint32_t>> Selections;
  bool EstAffichageCourant(std::string_view g, std::string_view o, std::string_view a) override {
    return g == Groupe && (o.empty() || (o == Onglet && a == Affichage));
  }
  void SelectionnerSessions(const std::vector<std::uint32_t>& s) override { Selections.push_back(s); }
};

class EssaiSessionsConseil : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-sessions-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "sessions.ZOK");
    ASSERT_NE(TSessionConseil::Table(Base), nullptr);
    Grille = GrilleDeBase(Base);
    // The grid's places of half an hour from 8:00.
    TypeInfosBase* infos = InfosBases(Contexte, Base->GetNumero());
    ASSERT_NE(infos, nullptr);
    for (std::uint32_t p = 0; p < Grille.PasParJour; ++p) {
      const double debut = (8 * 60 + 30.0 * p) / 1440;
      (void)SetHeurePlace(Contexte, *infos, 0, p, debut);
      (void)SetHeurePlace(Contexte, *infos, 1, p, debut + 30.0 / 1440);
    }
    // The first Monday of the school year's third week.
    Lundi = std::floor(Grille.DebutAnnee) + 14;
    while (platform::JourDeLaSemaine(Lundi) != 2) Lundi += 1;
  }
  void TearDown() override { std::filesystem::remove_all(Dossier); }

  std::uint32_t Session(const std::string& nom, double debut, double fin) {
    TResultatParCode* r = nullptr;
    std::uint32_t s = 0;
    const TValeursSessionConseil v{.DateDebut = debut, .DateFin = fin, .PlaceRelativeAZoZ = Grille.PasParJour,
                                   .PlacesParSequence = Grille.PasParHeure, .DureeParJour = 2 * Grille.PasParHeure,
                                   .JoursDansSession = 5, .PlacesDansSession = 10 * static_cast<int>(Grille.PasParHeure)};
    EXPECT_TRUE(CreerSessionConseil(Base, nom, v, &r, 0, &s)) << (r != nullptr ? r->Message() : "");
    delete r;
    return s;
  }
  TypeSessionConseil Article(std::uint32_t s) {
    TypeSessionConseil a;
    EXPECT_TRUE(TSessionConseil::LireArticle(Base, s, a));
    return a;
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBase* Base = nullptr;
  TGrilleSemaine Grille;
  double Lundi = 0;
  TServicesEssai Services;
};

}  // namespace brevanor::test
