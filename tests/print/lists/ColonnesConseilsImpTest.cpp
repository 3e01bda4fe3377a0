// The council list's own column catalogue under its manager: the first show, the saved
// settings read back within their bounds, black and white, the refusal of an empty printed
// list, Up and Down in the printed list and the sort column.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "print/lists/councils/ColonnesConseilsImp.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/resources/models/FauxColonnesImprimees.h"

namespace brevanor::test {
namespace {

class ColonnesConseils : public ::testing::Test {
 protected:
  void SetUp() override {
    Gestionnaire.Informer = [this](const std::string& titre, const std::string& texte) {
      Messages.push_back(titre + "|" + texte);
    };
  }
  std::vector<std::string> Imprimees() const {
    std::vector<std::string> v;
    for (const auto& e : Transfert.Imprimees) v.push_back(Catalogue.Colonnes()[e.Ligne - 1].Nom);
    return v;
  }
  std::int32_t Rang(const char* nom) { return Catalogue.Trouver(nom)->Rang; }
  std::uint32_t Numero(const char* nom) { return static_cast<std::uint32_t>(Catalogue.Position(nom)) + 1; }

  TCatalogueColonnesImp Catalogue{CatalogueColonnesConseils};
  essai::TFauxTransfert Transfert;
  essai::TFausseListeParametrable Liste;
  TGestionnaireCatalogueColonnes Gestionnaire{Catalogue, Transfert, &Liste};
  std::vector<std::string> Messages;
};

const std::vector<std::string> ordreDefaut = {
    ColListeConseilCouleur, ColListeConseilClasse,  ColListeConseilEtat,      ColListeConseilDate,
    ColListeConseilHeure,   ColListeConseilDuree,   ColListeConseilCloture,   ColListeConseilPresident,
    ColListeConseilSalle,   ColListeConseilProfPrincipal};

TEST_F(ColonnesConseils, AFirstShowPrintsTheTenColumnsInCatalogueOrderAtDefaultWidths) {
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  Catalogue.Lire(*sac);
  Gestionnaire.PositionTri = 1;
  Gestionnaire.InitialiserControles();
  EXPECT_EQ(Imprimees(), ordreDefaut);
  EXPECT_TRUE(Transfert.Disponibles.empty());
  EXPECT_EQ(Liste.DansZone(), ordreDefaut);
  const std::vector<std::int32_t> largeurs = {20, 100, 40, 80, 70, 70, 80, 100, 100, 100};
  for (std::size_t i = 0; i < largeurs.size(); ++i) EXPECT_EQ(Liste.ListeColonnes[i].Largeur, 2 * largeurs[i]) << i;
  EXPECT_EQ(Liste.Tri[1], ColListeConseilClasse);
  EXPECT_FALSE(Liste.Masquee);
  // The date's short caption is its long one.
  EXPECT_EQ(Transfert.Imprimees[3].TitreCourt, Transfert.Imprimees[3].TitreLong);
}

TEST_F(ColonnesConseils, SavedSettingsAreReadWithinTheirBoundsAndOnlyThePrintedBit) {
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  const std::uint8_t rienOffert = 0;  // neither printed nor offered
  sac->AjouterEnsemble("ColonnesConseil.ColListeConseilEtat.Attributs", &rienOffert, 1);
  const std::uint8_t long4[4] = {0x01, 0xFF, 0xFF, 0xFF};  // printed, stored on four bytes
  sac->AjouterEnsemble("ColonnesConseil.ColListeConseilDate.Attributs", long4, 4);
  sac->Ajouter("ColonnesConseil.ColListeConseilHeure.Attributs", ValeurPropEntier(0x100));  // low byte 0
  sac->Ajouter("ColonnesConseil.ColListeConseilClasse.Rang", ValeurPropCardinal(11));       // out of 1..10
  sac->Ajouter("ColonnesConseil.ColListeConseilSalle.Rang", ValeurPropCardinal(0));
  sac->Ajouter("ColonnesConseil.ColListeConseilDuree.Rang", ValeurPropCardinal(10));
  sac->Ajouter("ColonnesConseil.ColListeConseilDuree.Taille", ValeurPropEntier(55));
  sac->Ajouter("ColonnesConseil.ColListeConseilPresident.Taille", ValeurPropEntier(-3));
  Catalogue.Lire(*sac);
  const TColonneCatalogueImp& etat = *Catalogue.Trouver(ColListeConseilEtat);
  EXPECT_TRUE(etat.Offerte());  // bit 1 cleared does not hide it
  EXPECT_FALSE(etat.Imprimee());
  EXPECT_TRUE(Catalogue.Trouver(ColListeConseilDate)->Imprimee());
  EXPECT_FALSE(Catalogue.Trouver(ColListeConseilHeure)->Imprimee());
  EXPECT_EQ(Rang(ColListeConseilClasse), 2);
  EXPECT_EQ(Rang(ColListeConseilSalle), 9);
  EXPECT_EQ(Rang(ColListeConseilDuree), 10);
  EXPECT_EQ(Catalogue.Trouver(ColListeConseilDuree)->Poids, 55);
  EXPECT_EQ(Catalogue.Trouver(ColListeConseilPresident)->Poids, 100);
  Gestionnaire.InitialiserControles();
  ASSERT_EQ(Transfert.Disponibles.size(), 2u);
  EXPECT_EQ(Catalogue.Colonnes()[Transfert.Disponibles[0].Ligne - 1].Nom, ColListeConseilEtat);

  // Written back and read into a fresh catalogue, the settings are the same; the node is
  // emptied first.
  sac->Ajouter("ColonnesConseil.Inconnue.Rang", ValeurPropCardinal(3));
  Catalogue.Ecrire(*sac);
  EXPECT_FALSE(sac->Existe("ColonnesConseil.Inconnue"));
  TCatalogueColonnesImp relu(CatalogueColonnesConseils);
  relu.Lire(*sac);
  for (std::size_t i = 0; i < relu.Colonnes().size(); ++i) {
    EXPECT_EQ(relu.Colonnes()[i].Drapeaux, Catalogue.Colonnes()[i].Drapeaux) << i;
    EXPECT_EQ(relu.Colonnes()[i].Rang, Catalogue.Colonnes()[i].Rang) << i;
    EXPECT_EQ(relu.Colonnes()[i].Poids, Catalogue.Colonnes()[i].Poids) << i;
  }
}

TEST_F(ColonnesConseils, BlackAndWhiteWithdrawsTheColourColumnAndGivesItBackUnchanged) {
  Catalogue.Trouver(ColListeConseilCouleur)->Drapeaux = BitColonneOfferteImp;  // offered, not printed
  Gestionnaire.InitialiserControles();
  ASSERT_EQ(Transfert.Disponibles.size(), 1u);
  ColonnesConseilsNoirEtBlanc(Catalogue, true);
  Gestionnaire.InitialiserControles();
  EXPECT_TRUE(Transfert.Disponibles.empty());
  EXPECT_EQ(Imprimees().size(), 9u);
  EXPECT_FALSE(Liste.Trouver(ColListeConseilCouleur)->PeutEtreAffichee);
  EXPECT_FALSE(Liste.Trouver(ColListeConseilCouleur)->Affichee);
  ColonnesConseilsNoirEtBlanc(Catalogue, false);
  Gestionnaire.InitialiserControles();
  ASSERT_EQ(Transfert.Disponibles.size(), 1u);
  EXPECT_EQ(Transfert.Disponibles[0].Ligne, 1u);
  EXPECT_FALSE(Catalogue.Trouver(ColListeConseilCouleur)->Imprimee());
}

TEST_F(ColonnesConseils, EmptyingThePrintedListIsRefusedAndRestoresBothLists) {
  Gestionnaire.InitialiserControles();
  Transfert.Passer(Numero(ColListeConseilEtat));
  Gestionnaire.AppliquerTransfert();
  EXPECT_FALSE(Catalogue.Trouver(ColListeConseilEtat)->Imprimee());
  EXPECT_FALSE(Liste.Trouver(ColListeConseilEtat)->Affichee);
  for (const auto& e : std::vector<TElementTransfert>(Transfert.Imprimees)) Transfert.Passer(e.Ligne);
  Gestionnaire.AppliquerTransfert();
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], TraduireOuCle("WinImpContenuSelectionOperationImpossible") + "|" +
                             TraduireOuCle("WinImpContenuSelectionColonneObligatoire"));
  EXPECT_EQ(Imprimees().size(), 9u);
  ASSERT_EQ(Transfert.Disponibles.size(), 1u);
  EXPECT_EQ(Catalogue.Imprimees().size(), 9u);
  EXPECT_FALSE(Liste.Masquee);
}

