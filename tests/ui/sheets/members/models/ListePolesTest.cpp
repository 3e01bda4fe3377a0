// The poles list's rules on a school built through the product's orders, its poles in memory:
// the rows without the empty-label pole in either order, the coordinator order, the label typed
// cut in characters, the creation and renaming answers, the coordinator's choice with the
// coordinator made a member in one transaction, and the deletion of the current pole only.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Professeurs.h"
#include "kernel/Traduire.h"
#include "model/courses/Ressources.h"
#include "model/people/Salles.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/sheets/members/models/PolesEssai.h"
#include "ui/sheets/members/models/ListePoles.h"

namespace brevanor::test {
namespace {

class ListePolesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-poles-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 1, 4, 1, 1), ecole)) << ecole.Erreur;
    ASSERT_EQ(ecole.Professeurs.size(), 4u);
  }
  void TearDown() override {
    std::error_code ignore;
    std::filesystem::remove_all(Dossier, ignore);
  }
  // The teachers in the name order.
  std::vector<std::uint32_t> ProfesseursParNom() {
    std::vector<std::uint32_t> r = ecole.Professeurs;
    std::sort(r.begin(), r.end(), [this](std::uint32_t a, std::uint32_t b) {
      return RangRessource(base, 0, a) < RangRessource(base, 0, b);
    });
    return r;
  }
  std::vector<std::string> Libelles(const TContenuListePoles& c) {
    std::vector<std::string> r;
    for (const TLignePole& l : c.Lignes()) r.push_back(l.Pole.Libelle);
    return r;
  }
  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TPolesEssai poles;
};

TEST_F(ListePolesTest, TheEmptyLabelPoleNeverShowsInEitherOrder) {
  const std::vector<std::uint32_t> profs = ProfesseursParNom();
  // Identifier order: Sciences (no coordinator), Lettres (the last teacher), Arts (no
  // coordinator), Langues (the first teacher); the empty pole is the first, without coordinator.
  poles.Ajouter("Sciences");
  poles.Ajouter("Lettres", profs[3]);
  poles.Ajouter("Arts");
  poles.Ajouter("Langues", profs[0]);
  TContenuListePoles c;
  c.Remplir(base, poles, TriPolesLibelle);
  EXPECT_EQ(Libelles(c), (std::vector<std::string>{"Arts", "Langues", "Lettres", "Sciences"}));
  // By coordinator: the poles without one first, in identifier order; the empty pole still
  // hidden and every real pole shown.
  c.Remplir(base, poles, TriPolesCoordinateur);
  EXPECT_EQ(Libelles(c), (std::vector<std::string>{"Sciences", "Arts", "Langues", "Lettres"}));
  EXPECT_EQ(c.Lignes()[2].RangCoordinateur, RangRessource(base, 0, profs[0]));
  // Another criterion: identifier order.
  c.Remplir(base, poles, 7);
  EXPECT_EQ(Libelles(c), (std::vector<std::string>{"Sciences", "Lettres", "Arts", "Langues"}));
  // Rows and poles both ways; the empty pole has no row.
  EXPECT_EQ(c.LigneDeRang(1)->Pole.Libelle, "Sciences");
  EXPECT_EQ(c.LigneDeRang(0), nullptr);
  EXPECT_EQ(c.LigneDeRang(5), nullptr);
  EXPECT_EQ(c.RangDePole(4), 3);
  EXPECT_EQ(c.RangDePole(1), 0);
  EXPECT_EQ(c.RangDePole(0), 0);
}

TEST_F(ListePolesTest, TypedLabelsAreTrimmedAndCutInCharacters) {
  EXPECT_EQ(LibellePoleSaisi("  Lettres  "), "Lettres");
  EXPECT_EQ(LibellePoleSaisi("   "), "");
  // 29 letters then "é" (two bytes) and more: 30 characters kept, the "é" whole.
  const std::string long_ = std::string(29, 'a') + "éèà";
  EXPECT_EQ(LibellePoleSaisi(long_), std::string(29, 'a') + "é");
}

TEST_F(ListePolesTest, CreationMakesTheNewPoleCurrentAndRefusalsAnswerFalse) {
  poles.Ajouter("Lettres");
  EXPECT_TRUE(ValiderLibellePole(poles, 0, "  Arts plastiques "));
  EXPECT_EQ(poles.NomPole(poles.Courant), "Arts plastiques");
  const std::uint32_t arts = poles.Courant;
  // A label some pole holds, the empty pole's included: refused, the current pole kept.
  EXPECT_FALSE(ValiderLibellePole(poles, 0, "Lettres"));
  EXPECT_FALSE(ValiderLibellePole(poles, 0, "  "));
  EXPECT_EQ(poles.Courant, arts);
  // Renaming: to its own label refused too (the order decides), to a new one accepted.
  EXPECT_FALSE(ValiderLibellePole(poles, arts, "Arts plastiques"));
  EXPECT_TRUE(ValiderLibellePole(poles, arts, "Arts"));
  EXPECT_EQ(poles.NomPole(arts), "Arts");
  EXPECT_FALSE(ValiderLibellePole(poles, 99, "Autre"));
}

