// The rules of the student displays without windows: the widths by list size (those of the
// meetings work group apart, none outside 1 to 7), the message shown in place of the sheet, when
// the current display concerns students, the title from the selection on a school built through
// the product's orders, the faces of the information sheet and the page shown again.
#include <gtest/gtest.h>

#include "ui/sheets/students/models/AffichageInfosEleve.h"
#include "ui/sheets/students/models/CopieEleve.h"
#include "ui/sheets/students/models/EcoleFichesEleves.h"

namespace brevanor::test {
namespace {

TEST(AffichageInfosEleveModeleTest, LargeursParTailleDeListe) {
  const struct {
    int Taille, Infos, Rencontres, Identite;
  } cas[] = {{0, 0, 0, 0}, {1, 641, 345, 290}, {2, 642, 465, 500}, {3, 500, 585, 500},
             {4, 680, 670, 580}, {5, 680, 670, 620}, {6, 680, 670, 660}, {7, 680, 670, 900}, {8, 0, 0, 0}};
  for (const auto& c : cas) {
    EXPECT_EQ(LargeurAffichageInfosEleve(c.Taille, false), c.Infos) << c.Taille;
    EXPECT_EQ(LargeurAffichageInfosEleve(c.Taille, true), c.Rencontres) << c.Taille;
    EXPECT_EQ(LargeurAffichageIdentiteEleve(c.Taille), c.Identite) << c.Taille;
  }
}

TEST(AffichageInfosEleveModeleTest, MessageConcernEtFaces) {
  // The meetings' message only in their work group and only while there is one.
  EXPECT_EQ(CleMessageInfosEleve(true, "FicAffRencontreAucuneSession"), "FicAffRencontreAucuneSession");
  EXPECT_EQ(CleMessageInfosEleve(true, "FicAffRencontreAucuneSessionSelectionnee"),
            "FicAffRencontreAucuneSessionSelectionnee");
  EXPECT_EQ(CleMessageInfosEleve(true, ""), "FicAffInfosEleveIdentSelectionnezEleve");
  EXPECT_EQ(CleMessageInfosEleve(false, "FicAffRencontreAucuneSession"), "FicAffInfosEleveIdentSelectionnezEleve");
  EXPECT_TRUE(AffichageConcerneEleves(4, false));
  EXPECT_TRUE(AffichageConcerneEleves(2, true));
  EXPECT_FALSE(AffichageConcerneEleves(2, false));
  // Pages only while students are managed; the message only while nothing is shown.
  const struct {
    bool Gestion, Visible, Onglets, Seule, Message;
  } faces[] = {{true, true, true, false, false}, {true, false, false, false, true},
               {false, true, false, true, false}, {false, false, false, false, true}};
  for (const auto& f : faces) {
    const TFacesInfosEleve r = FacesInfosEleve(f.Gestion, f.Visible);
    EXPECT_EQ(r.Onglets, f.Onglets);
    EXPECT_EQ(r.IdentiteSeule, f.Seule);
    EXPECT_EQ(r.Message, f.Message);
  }
  // The remembered page, the first one when the index is out of range or students are not managed.
  EXPECT_EQ(PageAffichageInfosEleve(PageResponsablesEleve, true), PageResponsablesEleve);
  EXPECT_EQ(PageAffichageInfosEleve(2, true), PageIdentiteEleve);
  EXPECT_EQ(PageAffichageInfosEleve(-1, true), PageIdentiteEleve);
  EXPECT_EQ(PageAffichageInfosEleve(PageResponsablesEleve, false), PageIdentiteEleve);
}

class AffichageInfosEleveTitreTest : public ::testing::Test, protected TEcoleFichesEleves {
 protected:
  void SetUp() override { Monter(); }
  void TearDown() override { Demonter(); }
};

TEST_F(AffichageInfosEleveTitreTest, TitreSelonLaSelection) {
  EXPECT_EQ(TitreAffichageEleves(base, {}).Nombre, 0);
  // One: the name in capitals, each word of the first names with its capital.
  TypeEleve e = Fiche(1);
  EcrireTexteCourt(&e.Nom, LongueurNomEleve, "Dupont");
  EcrireTexteCourt(&e.Prenom, LongueurNomEleve, "jean-luc marc");
  ASSERT_TRUE(Ordre([&](TResultatParCode** r) { return ModifierEleveSurCopie(base, Eleves[1], e, r); }));
  const TTitreAffichageFiche un = TitreAffichageEleves(base, {Eleves[1]});
  EXPECT_EQ(un.Nombre, 1);
  EXPECT_EQ(un.Texte, "DUPONT Jean-Luc Marc");
  // Several: their number and the word the kit's title puts after it.
  const TTitreAffichageFiche trois = TitreAffichageEleves(base, Eleves);
  EXPECT_EQ(trois.Nombre, 3);
  EXPECT_EQ(trois.Mot, "élèves sélectionnés");
  EXPECT_EQ(TexteElevesSelectionnes(3), "3 élèves sélectionnés");
}

}  // namespace
}  // namespace brevanor::test
