// The colour preferences page's model over fake work groups and a fake parameters window:
// its rows, the demonstration shown, the grey interface and the change flags it leaves on the
// window; and the demonstration list's cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "platform/Collation.h"
#include "ui/parameters/models/FenetreParametres.h"
#include "ui/parameters/models/PageCouleurs.h"

namespace brevanor {
namespace {

// Searches the predefined sets by exact name and gives the first match, or -1 when no set bears
// the name.
int pcNumero(const char* nom) {
  for (int i = 0; i < NombreJeuxCouleurs; ++i)
    if (JeuCouleursPredefini(i).Nom == nom) return i;
  return -1;
}
// Precondition: nom is the name of a predefined set, because the index found goes straight on to
// the lookup.
TJeuxCouleurs pcJeu(const char* nom) { return JeuCouleursPredefini(pcNumero(nom)); }

// Three groups, the second hidden, the third current; a set is ignored while grey, as the
// application's groups do.
class pcGroupesEssai : public IGroupesCouleurs {
 public:
  // Jeu is the set in force and Defaut the one a reset puts back. The two differ only where a test
  // has to see the reset happen.
  struct G {
    std::string Cle, Titre;
    bool Affiche, Courant;
    TJeuxCouleurs Jeu, Defaut;
  };
  // The hidden group sits in the middle on purpose: page row 1 is then group 2, so a row number
  // used as a group number would show up. Only QUOTI starts away from its default (Menthe against
  // Azur).
  std::vector<G> Groupes{{"ZOK", "Emploi du temps", true, false, pcJeu("Olive"), pcJeu("Olive")},
                         {"CACHE", "Caché", false, false, pcJeu("Iris"), pcJeu("Iris")},
                         {"QUOTI", "Quotidien", true, true, pcJeu("Menthe"), pcJeu("Azur")}};
  bool EnGris = false;
  // The same set as the fake window's at the start, so the windows row reads Olive at first
  // whichever of the two it is taken from.
  TJeuxCouleurs Skin = pcJeu("Olive");