TEST_F(ListePolesTest, CoordinatorChoiceRowsListEveryTeacherAndTheEmptyOne) {
  const std::vector<std::uint32_t> profs = ProfesseursParNom();
  const std::vector<TLigneChoixCoordinateur> lignes = LignesChoixCoordinateur(base, profs[2]);
  // The empty teacher first, once; the school's teachers in name order, the coordinator alone
  // ticked.
  ASSERT_FALSE(lignes.empty());
  EXPECT_TRUE(lignes[0].Vide);
  EXPECT_EQ(lignes[0].Professeur, TAccesProfesseurs::NumeroVide(base));
  EXPECT_EQ(lignes[0].Texte, TraduireOuCle("FicListePoleDisciplinaireAucun"));
  std::vector<std::uint32_t> ecoles, coches;
  for (std::size_t i = 1; i < lignes.size(); ++i) {
    EXPECT_FALSE(lignes[i].Vide);
    EXPECT_EQ(lignes[i].Texte, TAccesProfesseurs::GetNomFormate(base, lignes[i].Professeur, 2));
    if (std::find(profs.begin(), profs.end(), lignes[i].Professeur) != profs.end()) ecoles.push_back(lignes[i].Professeur);
    if (lignes[i].Coche) coches.push_back(lignes[i].Professeur);
  }
  EXPECT_EQ(ecoles, profs);
  EXPECT_EQ(coches, std::vector<std::uint32_t>{profs[2]});
}

TEST_F(ListePolesTest, ATeacherBecomesCoordinatorAndMemberNothingOrTheEmptyTeacherClears) {
  const std::uint32_t pole = poles.Ajouter("Lettres");
  const std::uint32_t p = ecole.Professeurs[1];
  TResultatCoordinateur r = AppliquerCoordinateurPole(base, poles, pole, p);
  EXPECT_TRUE(r.Ecrit);
  EXPECT_EQ(poles.CoordinateurPole(pole), p);
  EXPECT_EQ(poles.ProfesseursPole(pole), std::vector<std::uint32_t>{p});
  // Chosen again: the membership is not made twice.
  poles.Ordres.clear();
  EXPECT_TRUE(AppliquerCoordinateurPole(base, poles, pole, p).Ecrit);
  EXPECT_EQ(poles.Ordres, std::vector<std::string>{"Coordinateur"});
  EXPECT_EQ(poles.ProfesseursPole(pole).size(), 1u);
  // The empty teacher, then nothing ticked: no coordinator, the member stays.
  EXPECT_TRUE(AppliquerCoordinateurPole(base, poles, pole, TAccesProfesseurs::NumeroVide(base)).Ecrit);
  EXPECT_EQ(poles.CoordinateurPole(pole), 0u);
  poles.Pole(pole)->Coordinateur = p;
  EXPECT_TRUE(AppliquerCoordinateurPole(base, poles, pole, std::nullopt).Ecrit);
  EXPECT_EQ(poles.CoordinateurPole(pole), 0u);
  EXPECT_EQ(poles.ProfesseursPole(pole), std::vector<std::uint32_t>{p});
  // The membership refused: the refusal answered, and what the coordinator order wrote in the
  // base is rolled back with it.
  const std::uint32_t salle = ecole.Salles[0];
  const bool avant = TAccesSalles::EstExtraite(base, salle, false);
  poles.ApresCoordinateur = [&] { ASSERT_TRUE(SetExtraitSalle(base, salle, !avant)); };
  poles.Refuse = "Relation";
  r = AppliquerCoordinateurPole(base, poles, pole, ecole.Professeurs[2]);
  EXPECT_FALSE(r.Ecrit);
  EXPECT_EQ(r.Refus, "refus Relation");
  EXPECT_EQ(TAccesSalles::EstExtraite(base, salle, false), avant);
  // Accepted: the write stays.
  poles.Refuse.clear();
  EXPECT_TRUE(AppliquerCoordinateurPole(base, poles, pole, ecole.Professeurs[2]).Ecrit);
  EXPECT_EQ(TAccesSalles::EstExtraite(base, salle, false), !avant);
  poles.ApresCoordinateur = nullptr;
  // Without a current pole nothing is sent.
  poles.Ordres.clear();
  EXPECT_FALSE(AppliquerCoordinateurPole(base, poles, 0, p).Ecrit);
  EXPECT_TRUE(poles.Ordres.empty());
}

TEST_F(ListePolesTest, DeletionAsksOnceAndDeletesOnlyTheCurrentPole) {
  const std::uint32_t lettres = poles.Ajouter("Lettres"), arts = poles.Ajouter("Arts");
  poles.Relations = {{lettres, ecole.Professeurs[0]}, {arts, ecole.Professeurs[1]}};
  poles.Courant = arts;
  std::vector<std::string> questions;
  const auto non = [&](const std::string& q) { questions.push_back(q); return false; };
  const auto oui = [&](const std::string& q) { questions.push_back(q); return true; };
  EXPECT_FALSE(SupprimerPoleCourant(poles, true, oui));  // consultation: not even asked
  EXPECT_FALSE(SupprimerPoleCourant(poles, false, non));
  EXPECT_EQ(poles.Liste.size(), 3u);
  EXPECT_EQ(poles.Courant, arts);
  EXPECT_TRUE(SupprimerPoleCourant(poles, false, oui));
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_NE(questions[1].find("Arts"), std::string::npos);
  EXPECT_EQ(poles.Pole(arts), nullptr);
  EXPECT_NE(poles.Pole(lettres), nullptr);
  EXPECT_EQ(poles.Relations.size(), 1u);
  EXPECT_EQ(poles.Courant, 0u);
  // Refused by the order: the current pole is none all the same.
  poles.Courant = lettres;
  poles.Refuse = "Supprimer";
  EXPECT_TRUE(SupprimerPoleCourant(poles, false, oui));
  EXPECT_EQ(poles.Courant, 0u);
  EXPECT_NE(poles.Pole(lettres), nullptr);
}

}  // namespace
}  // namespace brevanor::test
