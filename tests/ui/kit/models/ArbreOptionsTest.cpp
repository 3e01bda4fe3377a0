/*
 * Checks a reorderable list of keys, the option tree whose items can follow it, and the free
 * functions that work out row zones, picture names and panel rectangles. Two helpers turn a vector
 * into an order object and back, so expectations compare whole lists. Nodes come from Ajouter and
 * are then driven by pointer (Basculer, Monter, Deposer) or by identifier (SetCoche, SetActif).
 * Results are read from the nodes' Donnees or from the order of Identifiants. Steps inside a tree
 * test build on the state left by earlier steps, so their order matters.
 */
#include <gtest/gtest.h>

#include "containers/Liste.h"
#include "ui/kit/models/ArbreOptions.h"

namespace brevanor {
namespace {

// The object is sized from the vector first, because SetOrdre raises EErreurEtendue for an index
// outside the slots.
TOrdresNodeTreeControl arbreOrdresDe(const std::vector<int>& cles) {
  TOrdresNodeTreeControl o(static_cast<int>(cles.size()));
  for (int i = 0; i < o.Nombre(); ++i) o.SetOrdre(i, cles[static_cast<std::size_t>(i)]);
  return o;
}

std::vector<int> arbreOrdresEn(const TOrdresNodeTreeControl& o) {
  std::vector<int> v;
  o.GetOrdres(v);
  return v;
}

// In {5, 9, before}, key 5 leaves slot 0 and lands in front of 9, so 5 7 9 11 becomes 7 5 9 11.
// Keys are given by value, not by slot index.
TEST(OrdresArbreOptions, DeplacerMovesAKeyBeforeOrAfterAnother) {
  struct Cas {
    int A, B;
    bool Avant, Bouge;
    std::vector<int> Apres;
  };
  const Cas cas[] = {
      {5, 9, true, true, {7, 5, 9, 11}},    // forwards, before
      {11, 7, false, true, {5, 7, 11, 9}},  // backwards, after
      {5, 11, false, true, {7, 9, 11, 5}},  // to the end
      {11, 5, true, true, {11, 5, 7, 9}},   // to the start
      {5, 7, true, false, {5, 7, 9, 11}},   // already just before
      {9, 7, false, false, {5, 7, 9, 11}},  // already just after
      {7, 7, true, false, {5, 7, 9, 11}},   // the same key
      {4, 7, true, false, {5, 7, 9, 11}},   // an absent key
      {7, -1, true, false, {5, 7, 9, 11}},  // an empty slot is no key
  };
  for (const Cas& c : cas) {
    // Deplacer changes the list in place, so each case needs its own fresh one.
    TOrdresNodeTreeControl o = arbreOrdresDe({5, 7, 9, 11});
    EXPECT_EQ(o.Deplacer(c.A, c.B, c.Avant), c.Bouge) << c.A << " " << c.B;
    // Compared for refused moves too: an answer of false must leave the list as it was.
    EXPECT_EQ(arbreOrdresEn(o), c.Apres) << c.A << " " << c.B;
  }
}

TEST(OrdresArbreOptions, EntriesCopyResetAndRangeErrors) {
  TOrdresNodeTreeControl o(3);
  // A new object holds -1 in its slots, the mark of an empty one.
  EXPECT_EQ(arbreOrdresEn(o), (std::vector<int>{-1, -1, -1}));
  o.SetOrdre(1, 4);
  EXPECT_EQ(o.IndiceDe(4), 1);
  // -1 is not searched for as a key: slots 0 and 2 hold it here, yet the answer is the "not found"
  // -1 rather than 0.
  EXPECT_EQ(o.IndiceDe(-1), -1);
  // With three slots the valid indices are 0 to 2, so 3 is the first one refused at the upper end
  // and -1 at the lower.
  EXPECT_THROW(o.SetOrdre(3, 1), EErreurEtendue);
  EXPECT_THROW((void)o.GetOrdre(-1), EErreurEtendue);
  // The copy starts with one slot on purpose: Copier must take over the size as well as the
  // entries.
  TOrdresNodeTreeControl copie(1);
  copie.Copier(o);
  EXPECT_EQ(arbreOrdresEn(copie), (std::vector<int>{-1, 4, -1}));
  o.Reinitialiser();
  EXPECT_EQ(o.IndiceDe(4), -1);
  // Read after the source was reset, which shows that the copy has entries of its own.
  EXPECT_EQ(copie.GetOrdre(1), 4);
}

// A parent box with three at-least-one children, a radio pair under a heading, each radio with
// a child box.
class ArbreOptionsModele : public ::testing::Test {
 protected:
  // Two roots result: box 1 with children 10, 11 and 12, of which only 11 starts checked, and a
  // heading with radios 20 (checked) and 21. Boxes 30 and 31 hang under the radios, so their
  // enabled state depends on which radio is chosen.
  void SetUp() override {
    Parent = Arbre.Ajouter(nullptr, gnCase, true, -1, nullptr, 1, "Parent", true);
    for (int i = 0; i < 3; ++i) Un[i] = Arbre.Ajouter(Parent, gnAuMoinsUne, true, -1, nullptr, 10 + i, "Un", i == 1);
    Titre = Arbre.Ajouter(nullptr, gnTitre, true, -1, nullptr, -1, "Titre", false);
    RadioA = Arbre.Ajouter(Titre, gnRadio, true, -1, nullptr, 20, "A", true);
    RadioB = Arbre.Ajouter(Titre, gnRadio, true, -1, nullptr, 21, "B", false);
    SousA = Arbre.Ajouter(RadioA, gnCase, true, -1, nullptr, 30, "Sous A", false);
    SousB = Arbre.Ajouter(RadioB, gnCase, true, -1, nullptr, 31, "Sous B", false);
  }
  // GoogleTest builds a new fixture object for each test, so toggles made in one test do not reach
  // the next.
  TArbreOptions Arbre;
  TNoeudOptions *Parent = nullptr, *Un[3] = {}, *Titre = nullptr, *RadioA = nullptr, *RadioB = nullptr,
                *SousA = nullptr, *SousB = nullptr;
};

TEST_F(ArbreOptionsModele, AtLeastOneNeverLetsTheLastCheckedGo) {
  // Only the second checked: unchecking it checks the first.
  EXPECT_TRUE(Arbre.Basculer(Un[1]));
  // The three boxes go from off, on, off to on, off, off: the rule hands the check to a sibling
  // instead of refusing the click.
  EXPECT_FALSE(Un[1]->Donnees.Coche);
  EXPECT_TRUE(Un[0]->Donnees.Coche);
  EXPECT_FALSE(Un[2]->Donnees.Coche);
  // Another sibling checked: unchecking just unchecks.
  EXPECT_TRUE(Arbre.Basculer(Un[2]));
  EXPECT_TRUE(Arbre.Basculer(Un[0]));
  EXPECT_FALSE(Un[0]->Donnees.Coche);
  // Checking the third gave on, off, on, so the first could then be cleared with no replacement
  // needed, leaving off, off, on.
  EXPECT_TRUE(Un[2]->Donnees.Coche);
  // Through SetCoche the rule holds too; the first other sibling of the first is the second.
  EXPECT_TRUE(Arbre.SetCoche(12, false));
  // Box 12 was the last one checked; clearing it by identifier moves the check to 10, its first
  // sibling.
  EXPECT_TRUE(Arbre.EstCoche(10));
  // A single child stays checked.
  TNoeudOptions* seul = Arbre.Ajouter(SousA, gnAuMoinsUne, true, -1, nullptr, 40, "Seul", true);
  EXPECT_FALSE(Arbre.SetCoche(99, false));
  // True here says that identifier 40 was found, not that the state changed: the box has no
  // sibling to take the check over and stays checked. Identifier 99 above is unknown and gives
  // false.
  EXPECT_TRUE(Arbre.SetCoche(40, false));
  EXPECT_TRUE(seul->Donnees.Coche);
}

TEST_F(ArbreOptionsModele, RadiosExcludeTheirSiblingsAndChildrenFollowTheirParent) {
  EXPECT_TRUE(Titre->Donnees.Actif);
  EXPECT_TRUE(RadioB->Donnees.Actif);  // a heading's children are enabled
  EXPECT_TRUE(SousA->Donnees.Actif);
  EXPECT_FALSE(SousB->Donnees.Actif);
  EXPECT_EQ(SousB->CouleurTexte(), CouleurTexteInactifNoeud);
  EXPECT_FALSE(Arbre.Basculer(SousB));  // disabled: no toggle
  EXPECT_FALSE(SousB->Donnees.Coche);
  EXPECT_FALSE(Arbre.Basculer(RadioA));  // already checked
  // Choosing B unchecks A, and the enabled state then follows the parents: the box under A is
  // disabled and the one under B enabled.
  EXPECT_TRUE(Arbre.Basculer(RadioB));
  EXPECT_FALSE(RadioA->Donnees.Coche);
  EXPECT_FALSE(SousA->Donnees.Actif);
  EXPECT_TRUE(SousB->Donnees.Actif);
  EXPECT_EQ(SousB->CouleurTexte(), 0x000000u);
  // A heading has no check to toggle, so the call answers false.
  EXPECT_FALSE(Arbre.Basculer(Titre));
  // A radio set false changes nothing; set true it becomes the checked one.
  EXPECT_TRUE(Arbre.SetCoche(21, false));
  EXPECT_TRUE(Arbre.EstCoche(21));
  EXPECT_TRUE(Arbre.SetCoche(20, true));
  EXPECT_FALSE(Arbre.EstCoche(21));
  // Box 30 is enabled again because its parent, radio 20, has just become the checked one.
  EXPECT_TRUE(Arbre.EstActif(30));
  // Unchecking the parent box disables the at-least-one children, recursively.
  EXPECT_TRUE(Arbre.Basculer(Parent));
  for (TNoeudOptions* u : Un) EXPECT_FALSE(u->Donnees.Actif);
  EXPECT_FALSE(Arbre.Basculer(Un[0]));
  EXPECT_TRUE(Arbre.Basculer(Parent));
  EXPECT_TRUE(Un[0]->Donnees.Actif);
}

// SetActif answers true as soon as the identifier is known, even when the node's kind or its
// parent refuses the value. EstActif therefore has to be read after each call to see the effect.
TEST_F(ArbreOptionsModele, SetActifByKindAndTheIdentifiers) {
  EXPECT_TRUE(Arbre.SetActif(30, false));  // a box takes the value
  EXPECT_FALSE(Arbre.EstActif(30));
  EXPECT_TRUE(Arbre.SetActif(10, false));  // parent enabled and checked: taken
  EXPECT_FALSE(Arbre.EstActif(10));
  EXPECT_TRUE(Arbre.SetCoche(1, false));  // recomputed from the parent
  EXPECT_TRUE(Arbre.SetActif(11, true));  // parent unchecked: refused
  EXPECT_FALSE(Arbre.EstActif(11));
  EXPECT_TRUE(Arbre.SetActif(20, false));  // a radio: no change
  EXPECT_TRUE(Arbre.EstActif(20));
  // An unknown identifier reads as false, the same answer as a disabled or unchecked node.
  EXPECT_FALSE(Arbre.EstActif(77));
  EXPECT_FALSE(Arbre.EstCoche(77));
  // Parents come before their children and siblings keep the order they were added in. The
  // heading's -1 is left out, while the children of the unchecked box 1 are still listed.
  EXPECT_EQ(Arbre.Identifiants(), (std::vector<int>{1, 10, 11, 12, 20, 30, 21, 31}));
  Arbre.Vider();
  EXPECT_TRUE(Arbre.EstVide());
  EXPECT_TRUE(Arbre.Identifiants().empty());
}

// Roots 1, 2 and 3 are added in that order but listed by the position of their keys in 3 1 2.
// Child 9 has no order of its own and travels with its parent 1.
TEST(ArbreOptionsOrdre, ItemsAreSortedByTheirOrderAndMoved) {
  // The nodes are given this object's address, and moves made through the tree rewrite it.
  // Declared before the tree, it is destroyed after it.
  TOrdresNodeTreeControl ordres = arbreOrdresDe({3, 1, 2});
  TArbreOptions arbre;
  TNoeudOptions* n[4];
  for (int i = 0; i < 3; ++i) n[i] = arbre.Ajouter(nullptr, gnCase, true, i + 1, &ordres, i + 1, "N", false);
  n[3] = arbre.Ajouter(n[0], gnCase, true, -1, nullptr, 9, "Fils", false);
  EXPECT_EQ(arbre.Identifiants(), (std::vector<int>{3, 1, 9, 2}));
  // The arrows' state and moves.
  EXPECT_FALSE(EtatFlechesArbre(arbre, n[1], false).Haut);
  EXPECT_FALSE(EtatFlechesArbre(arbre, n[2], true).Haut);
  EXPECT_TRUE(EtatFlechesArbre(arbre, n[2], true).Bas);
  EXPECT_TRUE(EtatFlechesArbre(arbre, n[1], true).Haut);
  EXPECT_FALSE(EtatFlechesArbre(arbre, n[3], true).Bas);  // no key
  // Item 3 passes below item 1, so the keys go from 3 1 2 to 1 3 2.
  EXPECT_TRUE(arbre.Descendre(n[2]));
  EXPECT_EQ(arbreOrdresEn(ordres), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(arbre.Identifiants(), (std::vector<int>{1, 9, 3, 2}));
  // Item 1 is already first, so there is nothing above it to swap with.
  EXPECT_FALSE(arbre.Monter(n[0]));
  EXPECT_TRUE(arbre.Monter(n[1]));
  EXPECT_EQ(arbre.Identifiants(), (std::vector<int>{1, 9, 2, 3}));
  // Drops: onto its own child refused (the target climbs to the item itself), else moved.
  EXPECT_EQ(CibleGlisser(n[0], n[3]), n[0]);
  EXPECT_FALSE(CibleAcceptee(n[0], CibleGlisser(n[0], n[3])));
  // n[1] is a root, so climbing from it finds no node at the level of child 9.
  EXPECT_EQ(CibleGlisser(n[3], n[1]), nullptr);
  EXPECT_TRUE(CibleAcceptee(n[2], n[0]));
  // Dropping 3 before 1 turns 1 2 3 back into 3 1 2; the same drop repeated below changes nothing
  // and answers false.
  EXPECT_TRUE(arbre.Deposer(n[2], n[0], true));
  EXPECT_EQ(arbre.Identifiants(), (std::vector<int>{3, 1, 9, 2}));
  EXPECT_FALSE(arbre.Deposer(n[2], n[0], true));  // already there
  // A second order object: both items are roots, but their keys belong to different lists, so
  // neither can be placed relative to the other.
  TOrdresNodeTreeControl autres = arbreOrdresDe({7});
  TNoeudOptions* etranger = arbre.Ajouter(nullptr, gnCase, true, 7, &autres, 7, "E", false);
  EXPECT_FALSE(CibleAcceptee(n[0], etranger));
  EXPECT_FALSE(EtatFlechesArbre(arbre, etranger, true).Haut);
}

TEST(ArbreOptionsLignes, HitZonesOfARow) {
  struct Cas {
    int X, Niveau;
    bool Images, Fils, Titre, Reordonner;
    TZoneNoeud Zone;
  };
  using Z = TZoneNoeud;
  // With a step of 16, level 2 starts at x = 16. The expand picture adds 9 pixels, which moves the
  // start of the check zone to 25. A level 1 row has no indentation, so x = 3 already falls on the
  // expand picture.
  const Cas cas[] = {
      {15, 2, false, false, false, false, Z::Indentation},  // (2 - 1) x 16
      {16, 2, false, false, false, false, Z::Coche},
      {200, 2, false, false, false, false, Z::Coche},       // the text toggles without reordering
      {37, 2, false, false, false, true, Z::Glisser},       // past 16 + 20
      {36, 2, false, false, false, true, Z::Coche},
      {24, 2, true, false, false, false, Z::Indentation},   // no children: the next 9 pixels too
      {25, 2, true, false, false, false, Z::Coche},
      {24, 2, true, true, false, false, Z::Deploiement},
      {25, 2, true, true, false, false, Z::Coche},
      {35, 2, true, true, true, false, Z::Deploiement},     // a heading's picture expands too
      {36, 2, true, true, true, true, Z::Coche},
      {3, 1, true, true, false, true, Z::Deploiement},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(ZoneNoeudEnX(c.X, c.Niveau, 16, c.Images, c.Fils, c.Titre, c.Reordonner), c.Zone) << c.X;
  // Without the expand picture XEtat is -1 and the node's picture takes x = 16. With it, that
  // picture moves to 16 + 9 = 25 and the text starts 14 further on, at 39.
  const TDispositionLigneNoeud sans = DisposerLigneNoeud(2, 16, false), avec = DisposerLigneNoeud(2, 16, true);
  EXPECT_EQ(sans.XEtat, -1);
  EXPECT_EQ(sans.XImage, 16);
  EXPECT_EQ(avec.XEtat, 16);
  EXPECT_EQ(avec.XImage, 25);
  EXPECT_EQ(avec.XTexte, 39);
}

TEST(ArbreOptionsLignes, PicturesByKindAndState) {
  TArbreOptions arbre;
  TNoeudOptions* boite = arbre.Ajouter(nullptr, gnAuMoinsUne, true, -1, nullptr, 1, "B", true);
  TNoeudOptions* radio = arbre.Ajouter(boite, gnRadio, true, -1, nullptr, 2, "R", false);
  TNoeudOptions* titre = arbre.Ajouter(nullptr, gnTitre, true, -1, nullptr, -1, "T", false);
  EXPECT_EQ(NomImageNoeud(*boite, false), "BoiteCocheeActive");
  EXPECT_EQ(NomImageNoeud(*boite, true), "BoiteCocheeEnfoncee");
  EXPECT_EQ(NomImageNoeud(*radio, true), "BoutonRadioNonCocheEnfonce");
  EXPECT_EQ(NomImageNoeud(*titre, false), "DeploiementIcone");
  // The box is already checked, so this only has to find the identifier; a failure stops the test
  // here.
  ASSERT_TRUE(arbre.SetCoche(1, true));
  (void)arbre.Basculer(radio);
  EXPECT_EQ(NomImageNoeud(*radio, false), "BoutonRadioCocheActif");
  // Written straight into the node, without going through the tree. The disabled picture then wins
  // even though the second argument is true.
  radio->Donnees.Actif = false;
  EXPECT_EQ(NomImageNoeud(*radio, true), "BoutonRadioCocheInactif");
  // The radio has no children, so its expand picture is the empty one whatever the second
  // argument.
  EXPECT_EQ(NomImageDeploiement(*radio, true), "DeploiementArbreVide");
  EXPECT_EQ(NomImageDeploiement(*boite, false), "DeploiementArbreOuvert");
  boite->Deploye = false;
  EXPECT_EQ(NomImageDeploiement(*boite, true), "DeploiementArbreFermeGonfle");
  // The box was folded above, which hides its radio: only the two roots remain.
  EXPECT_EQ(arbre.Visibles().size(), 2u);
  EXPECT_EQ(NomsImagesNoeud().size(), 13u);
  // The first entry is an empty name, so code walking the list must expect one.
  EXPECT_TRUE(NomsImagesDeploiement()[0].empty());
}

TEST(ArbreOptionsPanneau, BarNeedAndLayout) {
  EXPECT_TRUE(BarreVerticaleNecessaire(9, 5, 10));
  EXPECT_FALSE(BarreVerticaleNecessaire(9, 10, 10));  // all fit
  // False although the second number is below the third: a first number of 0 already means no bar.
  EXPECT_FALSE(BarreVerticaleNecessaire(0, 0, 1));
  // Size 200 x 100 with a border of 1. The 17 pixel bar leaves the inside ending at 200 - 17 =
  // 183, and the 15 pixel arrows span 184 to 199, one above the other.
  const TDispositionArbreOptions d = DisposerArbreOptions(200, 100, 1, 0, true, true, false, 17, 17, 15, 15);
  EXPECT_EQ(d.Interieur, (TRectArbre{1, 1, 183, 99}));
  EXPECT_EQ(d.Arbre, (TRectArbre{1, 0, 182, 98}));
  EXPECT_EQ(d.FlecheHaut, (TRectArbre{184, 1, 199, 16}));
  EXPECT_EQ(d.FlecheBas, (TRectArbre{184, 16, 199, 31}));
  // The bar starts at 32, just under the lower arrow that ends at 31.
  EXPECT_EQ(d.BarreV, (TRectArbre{183, 32, 200, 101}));
  // Only the horizontal bar here: the inside reaches 200 - 1 = 199 across and stops at 100 - 17 =
  // 83, where the bar begins.
  const TDispositionArbreOptions h = DisposerArbreOptions(200, 100, 1, 0, false, false, true, 17, 17, 15, 15);
  EXPECT_EQ(h.Interieur, (TRectArbre{1, 1, 199, 83}));
  EXPECT_EQ(h.BarreH, (TRectArbre{0, 83, 200, 100}));
  EXPECT_EQ(h.BarreV.Top, 0);
}

}  // namespace
}  // namespace brevanor
