// The subject constraints of the classes on a school built through the product's orders: the
// subjects B listed once and deleted with every constraint of the pair, the columns' pairs and
// kinds, the hour cells, the sort keys and the quick entry's defaults and validation.
#include "ui/coursedialogs/models/ContraintesMatieres.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "model/reference/Matieres.h"

namespace brevanor::essai {
namespace {

using TCMC = TContrainteMatiereClasse;

class ContraintesMatieresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-cntmat-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, DescriptionEcoleSimple(0, 4, 1, 4, 1), ecole)) << ecole.Erreur;
    A = ecole.Matieres[0];
    B = ecole.Matieres[1];
    C = ecole.Matieres[2];
    classes = ClassesEnOrdre(base);
    ASSERT_EQ(classes.size(), 4u);
    etat.MatiereA = A;
    etat.MatiereB = B;
  }
  void TearDown() override {
    std::error_code ignore;
    std::filesystem::remove_all(Dossier, ignore);
  }
  void Creer(std::uint32_t classe, std::uint32_t m1, std::uint32_t m2, std::uint8_t genre, std::uint32_t heures = 0) {
    ASSERT_TRUE(TCMC::Creer(base, classe, m1, m2, genre, heures, false, false));
  }
  // The bytes written on disk (every command is appended to a file of the base).
  std::uintmax_t Octets() const {
    std::uintmax_t n = 0;
    for (const auto& f : std::filesystem::recursive_directory_iterator(Dossier))
      if (f.is_regular_file()) n += f.file_size();
    return n;
  }
  std::vector<std::uint32_t> ClassesDesLignes() const {
    std::vector<std::uint32_t> r;
    for (const auto& l : etat.Lignes) r.push_back(l.Classe);
    return r;
  }
  const TLigneContrainteClasse& Ligne(std::uint32_t classe) const {
    for (const auto& l : etat.Lignes)
      if (l.Classe == classe) return l;
    ADD_FAILURE() << "no row for class " << classe;
    return etat.Lignes.front();
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
  std::uint32_t A = 0, B = 0, C = 0;
  std::vector<std::uint32_t> classes;
  TEtatContraintesMatieres etat;
};

TEST(GenreDeColonneContrainte, ChaqueColonneDonneSonGenre) {
  const std::uint8_t attendus[] = {0, 1, 2, 3, 3, 4, 5, 6, 6};
  for (std::size_t i = 0; i < std::size(attendus); ++i) EXPECT_EQ(GenreDeColonneContrainte(i), attendus[i]) << i;
}

// B linked by several kinds and classes is listed once; deleting it removes every constraint
// between A and B, both ways, and leaves C's.
TEST_F(ContraintesMatieresTest, UneMatiereBListeeUneFoisEtSupprimeeAvecToutLeCouple) {
  Creer(classes[0], A, B, 0);
  Creer(classes[1], A, B, 0);
  Creer(classes[1], A, B, 4, 2);
  Creer(classes[2], B, A, 3);
  Creer(classes[3], A, C, 1);
  EXPECT_EQ(ActualiserListeMatieresB(base, etat, true), 0);
  const std::vector<std::uint32_t> attendu = TMatiere::RangLibelle(base, B) < TMatiere::RangLibelle(base, C)
                                                  ? std::vector<std::uint32_t>{B, C}
                                                  : std::vector<std::uint32_t>{C, B};
  EXPECT_EQ(etat.MatieresB, attendu);

  ASSERT_TRUE(SupprimerMatieresB(base, A, {B}));
  bool reste = false;
  (void)TCMC::PourChaque(base, 0, [&](std::uint32_t n) {
    TypeContrainteMatiereClasse c;
    EXPECT_TRUE(TCMC::Lire(base, n, c));
    if ((c.NumeroMatiere1 == A && c.NumeroMatiere2 == B) || (c.NumeroMatiere1 == B && c.NumeroMatiere2 == A))
      reste = true;
    return false;
  });
  EXPECT_FALSE(reste);
  EXPECT_NE(TCMC::Numero(base, classes[3], A, C, 1), 0u);
  // B is gone: the selection falls on the first row; several subjects A empty the list.
  EXPECT_EQ(ActualiserListeMatieresB(base, etat, true), 0);
  EXPECT_EQ(etat.MatieresB, std::vector<std::uint32_t>{C});
  EXPECT_EQ(etat.MatiereB, C);
  EXPECT_EQ(ActualiserListeMatieresB(base, etat, false), -1);
  EXPECT_TRUE(etat.MatieresB.empty());
  // Adding B gives every class the same-day incompatibility and makes it the current B.
  // Subject A itself, chosen with it, is skipped.
  ASSERT_TRUE(AjouterMatieresB(base, etat, {B, A}));
  EXPECT_EQ(etat.MatiereB, B);
  for (const std::uint32_t c : classes) {
    EXPECT_NE(TCMC::Numero(base, c, A, B, 1), 0u) << c;
    EXPECT_EQ(TCMC::Numero(base, c, A, A, 1), 0u) << c;
  }
  ActualiserListeMatieresB(base, etat, true);
  EXPECT_EQ(std::count(etat.MatieresB.begin(), etat.MatieresB.end(), A), 0);
}

