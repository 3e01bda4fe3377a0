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
#include "engine/OutilsEcoleOrdres.h"
#include "model/timetable/EmploiDuTemps.h"
#include "meetings/councils/CascadesSessionConseil.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include <cstring>

#include "core/services/Qo.h"
#include "core/services/Resultat.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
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
  // The course sheet's courses, and those taken off and put back.
  std::vector<std::uint32_t> Fiche, Retires, Ajoutes;
  std::vector<std::uint32_t> CoursFicheCours() override { return Fiche; }
  void RetirerCoursFicheCours(std::uint32_t c) override { Retires.push_back(c); }
  void AjouterCoursFicheCours(std::uint32_t c) override { Ajoutes.push_back(c); }
};

class EssaiSessionsConseil : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-sessions-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    // The councils' orders, as the program registers them.
    InitialiserOrdresConseilsRencontres();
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
  // A weekly lesson of the first subject, of one step, with the first teacher.
  std::uint32_t Lecon() {
    if (Matiere == 0) {
      essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
      d.Matieres = 1;
      essai::TEcoleConstruite ecole;
      EXPECT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, ecole)) << ecole.Erreur;
      Matiere = ecole.Matieres.empty() ? 0 : ecole.Matieres[0];
      Professeur = ecole.Professeurs.empty() ? 0 : ecole.Professeurs[0];
    }
    const std::uint32_t professeur[] = {Professeur};
    return CreerUnCoursSimple(*TEmploiDuTemps::Instance(Contexte, Base->GetNumero()), 1, FC_Hebdomadaire,
                              TypeDomaineHebdomadaire::AnneeEntiere(), 1, Matiere, 0, GenreProfesseur, professeur);
  }
  // A council of the session on a course of its own (the first teacher), at that place and state.
  std::uint32_t Conseil(std::uint32_t session, std::uint32_t place, std::uint8_t etat, std::uint32_t duree = 1) {
    const std::uint32_t lecon = Lecon();
    TypeCours c;
    EXPECT_TRUE(TCours::Lire(Base, lecon, c));
    c.StatutCours = SC_ConseilDeClasse;
    c.Etat = etat;
    c.Place = place;
    c.Duree = duree;
    TNetGenre* t = TCours::Table(Base);
    EXPECT_NE(t, nullptr);
    std::memcpy(t->Article(), &c, sizeof c);
    TResultat* erreur = ServicesEmploiDuTemps(Contexte, Base->GetNumero()).Acces->CreerCoursCourant();
    EXPECT_EQ(erreur, nullptr) << (erreur != nullptr ? erreur->Message() + " " + std::string(erreur->Classe().Nom()) : "");
    Liberer(erreur);
    const std::uint32_t cours = TypeQo::ArticleCourant(t->Curseur());
    TResultatParCode* r = nullptr;
    std::uint32_t conseil = 0;
    EXPECT_TRUE(CreerConseilDeClasse(Base, session, cours, &r, 0, &conseil)) << (r != nullptr ? r->Message() : "");
    delete r;
    return conseil;
  }
  TypeCours CoursDuConseil(std::uint32_t conseil) {
    TypeCours c;
    EXPECT_TRUE(TCours::Lire(Base, TConseilDeClasse::CoursDe(Base, conseil), c));
    return c;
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
  std::uint32_t Matiere = 0, Professeur = 0;
};

}  // namespace brevanor::test