// The control has moved the column already: the two columns come as they now stand, upper
// first. Ranks of the printed list stay distinct and follow it.
TEST_F(ColonnesConseils, UpAndDownKeepThePrintedRanksDistinctAndInListOrder) {
  struct TCas {
    const char* Nom;
    bool Monter;
    std::vector<std::int32_t> Rangs;  // before, in default column order
    std::vector<const char*> Liste;   // printed list after the move
  };
  const std::vector<TCas> cas = {
      // Down from a consistent list: the two ranks exchanged.
      {"down, exchange", false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       {ColListeConseilClasse, ColListeConseilCouleur}},
      // Up from a consistent list.
      {"up, exchange", true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {ColListeConseilClasse, ColListeConseilCouleur}},
      // Up past a column of the same rank: every column from it on used to take the same rank.
      {"up, equal ranks", true, {1, 2, 2, 2, 5, 6, 7, 8, 9, 10},
       {ColListeConseilCouleur, ColListeConseilEtat, ColListeConseilClasse, ColListeConseilDate,
        ColListeConseilHeure}},
      {"down, equal ranks", false, {1, 2, 2, 2, 5, 6, 7, 8, 9, 10},
       {ColListeConseilCouleur, ColListeConseilEtat, ColListeConseilClasse, ColListeConseilDate,
        ColListeConseilHeure}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Catalogue.Recreer();
    for (std::size_t i = 0; i < c.Rangs.size(); ++i) Catalogue.Colonnes()[i].Rang = c.Rangs[i];
    Gestionnaire.InitialiserControles();
    // Only the columns named print, in the list's order after the move.
    Transfert.Imprimees.clear();
    Transfert.Disponibles.clear();
    for (const char* n : c.Liste) Transfert.Imprimees.push_back({Numero(n), "", "", false});
    // The pair: the first two of a two-column list, else Etat and Classe.
    const std::size_t haute = c.Liste.size() == 2 ? 0 : 1;
    const std::uint32_t h = Numero(c.Liste[haute]), b = Numero(c.Liste[haute + 1]);
    if (c.Monter)
      Gestionnaire.MonterColonne(h, b);
    else
      Gestionnaire.DescendreColonne(h, b);
    for (std::size_t i = 0; i + 1 < c.Liste.size(); ++i)
      EXPECT_LT(Rang(c.Liste[i]), Rang(c.Liste[i + 1])) << c.Liste[i] << " before " << c.Liste[i + 1];
    EXPECT_EQ(Liste.Trouver(c.Liste[haute + 1])->Position, Rang(c.Liste[haute + 1]));
  }
}

TEST_F(ColonnesConseils, TheFirstSortGivesItsCataloguePositionAndAnUnknownColumnPositionZero) {
  std::vector<std::int32_t> tris;
  Gestionnaire.SurTri = [&](std::int32_t p) { tris.push_back(p); };
  Gestionnaire.InitialiserControles();
  Liste.Tri[1] = ColListeConseilPresident;
  Gestionnaire.LireColonnesTri(DrapeauTriNiveau2);  // another level: nothing read
  Gestionnaire.LireColonnesTri(DrapeauTriNiveau1);
  Liste.Tri[1] = "ColInconnue";
  Gestionnaire.LireColonnesTri(DrapeauTriNiveau1);
  EXPECT_EQ(tris, (std::vector<std::int32_t>{7, 0}));
}

}  // namespace
}  // namespace brevanor::test