// Column 4 stores the succession (B, A), column 3 (A, B), both for one class; a second click
// deletes.
TEST_F(ContraintesMatieresTest, LesDeuxSuccessionsStockentLeursCouples) {
  ConstruireLignesClasses(base, etat);
  ASSERT_TRUE(CliquerMarque(base, etat, classes[1], ColonneSuccessionBA));
  EXPECT_NE(TCMC::Numero(base, classes[1], B, A, 3), 0u);
  EXPECT_EQ(TCMC::Numero(base, classes[1], A, B, 3), 0u);
  ASSERT_TRUE(CliquerMarque(base, etat, classes[1], 3));
  EXPECT_NE(TCMC::Numero(base, classes[1], A, B, 3), 0u);
  EXPECT_EQ(Ligne(classes[1]).Contraintes[3], TCMC::Numero(base, classes[1], A, B, 3));
  EXPECT_EQ(Ligne(classes[1]).Contraintes[4], TCMC::Numero(base, classes[1], B, A, 3));
  EXPECT_EQ(Ligne(classes[0]).Contraintes[4], 0u);
  EXPECT_EQ(etat.ClassesModifiees, std::set<std::uint32_t>{classes[1]});
  ASSERT_TRUE(CliquerMarque(base, etat, classes[1], ColonneSuccessionBA));
  EXPECT_EQ(TCMC::Numero(base, classes[1], B, A, 3), 0u);
  EXPECT_NE(TCMC::Numero(base, classes[1], A, B, 3), 0u);
}

// Hour cells: 0 without constraint creates nothing, a value creates then changes it, 0
// deletes it; "-" shows for no constraint and for a value of 0.
TEST_F(ContraintesMatieresTest, LesHeuresCreentModifientEtSuppriment) {
  ConstruireLignesClasses(base, etat);
  const std::size_t demiJour = PremiereColonneHeures;
  ASSERT_TRUE(AffecterHeures(base, etat, classes[0], demiJour, 0));
  EXPECT_EQ(Ligne(classes[0]).Contraintes[demiJour], 0u);
  EXPECT_EQ(TexteCelluleHeures(base, 0), "-");
  ASSERT_TRUE(AffecterHeures(base, etat, classes[0], demiJour, 3));
  const std::uint32_t n = TCMC::Numero(base, classes[0], A, B, 4);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(TCMC::GetMaxHeures(base, n), 3u);
  EXPECT_NE(TexteCelluleHeures(base, n), "-");
  ASSERT_TRUE(AffecterHeures(base, etat, classes[0], demiJour, 2));
  EXPECT_EQ(TCMC::GetMaxHeures(base, TCMC::Numero(base, classes[0], A, B, 4)), 2u);
  ASSERT_TRUE(AffecterHeures(base, etat, classes[0], demiJour, 0));
  EXPECT_EQ(TCMC::Numero(base, classes[0], A, B, 4), 0u);
  // A constraint stored with 0 hours shows "-".
  Creer(classes[2], A, B, 5, 0);
  EXPECT_EQ(TexteCelluleHeures(base, TCMC::Numero(base, classes[2], A, B, 5)), "-");
  // For many classes: the selected ones, else all of them.
  etat.ClassesSelectionnees = {classes[1], classes[3]};
  ASSERT_TRUE(AffecterHeuresClasses(base, etat, demiJour + 1, 4, true));
  EXPECT_EQ(TCMC::Numero(base, classes[0], A, B, 5), 0u);
  EXPECT_EQ(TCMC::GetMaxHeures(base, TCMC::Numero(base, classes[3], A, B, 5)), 4u);
  ASSERT_TRUE(AffecterHeuresClasses(base, etat, demiJour + 1, 0, false));
  for (const std::uint32_t c : classes) EXPECT_EQ(TCMC::Numero(base, c, A, B, 5), 0u) << c;
}

// Sorting: a mark column puts the classes with the constraint first, each group in class
// order; an hour column ascending values, classes without constraint last.
TEST_F(ContraintesMatieresTest, LeTriSurUneColonne) {
  Creer(classes[3], A, B, 1);
  Creer(classes[1], A, B, 1);
  Creer(classes[2], A, B, 5, 3);
  Creer(classes[0], A, B, 5, 1);
  ConstruireLignesClasses(base, etat);
  EXPECT_EQ(ClassesDesLignes(), classes);
  struct Cas {
    int colonne;
    std::vector<std::size_t> ordre;
  };
  const Cas cas[] = {{1, {1, 3, 0, 2}}, {6, {0, 2, 1, 3}}, {0, {0, 1, 2, 3}}, {TriSurClasse, {0, 1, 2, 3}}};
  for (const Cas& c : cas) {
    TrierLignesClasses(base, etat, c.colonne);
    std::vector<std::uint32_t> attendu;
    for (const std::size_t i : c.ordre) attendu.push_back(classes[i]);
    EXPECT_EQ(ClassesDesLignes(), attendu) << "column " << c.colonne;
  }
  // A rebuild keeps the sort column.
  TrierLignesClasses(base, etat, 1);
  ConstruireLignesClasses(base, etat);
  EXPECT_EQ(etat.Lignes.front().Classe, classes[1]);
}

