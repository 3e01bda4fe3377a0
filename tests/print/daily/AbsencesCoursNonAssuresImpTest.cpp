// The absences and courses not held print without its window: its column catalogue under the
// manager (ranks numbered from the lists, the columns the base or the right withdraws, saved
// settings), the printed columns and their width share, and the rows copied from the display
// with the column titles at the top of every page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FauxCoursNonAssuresImp.h"
#include "kernel/Traduire.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"
#include "ui/resources/models/FauxColonnesImprimees.h"

namespace brevanor::test {
namespace {

class ColonnesAbsencesCna : public ::testing::Test {
 protected:
  std::vector<std::string> Noms(const std::vector<TElementTransfert>& v) const {
    std::vector<std::string> r;
    for (const auto& e : v) r.push_back(Catalogue.Colonnes()[e.Ligne - 1].Nom);
    return r;
  }
  std::uint32_t Numero(const char* nom) { return static_cast<std::uint32_t>(Catalogue.Position(nom)) + 1; }
  std::int32_t Rang(const char* nom) { return Catalogue.Trouver(nom)->Rang; }

  TCatalogueColonnesImp Catalogue{CatalogueAbsencesCoursNonAssures};
  essai::TFauxTransfert Transfert;
  TGestionnaireCatalogueColonnes Gestionnaire{Catalogue, Transfert, nullptr};
};

TEST_F(ColonnesAbsencesCna, MovingTheTeacherColumnRenumbersTheRanksFromTheLists) {
  Gestionnaire.InitialiserControles();
  ASSERT_EQ(Transfert.Imprimees.size(), 13u);
  EXPECT_EQ(Transfert.Largeurs.second, 165);
  // To the top of the printed list.
  auto& v = Transfert.Imprimees;
  std::rotate(v.begin(), v.begin() + Catalogue.Position("ColAbsProf"), v.begin() + Catalogue.Position("ColAbsProf") + 1);
  Gestionnaire.MonterColonne(Numero("ColAbsProf"), Numero("ColAbsMois"));
  EXPECT_EQ(Rang("ColAbsProf"), 1);
  EXPECT_EQ(Rang("ColAbsMois"), 2);
  EXPECT_EQ(Catalogue.Imprimees().front()->Nom, "ColAbsProf");
  // Out of the printed list: still offered, ranked after the printed ones.
  Transfert.Passer(Numero("ColAbsProf"));
  Gestionnaire.AppliquerTransfert();
  EXPECT_EQ(Noms(Transfert.Disponibles), std::vector<std::string>{"ColAbsProf"});
  EXPECT_TRUE(Catalogue.Trouver("ColAbsProf")->Offerte());
  EXPECT_FALSE(Catalogue.Trouver("ColAbsProf")->Imprimee());
  EXPECT_EQ(Rang("ColAbsProf"), 13);
  EXPECT_EQ(Rang("ColAbsMois"), 1);
}

TEST_F(ColonnesAbsencesCna, WithdrawnColumnsAreNeverOfferedNorPrintedAndRankAfterTheOthers) {
  // The bag marks every column printed.
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  const std::uint8_t imprimee = BitColonneImprimeeImp;
  for (const char* n : {"ColAbsSite", "ColAbsMotif", "ColAbsStatut"})
    sac->AjouterEnsemble(std::string("ColonnesAbs.") + n + ".Attributs", &imprimee, 1);
  sac->Ajouter("ColonnesAbs.ColAbsJour.Rang", ValeurPropEntier(14));  // out of 1..13: default kept
  Catalogue.Lire(*sac);
  EXPECT_EQ(Rang("ColAbsJour"), 2);
  OffrirColonnesAbsencesCoursNonAssures(Catalogue, false, false);
  Gestionnaire.InitialiserControles();
  for (const std::vector<std::string>& liste : {Noms(Transfert.Imprimees), Noms(Transfert.Disponibles)})
    for (const char* n : {"ColAbsSite", "ColAbsMotif", "ColAbsStatut"})
      EXPECT_EQ(std::count(liste.begin(), liste.end(), n), 0) << n;
  const auto imprimees = ColonnesAbsencesCoursNonAssures(Catalogue, false, 277);
  EXPECT_EQ(imprimees.size(), 10u);
  for (const auto& c : imprimees) EXPECT_TRUE(c.Nom != "ColAbsMotif" && c.Nom != "ColAbsStatut") << c.Nom;
  // A change of lists ranks the columns not offered after the offered ones, by name.
  Transfert.Passer(Numero("ColAbsJour"));
  Gestionnaire.AppliquerTransfert();
  EXPECT_EQ(Rang("ColAbsJour"), 10);
  EXPECT_EQ(Rang("ColAbsMotif"), 11);
  EXPECT_EQ(Rang("ColAbsSite"), 12);
  EXPECT_EQ(Rang("ColAbsStatut"), 13);
  // Written and read back: the node of a column the bag lacks leaves it at its default rank.
  Catalogue.Ecrire(*sac);
  TPossede<TProprietes> partiel = CreerPossede<TProprietes>();
  partiel->Ajouter("ColonnesAbs.ColAbsJour.Rang", ValeurPropEntier(13));
  TCatalogueColonnesImp relu(CatalogueAbsencesCoursNonAssures);
  relu.Lire(*partiel);
  EXPECT_EQ(relu.Trouver("ColAbsJour")->Rang, 13);
  EXPECT_EQ(relu.Trouver("ColAbsMois")->Rang, 1);
  EXPECT_TRUE(relu.Trouver("ColAbsMois")->Imprimee());
  EXPECT_EQ(sac->LireCardinal("ColonnesAbs.ColAbsJour.Rang", 0), 10u);
}

TEST_F(ColonnesAbsencesCna, InBlackAndWhiteTheColourColumnIsNeitherPrintedNorCounted) {
  for (const bool nb : {false, true}) {
    const auto colonnes = ColonnesAbsencesCoursNonAssures(Catalogue, nb, 100);
    std::int32_t total = 0;
    bool couleur = false;
    for (const auto& c : colonnes) {
      total += c.Largeur;
      couleur |= c.Nom == "ColAbsCouleur";
    }
    EXPECT_EQ(couleur, !nb);
    EXPECT_NEAR(total, 1000, static_cast<std::int32_t>(colonnes.size()));
    // The teacher column's share: 30 of the weights' sum (220, less 7 without the colour).
    const auto prof = std::find_if(colonnes.begin(), colonnes.end(), [](const auto& c) { return c.Nom == "ColAbsProf"; });
    ASSERT_NE(prof, colonnes.end());
    EXPECT_EQ(prof->Largeur, 30 * 1000 / (nb ? 213 : 220));
  }
}

TEST(LignesAbsencesCna, ColumnTitlesRepeatAfterEveryKthRowButNeverAfterTheLast) {
  TFauxAffichageCoursNonAssures a;
  for (int i = 0; i < 5; ++i) a.LignesAffichage.push_back(CoursNonAssureEssai("P" + std::to_string(i), "M", "", "", 0));
  TLigneAffichageCoursNonAssure cachee = CoursNonAssureEssai("CACHE", "M", "", "", 0);
  cachee.Visible = false;
  a.LignesAffichage.push_back(cachee);
  struct TCas {
    std::int32_t K;
    std::vector<std::uint8_t> Sortes;
  };
  const std::vector<TCas> cas = {
      // Rows 3 and 6 are followed by titles; row 6 is the display's last shown row at k = 3.
      {3, {0, 1, 1, 0, 1, 1, 0, 1}},
      {2, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1}},
      {6, {0, 1, 1, 1, 1, 1}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.K);
    std::vector<std::uint8_t> sortes;
    for (const auto& l : LignesAbsencesCoursNonAssures(a, c.K, TJeuxCouleurs{})) sortes.push_back(l.Sorte);
    EXPECT_EQ(sortes, c.Sortes);
  }
  a.LignesAffichage = {cachee};
  EXPECT_TRUE(LignesAbsencesCoursNonAssures(a, 3, TJeuxCouleurs{}).empty());
}

TEST(LignesAbsencesCna, RowsTakeTheirKindsColoursGroupValuesAndPictures) {
  TJeuxCouleurs jeu;
  jeu.Claire = 0x111111;
  jeu.Moyen2 = 0x222222;
  jeu.Foncee = 0x333333;
  TFauxAffichageCoursNonAssures a;
  a.Regroupement = {"ColNomProf", "ColNomMotif"};
  TLigneAffichageCoursNonAssure g2 = GroupeCoursNonAssureEssai(TGenreLigneCoursNonAssure::Groupe2, TexteCnaMotif, "Stage", "2h00");
  g2.CouleurMotif = 0x0000FF;
  g2.Textes[TexteCnaProfesseur] = "pas imprimé";
  TLigneAffichageCoursNonAssure coEns = CoursNonAssureEssai("DURAND", "MATHS", "05/01", "Stage", 2);
  coEns.CoEnseignement = true;
  TLigneAffichageCoursNonAssure profAvecDuree = coEns, profSansDuree = coEns;
  profAvecDuree.LigneDuCours = profSansDuree.LigneDuCours = false;
  profSansDuree.DureePropre = false;
  a.LignesAffichage = {GroupeCoursNonAssureEssai(TGenreLigneCoursNonAssure::Total, TexteCnaProfesseur, "", "9h00"),
                       GroupeCoursNonAssureEssai(TGenreLigneCoursNonAssure::Groupe1, TexteCnaProfesseur, "DUPONT", "3h00"),
                       g2,
                       CoursNonAssureEssai("DUPONT", "FRANCAIS", "05/01", "Stage", 1),
                       CoursNonAssureEssai("DUPONT", "FRANCAIS", "06/01", "Annulé", 0),
                       coEns,
                       profAvecDuree,
                       profSansDuree};
  const auto l = LignesAbsencesCoursNonAssures(a, 50, jeu);
  ASSERT_EQ(l.size(), 9u);
  EXPECT_EQ(l[0].Sorte, SorteCnaTitres);
  EXPECT_EQ(l[0].Textes[TexteCnaProfesseur], TraduireOuCle("WinConstProfesseur"));
  // The total: its duration in white on the dark colour.
  EXPECT_EQ(l[1].Textes[TexteCnaDuree], "9h00");
  EXPECT_EQ(l[1].CouleurPolice, clWhite);
  EXPECT_EQ(l[1].Fond, jeu.Foncee);
  EXPECT_EQ(l[1].Style, StyleGras);
  // The groups: their value in the grouping column only.
  EXPECT_EQ(l[2].Fond, jeu.Moyen2);
  EXPECT_EQ(l[2].Textes[TexteCnaProfesseur], "DUPONT");
  EXPECT_EQ(l[3].Fond, jeu.Claire);
  EXPECT_EQ(l[3].Textes[TexteCnaMotif], "Stage");
  EXPECT_EQ(l[3].CouleurMotif, 0x0000FFu);
  EXPECT_TRUE(l[3].Textes[TexteCnaProfesseur].empty());
  EXPECT_FALSE(l[3].CarreMotif);
  // Courses: the status text of the reason's kind; none and no picture without a kind.
  EXPECT_EQ(l[4].Textes[TexteCnaStatut], TraduireOuCle("FicImpAbsencesCoursNonAssuresStAdmin"));
  EXPECT_TRUE(l[4].ImageStatut);
  EXPECT_TRUE(l[4].CarreMotif);
  EXPECT_TRUE(l[5].Textes[TexteCnaStatut].empty());
  EXPECT_FALSE(l[5].ImageStatut);
  // Co-teaching: the picture at the left of the course's own row, which shows no square; at
  // the right of a teacher's row with its own duration; an italic teacher without one.
  EXPECT_TRUE(l[6].CoEnseignement && l[6].ImageAGauche && !l[6].CarreMotif);
  EXPECT_TRUE(l[7].CoEnseignement && !l[7].ImageAGauche && l[7].CarreMotif);
  EXPECT_TRUE(!l[8].CoEnseignement && l[8].ProfesseurItalique && l[8].CarreMotif);
}

}  // namespace
}  // namespace brevanor::test
