// The column organiser driven by the list logic's column manager through their join: the
// manager fills the organiser from the catalogue, and what the user does in the organiser
// (moves, widths, sorts) or in the panel's transfer list reaches the catalogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/framework/LiaisonColonnesImprimees.h"
#include "ui/resources/models/FauxColonnesImprimees.h"

namespace brevanor::test {

namespace {

constexpr std::uint8_t modeImp = 4;
constexpr std::uint8_t peut = BitColonnePeutEtreAffichee, vue = BitColonnePeutEtreAffichee | BitColonneAffichee;

// The teacher print: civility, name and first name printed (stored widths 20, 60, 50 screen
// pixels), the AHE offered; an organiser of 400 ruler pixels for 190 mm.
class LiaisonColonnesImprimees : public ::testing::Test {
 protected:
  void SetUp() override {
    s.Tables[ListeImpProfesseurs] = {"ColProfCiv", "ColProfNom", "ColProfPrenom", "ColProfAHE"};
    prenom = s.Ajouter(modeImp, ListeImpProfesseurs, "ColProfPrenom", vue, 30, 50);
    civ = s.Ajouter(modeImp, ListeImpProfesseurs, "ColProfCiv", vue, 10, 20);
    nom = s.Ajouter(modeImp, ListeImpProfesseurs, "ColProfNom", vue, 20, 60);
    ahe = s.Ajouter(modeImp, ListeImpProfesseurs, "ColProfAHE", peut, 40);
    s.Tris[{ListeImpProfesseurs, 1}] = 1;
    o.Disposer(510);
    o.SetLargeurImprimee(190.0);
    o.Gestionnaire = &joint;
    g.Initialiser(&peintre);
  }
  std::vector<std::string> Affichees() {
    std::vector<std::string> r;
    for (std::int32_t p = 1; p <= o.NombreColonnesAffichees(); ++p) r.push_back(o.NomColonneAffichee(p));
    return r;
  }
  std::vector<std::uint32_t> LignesImprimees() { return essai::TFauxTransfert::Lignes(t.Imprimees); }

  essai::TFauxServicesColonnes s;
  essai::TFauxTransfert t;
  TOrganisateurColonnes o;
  TListeParametrableOrganisateur liste{o};
  TGestionnaireColonnes g{s, t, ListeImpProfesseurs, modeImp, &liste};
  TGestionnaireColonnesImp joint{g};
  IPeintreEnteteImpression peintre;
  std::uint32_t prenom = 0, civ = 0, nom = 0, ahe = 0;
};

}  // namespace

TEST_F(LiaisonColonnesImprimees, TheManagerFillsTheOrganiserFromTheCatalogue) {
  EXPECT_EQ(Affichees(), (std::vector<std::string>{"ColProfCiv", "ColProfNom", "ColProfPrenom"}));
  ASSERT_EQ(o.Colonnes().size(), 4u);  // the offered AHE is a column, not shown
  EXPECT_FALSE(o.EstImprimee("ColProfAHE"));
  // Stored widths are screen pixels at true size: 60 px is 60 / 96 inch on the 190 mm ruler.
  EXPECT_EQ(o.LargeurColonneAffichee(2), o.LargeurDepuisStockee(60));
  EXPECT_NEAR(o.PixelsEnMillimetres(o.LargeurColonneAffichee(2)), 60 * 25.4 / 96, 0.5);
  EXPECT_EQ(o.ColonneTri(1), "ColProfCiv");
}

TEST_F(LiaisonColonnesImprimees, AColumnMovedInTheOrganiserReachesTheCatalogueAndTheTransferList) {
  o.DeplacerColonne(1, 3);  // civility after the first name
  EXPECT_EQ(Affichees(), (std::vector<std::string>{"ColProfNom", "ColProfPrenom", "ColProfCiv"}));
  EXPECT_EQ(s.Ordre(nom), 10);
  EXPECT_EQ(s.Ordre(prenom), 20);
  EXPECT_EQ(s.Ordre(civ), 30);
  EXPECT_EQ(LignesImprimees(), (std::vector<std::uint32_t>{nom, prenom, civ}));
}

TEST_F(LiaisonColonnesImprimees, AWidthTypedInTheOrganiserIsStoredAndComesBack) {
  ASSERT_TRUE(o.SaisirLargeurColonne(1, "30").Acceptee);
  const std::int32_t stockee = s.CatalogueMemoire.Lire(civ).Largeurs[0];
  EXPECT_NEAR(stockee, 30 / 25.4 * 96, 3);
  // The catalogue read again gives the organiser the same width.
  const std::int32_t largeur = o.LargeurColonneAffichee(1);
  g.Initialiser(&peintre);
  EXPECT_NEAR(o.LargeurColonneAffichee(1), largeur, 1);
  EXPECT_EQ(o.TexteLargeurColonne(1), "30");
}

TEST_F(LiaisonColonnesImprimees, ASortAtALevelReadsThatLevelOnly) {
  o.SelectionnerTri(1, "ColProfPrenom");
  o.TrierColonnes(1);
  EXPECT_EQ(s.Tris[(std::pair<std::uint8_t, std::int32_t>{ListeImpProfesseurs, 1})], 3);
  ASSERT_EQ(s.Marques.size(), 1u);
  EXPECT_EQ(s.Marques[0].second, DrapeauTriNiveau1);
  o.TrierColonnes(3);
  EXPECT_EQ(s.Marques.size(), 1u);
}

TEST_F(LiaisonColonnesImprimees, ThePanelsTransferEventsReachTheManager) {
  EXPECT_FALSE(joint.AutoriserPassage(nom));  // a column the print never lets go of
  EXPECT_TRUE(joint.AutoriserPassage(civ));
  EXPECT_TRUE(joint.AutoriserBoutonBas());
  // The transfer list moved the AHE in and the civility out.
  t.Passer(ahe);
  t.Passer(civ);
  joint.ListeModifiee();
  EXPECT_EQ(s.OptionsLigne(civ), peut);
  EXPECT_EQ(s.OptionsLigne(ahe), vue);
  EXPECT_FALSE(o.EstImprimee("ColProfCiv"));
  EXPECT_TRUE(o.EstImprimee("ColProfAHE"));
  // Down: the transfer list has put the name below the first name.
  ASSERT_EQ(LignesImprimees(), (std::vector<std::uint32_t>{nom, prenom, ahe}));
  std::swap(t.Imprimees[0], t.Imprimees[1]);
  joint.ClicBoutonBas(prenom, nom);
  EXPECT_LT(s.Ordre(prenom), s.Ordre(nom));
}

}  // namespace brevanor::test