// The quick entry's defaults: without selected classes only "all classes" is offered.
TEST_F(ContraintesMatieresTest, LesChoixParDefautDeLaSaisieRapide) {
  struct Cas {
    const char* nom;
    std::vector<std::size_t> avec;       // classes holding same-day (A, B)
    std::vector<std::size_t> selection;  // selected classes
    std::size_t choix;                   // 0 RB1 ... 3 RB4
  };
  const Cas cas[] = {
      {"none, no selection", {}, {}, 0},
      {"some, no selection", {0, 2}, {}, 0},
      {"all, no selection", {0, 1, 2, 3}, {}, 2},
      {"selection partly", {0}, {0, 1}, 1},
      {"selection all", {0, 1}, {0, 1}, 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (const std::uint32_t cl : classes)
      if (const std::uint32_t n = TCMC::Numero(base, cl, A, B, 1)) ASSERT_TRUE(TCMC::SupprimerNumero(base, n, false));
    for (const std::size_t i : c.avec) Creer(classes[i], A, B, 1);
    etat.ClassesSelectionnees.clear();
    for (const std::size_t i : c.selection) etat.ClassesSelectionnees.push_back(classes[i]);
    const TSaisieRapideContrainte s = PreparerSaisieRapide(base, etat, 1);
    std::array<bool, 4> attendu{};
    attendu[c.choix] = true;
    EXPECT_EQ(s.Choix, attendu);
    EXPECT_EQ(s.SelectionPossible(), !c.selection.empty());
    EXPECT_EQ(s.Toutes, classes);
  }
  // A succession counts for a class only in both directions; column 4 is (B, A).
  etat.ClassesSelectionnees.clear();
  for (const std::uint32_t cl : classes) Creer(cl, B, A, 3);
  TSaisieRapideContrainte s = PreparerSaisieRapide(base, etat, ColonneSuccessionBA);
  EXPECT_EQ(s.Matiere1, B);
  EXPECT_TRUE(s.Permute);
  EXPECT_TRUE(s.Choix[0]);
  for (const std::uint32_t cl : classes) Creer(cl, A, B, 3);
  s = PreparerSaisieRapide(base, etat, ColonneSuccessionBA);
  EXPECT_TRUE(s.Choix[2]);
}

// Validation: assigning to the selection, removing from all; removing from all classes when
// none has the constraint runs no order.
TEST_F(ContraintesMatieresTest, LaValidationDeLaSaisieRapide) {
  etat.ClassesSelectionnees = {classes[0], classes[2]};
  TSaisieRapideContrainte s = PreparerSaisieRapide(base, etat, 2);
  ASSERT_TRUE(s.Choix[1]);
  ASSERT_TRUE(ValiderSaisieRapide(base, etat, s));
  for (std::size_t i = 0; i < classes.size(); ++i)
    EXPECT_EQ(TCMC::Numero(base, classes[i], A, B, 2) != 0, i == 0 || i == 2) << i;
  EXPECT_EQ(Ligne(classes[2]).Contraintes[2], TCMC::Numero(base, classes[2], A, B, 2));

  s.Choix = {false, false, true, false};
  ASSERT_TRUE(ValiderSaisieRapide(base, etat, s));
  for (const std::uint32_t c : classes) EXPECT_EQ(TCMC::Numero(base, c, A, B, 2), 0u) << c;

  const std::uintmax_t avant = Octets();
  ASSERT_TRUE(ValiderSaisieRapide(base, etat, s));
  EXPECT_EQ(Octets(), avant);
}

// Leaving the window forgets its subjects B, rows and selected classes but keeps the subject B
// it showed, which the next entry finds again.
TEST_F(ContraintesMatieresTest, EntrerEtSortirBornentLEtat) {
  Creer(classes[0], A, B, 1);
  EntrerContraintesMatieres(etat);
  EXPECT_TRUE(etat.FenetreActive);
  ASSERT_EQ(ActualiserListeMatieresB(base, etat, true), 0);
  etat.ClassesSelectionnees = {classes[1]};
  ASSERT_EQ(etat.Lignes.size(), classes.size());
  SortirContraintesMatieres(etat);
  EXPECT_FALSE(etat.FenetreActive);
  EXPECT_TRUE(etat.MatieresB.empty());
  EXPECT_TRUE(etat.Lignes.empty());
  EXPECT_TRUE(etat.ClassesSelectionnees.empty());
  EXPECT_EQ(etat.MatiereB, B);
}

}  // namespace
}  // namespace brevanor::essai
