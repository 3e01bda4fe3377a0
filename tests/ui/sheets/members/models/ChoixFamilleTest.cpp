// The family choice without a widget, on a school built through the product's orders: the
// ticks of one and of several classes, a click on a tick, on an empty cell and below a shorter
// family, the validation's removals and associations, the confirmation's No, a refused order
// that rolls the whole change back, the editor's decisions, the caption and the geometry.
#include "ui/sheets/members/models/ChoixFamille.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/reference/Familles.h"
#include "model/timetable/relations/ServicesRemplacement.h"

namespace brevanor::essai {
namespace {

constexpr std::uint8_t chfClasses = 3;  // the classes' display genre

class ChoixFamilleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-chfam-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, DescriptionEcoleSimple(0, 1, 1, 3, 1), ecole)) << ecole.Erreur;
    ASSERT_EQ(ecole.Classes.size(), 3u);
    // "Filière" (Générale, Pro, Techno) and "Option" (Latin), in name order.
    ASSERT_TRUE(CreerFamille(base, "Option", 4, nullptr));
    ASSERT_TRUE(CreerFamille(base, "Filière", 4, nullptr));
    const std::vector<std::uint32_t> familles = FamillesDeGenre(base, 4);
    ASSERT_EQ(familles.size(), 2u);
    Filiere = familles[0];
    Option = familles[1];
    for (const char* nom : {"Techno", "Générale", "Pro"}) ASSERT_TRUE(CreerSousFamille(base, nom, Filiere, nullptr));
    ASSERT_TRUE(CreerSousFamille(base, "Latin", Option, nullptr));
    Filieres = SousFamillesDeFamille(base, Filiere);  // Générale, Pro, Techno
    Latin = SousFamillesDeFamille(base, Option).at(0);
    A = ecole.Classes[0];
    B = ecole.Classes[1];
    C = ecole.Classes[2];
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t) {
      Messages.push_back(texte);
      return Reponse;
    };
  }
  void TearDown() override {
    std::error_code ignore;
    std::filesystem::remove_all(Dossier, ignore);
  }
  void Associer(std::uint32_t sousFamille, std::uint32_t classe) {
    ASSERT_TRUE(AssocierSousFamilleAElement(base, sousFamille, classe, nullptr));
  }
  // The sub-family of the class in the family; 0 when none.
  std::uint32_t SousFamille(std::uint32_t famille, std::uint32_t classe) {
    TypeRelationFamille r;
    const std::uint32_t n = ChercherRelationFamille(base, famille, classe);
    return n != 0 && LireRelationFamille(base, n, r) ? r.SousFamille : 0;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
  std::uint32_t Filiere = 0, Option = 0, Latin = 0, A = 0, B = 0, C = 0;
  std::vector<std::uint32_t> Filieres;
  std::vector<std::string> Messages;
  std::int32_t Reponse = 6;
};

TEST_F(ChoixFamilleTest, UneClasseCocheEnVertSesSousFamillesEtLesRecrit) {
  Associer(Filieres[1], A);
  Associer(Latin, A);
  const std::uint32_t relation = ChercherRelationFamille(base, Filiere, A);
  TModeleChoixFamille m(base, chfClasses, {A}, Option);
  ASSERT_EQ(m.NombreFamilles(), 2);
  EXPECT_EQ(m.NombreMaxSousFamilles(), 3);
  EXPECT_EQ(m.TitreColonne(0), "Filière");
  EXPECT_EQ(m.TexteCellule(0, 0), "Générale");
  EXPECT_EQ(m.TexteCellule(1, 1), "");  // below the option's only sub-family
  EXPECT_EQ(m.RangFamilleAffichee(), 1);
  EXPECT_EQ(m.Matrice, (std::vector<std::vector<std::uint8_t>>{{0, 2, 0}, {2, 0, 0}}));
  // Validating unchanged puts the same sub-families back (the relation moved, its ident kept).
  EXPECT_TRUE(m.Valider());
  EXPECT_TRUE(Messages.empty());  // one resource: no question
  EXPECT_EQ(SousFamille(Filiere, A), Filieres[1]);
  EXPECT_EQ(SousFamille(Option, A), Latin);
  EXPECT_EQ(ChercherRelationFamille(base, Filiere, A), relation);
}

