/*
 * Lets the career edits run without a window: a test sets the answers in s, calls an edit with k,
 * then reads what s recorded and what the base stores. The context k points to the scripted
 * services and to the entry state, so a change made to either between two calls is seen by the
 * next edit. The base is saved once the school, grades and modality exist, and each test starts
 * from there. Row texts recorded by one chooser serve to pick the row answered to the next, so a
 * chooser has to be opened once before LigneDe can find anything.
 */
#pragma once
// The career edits' tests share: the dialogs and the list scripted and recorded, and a small
// school built through the product's orders with two grades and an assignment modality.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/administration/ListesLibellees.h"
#include "model/courses/Professeurs.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/InfosProfesseurs.h"
#include "model/reference/Grades.h"
#include "platform/Dates.h"
#include "ui/sheets/teachers/models/EditionsCarriere.h"

namespace brevanor::essai {

// The dialogs and the list, scripted and recorded.
struct TServicesCarriereEssai : IServicesEditionsCarriere {
  std::vector<std::uint32_t> Selection;
  std::vector<std::pair<std::string, bool>> Questions;  // text, shown
  bool Reponse = true;
  std::vector<std::string> Messages;
  std::int32_t Ligne = 0;  // the dialog's row from 1; 0 cancels
  TChoixListe Choix;
  std::vector<std::string> LignesChoix;
  int ResultatDate = 1;
  double DateRendue = -1;  // -1: the date proposed is taken
  std::vector<double> Proposees;
  std::vector<std::pair<std::string, int>> Pickers;  // title, position
  int ResultatEchelon = 1;
  // -1 shows that no echelon has been proposed yet, since 0 is a value an edit can propose.
  std::int32_t Echelon = 0, EchelonPropose = -1;
  std::vector<std::pair<std::uint32_t, std::string>> Mots;
  int Actualisations = 0;
  std::int32_t Critere = -1;
  int Tris = 0;
  bool Consultation = false;

  std::vector<std::uint32_t> ProfesseursSelectionnes() override { return Selection; }
  bool Question(const std::string& texte, bool afficher) override {
    Questions.emplace_back(texte, afficher);
    // A question that isn't to be shown counts as Yes, even when Reponse is false; it is recorded
    // all the same.
    return !afficher || Reponse;
  }
  void Information(const std::string& texte) override { Messages.push_back(texte); }
  std::int32_t ChoisirDansListe(const TChoixListe& choix) override {
    Choix = choix;
    LignesChoix.clear();
    // Texte takes rows from 0 while Ligne counts from 1: answering 1 picks LignesChoix[0].
    for (std::int32_t r = 0; r < choix.NombreLignes; ++r) LignesChoix.push_back(choix.Colonnes.at(0).Texte(r));
    return Ligne;
  }
  int SaisirDate(double& date, const std::string& titre, std::uint8_t position) override {
    // Recorded before the date is overwritten, so it is what the edit proposed.
    Proposees.push_back(date);
    Pickers.emplace_back(titre, position);
    // 0 is a real answer, the absence of a date, so only a negative DateRendue keeps the proposal.
    if (ResultatDate == 1 && DateRendue >= 0) date = DateRendue;
    return ResultatDate;
  }
  int SaisirEchelon(std::int32_t& valeur) override {
    EchelonPropose = valeur;
    valeur = Echelon;
    return ResultatEchelon;
  }
  void MontrerMotsDePasse(const std::vector<std::pair<std::uint32_t, std::string>>& mots) override { Mots = mots; }
  void Actualiser(std::uint8_t) override { ++Actualisations; }
  bool ConsultationSeule() override { return Consultation; }
  std::int32_t CritereTri() override { return Critere; }
  void MarquerTriEnAttente() override { ++Tris; }
};

class EditionsCarriereEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named by process only, so the tests of one process reuse this folder one after another and
    // TearDown has to empty it.
    Dossier = std::filesystem::path(::testing::TempDir()) / ("carriere-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 2, 4, 2, 2), ecole))
        << ecole.Erreur;
    for (const char* g : {"Grade deux", "Grade un"}) {
      TResultatParCode* r = nullptr;
      ASSERT_TRUE(CreerGrade(base, g, &r));
      Liberer(r);
    }
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(TListeLibellee::Creer(GenreModaliteAffectation, base, "Modalité essai", &r));
    Liberer(r);
    // Saved: what follows counts as a change only when it writes.
    ASSERT_EQ(base->Enregistrer(), nullptr);
    ASSERT_FALSE(base->GetModifiee());
    k.Base = base;
    k.Services = &s;
    k.Etat = &etat;
    // Each key is its own translation, so the tests compare keys and don't depend on a language.
    k.Traduction = [](std::string_view cle) { return std::string(cle); };
    // A fixed today makes the date proposed for an empty field predictable.
    k.Maintenant = [] { return platform::EncoderDate(2026, 12, 30); };
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  std::uint32_t P(std::size_t i) const { return ecole.Professeurs.at(i); }
  // For teachers expected to have a record; absence is tested with ChercherParProfesseur or
  // NombreInfos.
  TypeInfosProfesseur Infos(std::uint32_t p) const {
    TypeInfosProfesseur a;
    EXPECT_TRUE(TInfosProfesseur::LireArticle(base, TInfosProfesseur::ChercherParProfesseur(base, p), a));
    return a;
  }
  std::uint32_t NombreInfos() const { return TInfosProfesseur::Table(base)->NombreArticles(); }
  // The grade row of that name in the last chooser (from 1).
  std::int32_t LigneDe(const std::string& nom) const {
    for (std::size_t i = 0; i < s.LignesChoix.size(); ++i)
      if (s.LignesChoix[i] == nom) return static_cast<std::int32_t>(i) + 1;
    // 0 is also the row that cancels, so a misspelt name would look like a cancelled dialog; tests
    // check the row found before relying on it.
    return 0;
  }
  std::uint32_t GradeNomme(const std::string& nom) const {
    for (const auto& [n, numero] : ListeGrades(base))
      if (n == nom) return numero;
    return 0;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TServicesCarriereEssai s;
  TEtatSaisieCarriere etat;
  // Declared after s and etat, to which it points, so it is destroyed before them.
  TContexteEditionsCarriere k;
};

}  // namespace brevanor::essai
