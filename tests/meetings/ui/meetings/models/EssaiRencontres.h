#pragma once
// A product base for the meeting windows, built through the orders: a small school with two
// students per class, meeting sessions made by the session kind's procedure, meetings placed
// by their unit orders; and services that record what the windows show and answer as told.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "meetings/parentmeetings/CalculateurRencontres.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/meetings/Rencontres.h"
#include "model/meetings/SessionsRencontre.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "platform/Dates.h"

namespace brevanor::test {

struct TServicesRencontresEssai : IServicesRencontres {
  bool Consulte = false;
  bool Reponse = true;
  TReponsePauseRencontres ReponseAnnuler = TReponsePauseRencontres::Non;
  std::vector<std::string> Questions, Messages;
  int Bips = 0, Actualisations = 0;
  std::vector<std::vector<std::uint32_t>> Selections;
  std::vector<std::uint32_t> ClassesChoisies;
  std::uint8_t Genre = 0;
  bool Consultation() override { return Consulte; }
  std::uint8_t GenreAffichageCourant() override { return Genre; }
  bool Question(const std::string& t) override { return Questions.push_back(t), Reponse; }
  TReponsePauseRencontres QuestionAvecAnnuler(const std::string& t) override {
    return Questions.push_back(t), ReponseAnnuler;
  }
  void Information(const std::string& t) override { Messages.push_back(t); }
  // The titles of the informations shown under one.
  std::vector<std::string> Titres;
  void InformationTitree(const std::string& titre, const std::string& t) override {
    Titres.push_back(titre);
    Information(t);
  }
  // The texts of the wait windows shown, each around its work.
  std::vector<std::string> Attentes;
  void Patienter(const std::string& t, const std::function<void()>& travail) override {
    Attentes.push_back(t);
    travail();
  }
  void Bip() override { ++Bips; }
  void ActualiserAffichages() override { ++Actualisations; }
  void SelectionnerSessions(const std::vector<std::uint32_t>& s) override { Selections.push_back(s); }
  bool ChoisirClasses(std::vector<std::uint32_t>& c, const TRect&) override {
    c = ClassesChoisies;
    return !c.empty();
  }
};

class EssaiRencontres : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-rencontres-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "rencontres.ZOK");
    ASSERT_NE(TSessionRencontre::Table(Base), nullptr);
    essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
    d.ElevesParClasse = 2;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    // The scheduler the placement orders ask, as the program installs it.
    ASSERT_NE(CalculateurRencontres(Base), nullptr);
    Grille = GrilleDeBase(Base);
    // The first Monday of the school year's third week.
    Lundi = std::floor(Grille.DebutAnnee) + 14;
    while (platform::JourDeLaSemaine(Lundi) != 2) Lundi += 1;
  }
  void TearDown() override {
    if (Base != nullptr) InstallerOrdonnanceurRencontres(Contexte, Base->GetNumero(), nullptr);
    std::filesystem::remove_all(Dossier);
  }

  std::uint32_t Session(const std::string& nom, std::int32_t debut = 1020, std::int32_t duree = 120) {
    TResultatParCode* r = nullptr;
    std::uint32_t s = 0;
    EXPECT_TRUE(CreerSessionRencontre(Base, nom, Lundi, debut, duree, 5, TSessionRencontre::PeriodeParDefaut(Base), &r,
                                      0, &s))
        << (r != nullptr ? r->Message() : "");
    delete r;
    return s;
  }
  // A meeting of the session for a student and a teacher, placed at that minute when given.
  std::uint32_t Rencontre(std::uint32_t session, std::uint32_t eleve, std::uint32_t professeur,
                          std::uint32_t place = PlaceRencontreAucune, std::int64_t duree = 5) {
    TResultatParCode* r = nullptr;
    std::uint32_t n = 0;
    EXPECT_TRUE(CreerRencontre(Base, session, eleve, professeur, &r, 0, &n)) << (r != nullptr ? r->Message() : "");
    delete r;
    r = nullptr;
    if (place != PlaceRencontreAucune) {
      EXPECT_TRUE(ModifierRencontreNumero(Base, n, "Duree", duree, &r, 0));
      EXPECT_TRUE(ModifierRencontreNumero(Base, n, "Place", place, &r, 0));
      EXPECT_TRUE(ModifierRencontreNumero(Base, n, "Etat", EtatRencontrePlacee, &r, 0));
    }
    delete r;
    return n;
  }
  TypeSessionRencontre Article(std::uint32_t s) {
    TypeSessionRencontre a;
    EXPECT_TRUE(TSessionRencontre::LireArticle(Base, s, a));
    return a;
  }
  TypeRencontre ArticleRencontre(std::uint32_t n) {
    TypeRencontre a;
    EXPECT_TRUE(TRencontre::LireArticle(Base, n, a));
    return a;
  }
  // The first student of the school with two guardians (0: none), his guardians given.
  std::uint32_t EleveAvecDeuxResponsables(TypeResponsablesEleve& re) {
    for (const std::uint32_t e : Ecole.Eleves)
      if (TResponsablesEleve::PourEleve(Base, e, &re) != 0 && re.Responsable1 != 0 && re.Responsable2 != 0) return e;
    return 0;
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBase* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TGrilleSemaine Grille;
  double Lundi = 0;
  TServicesRencontresEssai Services;
};

}  // namespace brevanor::test