TEST_F(ChoixFamilleTest, PlusieursClassesCochesGrisesEtRetraitDeCellesQuiLAvaient) {
  Associer(Filieres[0], A);
  Associer(Filieres[2], B);
  Associer(Latin, A);  // C has no option: A's is grey too
  TModeleChoixFamille m(base, chfClasses, {A, B, C}, Filiere);
  EXPECT_EQ(m.Matrice, (std::vector<std::vector<std::uint8_t>>{{1, 0, 1}, {1, 0, 0}}));
  // A grey tick cleared: on validation the classes that had "Générale" lose it; B keeps its own.
  EXPECT_TRUE(m.Cliquer(0, 0));
  EXPECT_TRUE(m.Valider());
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], TraduireOuCle("FicChoixFamilleConfirmerModifFamille"));
  EXPECT_EQ(SousFamille(Filiere, A), 0u);
  EXPECT_EQ(SousFamille(Filiere, B), Filieres[2]);
  EXPECT_EQ(SousFamille(Option, A), Latin);  // a grey tick left alone changes nothing
  EXPECT_EQ(SousFamille(Option, C), 0u);
}

TEST_F(ChoixFamilleTest, UnSeulVertParFamilleEtRienSousUneFamillePlusCourte) {
  Associer(Filieres[0], A);
  Associer(Filieres[0], B);
  TModeleChoixFamille m(base, chfClasses, {A, B}, 0);
  EXPECT_EQ(m.RangFamilleAffichee(), -1);  // no shown family: no column highlighted
  EXPECT_EQ(m.Matrice[0], (std::vector<std::uint8_t>{2, 0, 0}));  // both have it: green
  const auto avant = m.Matrice;
  EXPECT_FALSE(m.Cliquer(1, 2));  // below "Latin"
  EXPECT_FALSE(m.Cliquer(2, 0));  // no third family
  EXPECT_EQ(m.Matrice, avant);
  EXPECT_TRUE(m.Cliquer(0, 2));  // "Techno" alone in its family
  EXPECT_EQ(m.Matrice[0], (std::vector<std::uint8_t>{0, 0, 2}));
  EXPECT_TRUE(m.Cliquer(1, 0));
  EXPECT_TRUE(m.Valider());
  for (const std::uint32_t c : {A, B}) {
    EXPECT_EQ(SousFamille(Filiere, c), Filieres[2]);
    EXPECT_EQ(SousFamille(Option, c), Latin);
  }
}

TEST_F(ChoixFamilleTest, NonALaConfirmationNeChangeRien) {
  Associer(Filieres[0], A);
  TModeleChoixFamille m(base, chfClasses, {A, B}, 0);
  ASSERT_TRUE(m.Cliquer(0, 1));
  ASSERT_TRUE(m.Cliquer(1, 0));
  Reponse = 7;
  EXPECT_TRUE(m.Valider());
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_EQ(SousFamille(Filiere, A), Filieres[0]);
  EXPECT_EQ(SousFamille(Filiere, B), 0u);
  EXPECT_EQ(SousFamille(Option, A), 0u);
}

TEST_F(ChoixFamilleTest, UnRefusAfficheEtToutEstDefait) {
  Associer(Filieres[0], A);
  TModeleChoixFamille m(base, chfClasses, {A}, 0);
  ASSERT_TRUE(m.Cliquer(0, 0));  // "Générale" cleared: A's relation is to go
  ASSERT_TRUE(m.Cliquer(1, 0));  // "Latin" ticked
  // The option's family goes while the dialog is open: the association is refused.
  ASSERT_TRUE(SupprimerFamille(base, Option, nullptr));
  EXPECT_FALSE(m.Valider());
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_FALSE(Messages[0].empty());
  // The removal made before the refusal is rolled back with it.
  EXPECT_EQ(SousFamille(Filiere, A), Filieres[0]);
}

TEST_F(ChoixFamilleTest, SansSousFamilleNiFamillePasDeMatrice) {
  ASSERT_TRUE(SupprimerSousFamille(base, Latin, nullptr));
  for (const std::uint32_t s : Filieres) ASSERT_TRUE(SupprimerSousFamille(base, s, nullptr));
  TModeleChoixFamille m(base, chfClasses, {A, B}, 0);
  EXPECT_EQ(m.NombreFamilles(), 2);
  EXPECT_EQ(m.NombreMaxSousFamilles(), 0);
  EXPECT_TRUE(m.Matrice.empty());
  EXPECT_TRUE(m.Valider());
  EXPECT_TRUE(Messages.empty());  // nothing to write: no question
}