  int NombreGroupes() const override { return static_cast<int>(Groupes.size()); }
  std::string Cle(int g) const override { return Groupes[g].Cle; }
  std::string Titre(int g) const override { return Groupes[g].Titre; }
  bool Affiche(int g) const override { return Groupes[g].Affiche; }
  bool EstCourant(int g) const override { return Groupes[g].Courant; }
  TJeuxCouleurs JeuCouleurs(int g) const override { return Groupes[g].Jeu; }
  // The set is dropped without any signal while grey, so a caller learns of it only by reading
  // JeuCouleurs again.
  void SetJeuCouleurs(int g, const TJeuxCouleurs& jeu) override {
    if (!EnGris) Groupes[g].Jeu = jeu;
  }
  // Goes through the setter, so a reset is ignored while grey as well.
  void ReinitialiserJeuCouleurs(int g) override { SetJeuCouleurs(g, Groupes[g].Defaut); }
  bool Gris() const override { return EnGris; }
  void SetGris(bool gris) override { EnGris = gris; }
  TJeuxCouleurs JeuSkin() const override { return Skin; }
};

// Plain storage for what the page writes: the pending windows set and the change flags. Nothing
// here clears Drapeaux, so a test that opens a second page resets it by hand.
class pcFenetreEssai : public IFenetreCouleurs {
 public:
  TJeuxCouleurs JeuFenetres() const override { return Jeu; }
  void SetJeuFenetres(const TJeuxCouleurs& jeu) override { Jeu = jeu; }
  std::uint8_t Modifications() const override { return Drapeaux; }
  void SetModifications(std::uint8_t m) override { Drapeaux = m; }
  TJeuxCouleurs Jeu = pcJeu("Olive");
  std::uint8_t Drapeaux = 0;
};

// The fakes belong to the fixture and outlive the pages built in the test bodies, so what a page
// left behind can be read once it is gone.
class PageCouleursEssai : public ::testing::Test {
 protected:
  std::string Nom(const TPageCouleurs& p, int ligne) const {
    // Selection is an index into the page's own sorted Jeux, not a predefined set number. A
    // negative one means no selection and gives an empty name.
    const int s = p.Lignes[ligne].Selection;
    return s >= 0 ? p.Jeux[s].Nom : std::string();
  }
  pcGroupesEssai Groupes;
  pcFenetreEssai Fenetre;
};

TEST_F(PageCouleursEssai, OneRowPerShownGroupThenTheWindowsRowAndTheFirstGroupShownAtFirst) {
  TPageCouleurs page(Groupes, &Fenetre);
  // The strict comparison below proves both the sort in the locale's order and that no two names
  // compare equal.
  ASSERT_EQ(page.Jeux.size(), 21u);
  for (std::size_t i = 1; i < page.Jeux.size(); ++i)
    EXPECT_LT(platform::ComparerTexteLocale(page.Jeux[i - 1].Nom, page.Jeux[i].Nom), 0);
  ASSERT_EQ(page.Lignes.size(), 3u);
  EXPECT_EQ(page.Lignes[0].Nom, "ZOK");
  EXPECT_EQ(page.Lignes[1].Nom, "QUOTI");
  EXPECT_EQ(page.Lignes[2].Nom, NomComboFenetres);
  EXPECT_EQ(page.Lignes[2].Titre, TraduireOuCle("FrameParametrePreferencesCouleursFenetre"));
  // Tops 4, 25, then 40 pixels below where a third row would be.
  EXPECT_EQ(page.Lignes[0].Haut, 4);
  EXPECT_EQ(page.Lignes[1].Haut, 25);
  // This comes to 86: two rows of 21 pixels under the top margin of 4, then the gap of 40.
  EXPECT_EQ(page.Lignes[2].Haut, 4 + 2 * 21 + 40);
  EXPECT_EQ(Nom(page, 0), pcJeu("Olive").Nom);
  EXPECT_EQ(Nom(page, 1), pcJeu("Menthe").Nom);
  EXPECT_EQ(Nom(page, 2), Groupes.Skin.Nom);

  // A new user: the first row checked and its set shown.
  page.Affichage();
  // The row checked is the first one shown, although the current group is QUOTI on row 1.
  EXPECT_EQ(page.LigneCochee, 0);
  ASSERT_TRUE(page.Demo.has_value());
  EXPECT_EQ(page.Demo->Nom, pcJeu("Olive").Nom);
  EXPECT_EQ(page.TexteNomCouleur,
            TraduireOuCle("FrameParametrePreferencesCouleursNomCouleur") + " " + pcJeu("Olive").Nom);
  page.CliquerRadio(1);
  EXPECT_EQ(page.LigneCochee, 1);
  EXPECT_EQ(page.Demo->Nom, pcJeu("Menthe").Nom);
}

TEST_F(PageCouleursEssai, AnotherSetForTheCurrentGroupAddsFlagOneTheSameSetBackAddsNone) {
  {
    TPageCouleurs page(Groupes, &Fenetre);
    page.Affichage();
    // Choisir takes a row and an index into the page's sets, hence IndiceJeu to turn the name into
    // that index.
    page.Choisir(1, page.IndiceJeu(pcJeu("Fraise").Nom));
    EXPECT_EQ(Groupes.Groupes[2].Jeu.Nom, pcJeu("Fraise").Nom);
    EXPECT_EQ(page.Demo->Nom, pcJeu("Fraise").Nom);
    // The group already has its new set but the flag waits for Destruction, which compares with
    // the set found at opening.
    EXPECT_EQ(Fenetre.Drapeaux, 0);
    page.Destruction();
  }
  EXPECT_EQ(Fenetre.Drapeaux, ModificationCouleursGroupes);
  // Cleared by hand, otherwise the flag left by the first page would hide what the second one
  // does.
  Fenetre.Drapeaux = 0;
  {
    TPageCouleurs page(Groupes, &Fenetre);
    // This page opens on Fraise, left by the first one. Going to Menthe and back to Fraise ends
    // where it began, so no flag is due.
    page.Choisir(1, page.IndiceJeu(pcJeu("Menthe").Nom));
    page.Choisir(1, page.IndiceJeu(pcJeu("Fraise").Nom));
    // Another group's change alone adds nothing either.
    page.Choisir(0, page.IndiceJeu(pcJeu("Azur").Nom));
    page.Destruction();
  }
  EXPECT_EQ(Fenetre.Drapeaux, 0);
}

TEST_F(PageCouleursEssai, TheWindowsComboChangesThePendingSetOnlyForAnotherName) {
  TPageCouleurs page(Groupes, &Fenetre);
  // Olive is already the pending set, so choosing it again must not mark the windows as changed.
  page.Choisir(2, page.IndiceJeu(pcJeu("Olive").Nom));
  EXPECT_EQ(Fenetre.Drapeaux, 0);
  page.Choisir(2, page.IndiceJeu(pcJeu("Caramel").Nom));
  EXPECT_EQ(Fenetre.Jeu.Nom, pcJeu("Caramel").Nom);
  // Unlike the groups' flag, this one is set at once by the choice, with no wait for Destruction.
  EXPECT_EQ(Fenetre.Drapeaux, ModificationCouleursFenetres);
  EXPECT_EQ(page.Demo->Nom, pcJeu("Caramel").Nom);
  // Without the parameters window the choice only shows.
  TPageCouleurs seule(Groupes, nullptr);
  seule.Choisir(2, seule.IndiceJeu(pcJeu("Bleuet").Nom));
  // Destruction has to work without a window too, and the set pending in the fixture's window
  // stays Caramel.
  seule.Destruction();
  EXPECT_EQ(Fenetre.Jeu.Nom, pcJeu("Caramel").Nom);
  EXPECT_EQ(seule.Demo->Nom, pcJeu("Bleuet").Nom);
}

TEST_F(PageCouleursEssai, GoingGreySwitchesTheWindowsToArdoiseUnlessTheyAreAlreadyOnIt) {
  struct Cas {
    const char* Fenetres;
    std::uint8_t Drapeaux;
  };
  // Windows on Olive must move to Ardoise and get the flag; windows already on Ardoise must get
  // none.
  for (const Cas& c : {Cas{"Olive", ModificationCouleursFenetres}, Cas{"Ardoise", 0}}) {
    // Fresh fakes for each case, so that the sets and flags of one do not reach the next.
    pcGroupesEssai groupes;
    pcFenetreEssai fenetre;
    fenetre.Jeu = pcJeu(c.Fenetres);
    TPageCouleurs page(groupes, &fenetre);
    page.Affichage();
    page.CocherGris(true);
    EXPECT_TRUE(groupes.EnGris);
    EXPECT_FALSE(page.LignesActives());
    // Two different sets serve the grey state: the demonstration shows Souris while the windows
    // take Ardoise.
    EXPECT_EQ(page.Demo->Nom, pcJeu("Souris").Nom);
    EXPECT_EQ(fenetre.Jeu.Nom, pcJeu("Ardoise").Nom);
    EXPECT_EQ(fenetre.Drapeaux, c.Drapeaux) << c.Fenetres;
    if (c.Drapeaux != 0) {
      EXPECT_EQ(Nom(page, 2), pcJeu("Ardoise").Nom);
    }
    // A set chosen while grey leaves the group as it was.
    page.Choisir(0, page.IndiceJeu(pcJeu("Fraise").Nom));
    EXPECT_EQ(groupes.Groupes[0].Jeu.Nom, pcJeu("Olive").Nom);
    // Unchecked: the checked row's set is shown again; the grey back as it was opened adds
    // no flag 1.
    page.CocherGris(false);
    EXPECT_TRUE(page.LignesActives());
    // The row kept Fraise as its selection although the group refused it, so the demonstration
    // shows Fraise while the group still holds Olive.
    EXPECT_EQ(page.Demo->Nom, pcJeu("Fraise").Nom);
    page.Destruction();
    EXPECT_EQ(fenetre.Drapeaux, c.Drapeaux) << c.Fenetres;
  }
  // Closed grey: the groups are repainted.
  TPageCouleurs page(Groupes, &Fenetre);
  // The window starts on Olive here, so one click leads to both flags: the windows' for the move
  // to Ardoise and the groups' for a grey state that differs from the one at opening.
  page.CocherGris(true);
  page.Destruction();
  EXPECT_EQ(Fenetre.Drapeaux, ModificationCouleursGroupes | ModificationCouleursFenetres);
}

TEST_F(PageCouleursEssai, AGreyInterfaceIsShownGreyAndTheDefaultsResetEveryGroup) {
  // Set before the page is built: grey is then the opening state, and closing without a change
  // leaves no flag.
  Groupes.EnGris = true;
  Fenetre.Jeu = pcJeu("Ardoise");
  {
    TPageCouleurs page(Groupes, &Fenetre);
    page.Affichage();
    EXPECT_TRUE(page.Gris);
    EXPECT_EQ(page.Demo->Nom, pcJeu("Souris").Nom);
    page.Destruction();
  }
  EXPECT_EQ(Fenetre.Drapeaux, 0);

  Groupes.EnGris = false;
  TPageCouleurs page(Groupes, &Fenetre);
  page.Affichage();
  page.CliquerRadio(1);
  // Grey has to be off by now, since the fake groups ignore a reset while grey. Row 1 goes from
  // Menthe to its default Azur, and its selection and the demonstration follow.
  page.CouleursParDefaut();
  EXPECT_EQ(Groupes.Groupes[2].Jeu.Nom, pcJeu("Azur").Nom);
  EXPECT_EQ(Nom(page, 1), pcJeu("Azur").Nom);
  EXPECT_EQ(page.Demo->Nom, pcJeu("Azur").Nom);
  // The hidden group keeps its set.
  EXPECT_EQ(Groupes.Groupes[1].Jeu.Nom, pcJeu("Iris").Nom);
}

TEST(CellulesDemoCouleurs, TheHighlightedCellsTakeTheSetsColours) {
  using F = TFondDemoCouleurs;
  // A null Texte means the text is not compared in the loop; that one cell holds a translated
  // caption, checked after it. In these cases bold goes with colours 4, 5 and 6, and white text
  // with 5 and 6 only.
  struct Cas {
    int Colonne, Ligne;
    const char* Texte;
    F Fond;
    bool Gras, Blanc;
  };
  for (const Cas& c : {Cas{0, 1, nullptr, F::Couleur5, true, true}, Cas{3, 1, "50h00", F::Couleur5, true, true},
                       Cas{0, 2, "", F::Liste, false, false}, Cas{3, 2, "30h00", F::Couleur4, true, false},
                       Cas{2, 3, "31", F::Couleur4, true, false}, Cas{2, 6, "34", F::Couleur4, true, false},
                       Cas{2, 10, "41", F::Couleur4, true, false}, Cas{3, 10, "4h00", F::Couleur4, true, false},
                       Cas{3, 5, "5h00", F::Couleur4, true, false}, Cas{3, 7, "1h00", F::Blanc, false, false},
                       Cas{3, 9, "2h00", F::Blanc, false, false}, Cas{1, 8, "", F::Liste, false, false},
                       Cas{3, 11, "100h00", F::Couleur6, true, true}}) {
    const TCelluleDemoCouleurs cellule = CelluleDemoCouleurs(c.Colonne, c.Ligne);
    if (c.Texte != nullptr) {
      EXPECT_EQ(cellule.Texte, c.Texte) << c.Colonne << "," << c.Ligne;
    }
    EXPECT_EQ(cellule.Fond, c.Fond) << c.Colonne << "," << c.Ligne;
    EXPECT_EQ(cellule.Gras, c.Gras) << c.Colonne << "," << c.Ligne;
    EXPECT_EQ(cellule.TexteBlanc, c.Blanc) << c.Colonne << "," << c.Ligne;
    // Only the last column, the one with the hours, is aligned to the right.
    EXPECT_EQ(cellule.Droite, c.Colonne == 3);
  }
  EXPECT_EQ(CelluleDemoCouleurs(0, 1).Texte, TraduireOuCle("FrameDemoCouleurNomMatiere"));
  // The total spreads over columns 0 to 2.
  for (int colonne = 0; colonne < 3; ++colonne) {
    EXPECT_EQ(CelluleDemoCouleurs(colonne, 11).Texte, TraduireOuCle("FrameDemoCouleurLigneTotal"));
    // All three columns give the same text and a span of 3, so the cell is the same whichever of
    // them is asked for.
    EXPECT_EQ(CelluleDemoCouleurs(colonne, 11).Etendue, 3);
  }
  const TJeuxCouleurs fraise = pcJeu("Fraise");
  EXPECT_EQ(CouleurFondDemo(F::Couleur4, fraise, 1), fraise.Moyen2);
  EXPECT_EQ(CouleurFondDemo(F::Couleur5, fraise, 1), fraise.Foncee);
  EXPECT_EQ(CouleurFondDemo(F::Couleur6, fraise, 1), fraise.Sombre);
  // The last argument is the list's own background. It comes back untouched for Liste, while the
  // three calls above take their colour from the set and ignore it.
  EXPECT_EQ(CouleurFondDemo(F::Liste, fraise, 1), 1u);
}

}  // namespace
}  // namespace brevanor