TEST(ChoixFamille, DebutDeLEditeur) {
  // Nothing on the creation row, nothing at all for the courses.
  EXPECT_FALSE(DebuterEditionFamille(true, 3, 2, false).OuvrirDialogue);
  const TDebutEditionFamille cours = DebuterEditionFamille(false, 7, 0, false);
  EXPECT_FALSE(cours.OuvrirDialogue);
  EXPECT_TRUE(cours.Message.empty());
  // No family of the kind: the message and the kind's text.
  const TDebutEditionFamille aucune = DebuterEditionFamille(false, 3, 0, false);
  EXPECT_FALSE(aucune.OuvrirDialogue);
  EXPECT_EQ(aucune.Message, TraduireOuCle("FicChoixFamilleVousDevezCreer") + " " + TraduireOuCle("FicChoixFamilleClassesP"));
  // The entry goes on past the dialog only from a row without a sub-family in the shown family,
  // validated, and not on the last row.
  EXPECT_FALSE(DebuterEditionFamille(false, 3, 2, true).Continuer);
  EXPECT_TRUE(DebuterEditionFamille(false, 3, 2, false).Continuer);
  EXPECT_TRUE(ContinuerApresChoixFamille(true, true, false));
  EXPECT_FALSE(ContinuerApresChoixFamille(true, false, false));
  EXPECT_FALSE(ContinuerApresChoixFamille(true, true, true));
}

TEST(ChoixFamille, Titres) {
  EXPECT_EQ(TitreChoixFamille(3, 1, "3A"), TraduireOuCle("FicChoixFamilleClasse2P") + " 3A");
  EXPECT_EQ(TitreChoixFamille(3, 2, "x"), TraduireOuCle("FicChoixFamilleClasses"));
  EXPECT_EQ(TitreChoixFamille(7, 3, ""), TraduireOuCle("FicChoixFamilleCours"));
  EXPECT_FALSE(TitreChoixFamille(7, 1, "c").has_value());  // one course: nothing
  EXPECT_FALSE(TitreChoixFamille(3, 0, "").has_value());
  EXPECT_FALSE(TitreChoixFamille(9, 2, "").has_value());
}

TEST(ChoixFamille, Geometrie) {
  struct Cas {
    int F, R, Rang;
    int Colonnes, Lignes, Gauche, Largeur, Hauteur;
  };
  // W 150, H 20, one fixed row, needed 455 x 83.
  for (const Cas& c : {Cas{3, 3, 1, 3, 3, 0, 455, 83},            // the needed size
                       Cas{6, 3, 4, 4, 3, 4, 4 * 151 + 17, 83},   // four columns, the shown one first
                       Cas{6, 14, 2, 4, 12, 2, 621, 21 * 13 + 18},  // twelve rows and both bars
                       Cas{2, 14, 0, 2, 12, 0, 455, 21 * 13 + 17}}) {
    const TGeometrieChoixFamille g = GeometrieChoixFamille(c.F, c.R, 150, 20, 1, 455, 83, c.Rang);
    EXPECT_EQ(g.ColonnesVisibles, c.Colonnes) << c.F;
    EXPECT_EQ(g.LignesVisibles, c.Lignes) << c.F;
    EXPECT_EQ(g.ColonneGauche, c.Gauche) << c.F;
    EXPECT_EQ(g.LargeurListe, c.Largeur) << c.F;
    EXPECT_EQ(g.HauteurListe, c.Hauteur) << c.F;
  }
  // Right of the cell when it fits, else left of it, else centred, else 0.
  EXPECT_EQ(GaucheChoixFamille(100, 200, 1000, 300), 200);
  EXPECT_EQ(GaucheChoixFamille(800, 900, 1000, 300), 500);
  EXPECT_EQ(GaucheChoixFamille(200, 300, 1000, 800), 100);
  EXPECT_EQ(GaucheChoixFamille(200, 300, 600, 800), 0);
  EXPECT_EQ(HautChoixFamille(700, 300), 200);
  EXPECT_EQ(HautChoixFamille(200, 300), 0);
}

}  // namespace
}  // namespace brevanor::essai
