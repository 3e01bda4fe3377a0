/*
 * Checks the calculations behind a tabbed page control that can fold and take a colour set: its
 * height, colours, tab shapes, placing and hit tests. The functions work on numbers, flags and
 * zones, so the tests draw nothing. Colours come first from CouleursPages, whose result is then
 * passed to the fill and text functions. In the same way the page area from ZoneAffichage is
 * passed on to ZoneBande, which places the strip beside it.
 */
#include <gtest/gtest.h>

#include "ui/kit/models/PagesSkin.h"

namespace brevanor {
namespace {

using namespace pagesskin;

TEST(PagesSkin, FoldedHeightAndWhatTogglesTheFolding) {
  // Unfolded, the full height is returned. Both folded rows fit the tab height plus twice the last
  // argument plus 5: 20 + 14 + 5 = 39 and 16 + 0 + 5 = 21.
  EXPECT_EQ(HauteurNecessaire(false, 200, 20, 7), 39);
  EXPECT_EQ(HauteurNecessaire(true, 200, 20, 7), 200);
  EXPECT_EQ(HauteurNecessaire(false, 200, 16, 0), 21);
  struct Cas {
    TGesteDeploiement geste;
    bool deploye, bascule;
  };
  // The button toggles in both states. Changing page or releasing the mouse on the selected tab
  // can only unfold, so neither folds a control that is already open.
  const Cas cas[] = {
      {TGesteDeploiement::ClicBouton, false, true},
      {TGesteDeploiement::ClicBouton, true, true},
      {TGesteDeploiement::ChangementPage, false, true},
      {TGesteDeploiement::ChangementPage, true, false},
      {TGesteDeploiement::RelachementOngletSelectionne, false, true},
      {TGesteDeploiement::RelachementOngletSelectionne, true, false},
  };
  for (const Cas& c : cas) EXPECT_EQ(BasculeDeploiement(c.geste, c.deploye), c.bascule) << int(c.geste) << c.deploye;
}

TEST(PagesSkin, ColoursFromTheSetAndBeforeAnySkin) {
  const TCouleursPages sans = CouleursPages(nullptr);
  EXPECT_FALSE(sans.Skin);
  EXPECT_EQ(sans.Fond, clBtnFace);
  const TJeuxCouleurs jeu = JeuCouleursPredefini(3);
  const TCouleursPages avec = CouleursPages(&jeu);
  EXPECT_TRUE(avec.Skin);
  EXPECT_EQ(avec.Fond, jeu.Light);
  EXPECT_EQ(avec.Onglet, jeu.Moyen1);
  EXPECT_EQ(avec.Selection, jeu.Foncee);
  // A default-built colour set counts as no skin: it must give the same colours as a null pointer.
  const TJeuxCouleurs vide;
  EXPECT_EQ(CouleursPages(&vide), sans);
}

TEST(PagesSkin, TabFillAndTextByState) {
  const TJeuxCouleurs jeu = JeuCouleursPredefini(3);
  const TCouleursPages sans = CouleursPages(nullptr), avec = CouleursPages(&jeu);
  struct Cas {
    TEtatOnglet etat;
    TRemplissageOnglet sansSkin, avecSkin;
  };
  // The flag in the fill is true only for a tab both selected and focused; focus without selection
  // changes nothing. With a skin, hovering leaves the fill alone, while without one a hot tab gets
  // its own colour.
  const Cas cas[] = {
      {{true, false, false}, {0xD2BDB6, false}, {jeu.Moyen1, false}},
      {{false, true, true}, {0xB59385, true}, {jeu.Foncee, true}},
      {{false, false, true}, {clBtnFace, false}, {jeu.Moyen1, false}},
      {{true, true, false}, {0xD2BDB6, false}, {jeu.Foncee, false}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(RemplissageOnglet(c.etat, sans), c.sansSkin) << c.etat.Chaud << c.etat.Selectionne << c.etat.Focalise;
    EXPECT_EQ(RemplissageOnglet(c.etat, avec), c.avecSkin) << c.etat.Chaud << c.etat.Selectionne << c.etat.Focalise;
  }
  // A disabled sheet's tab: colour 6 when not selected, colour 4 when selected, regular, even hot.
  EXPECT_EQ(TexteOnglet({true, false, false, false}, avec), (TTexteOnglet{jeu.Foncee, false}));
  EXPECT_EQ(TexteOnglet({false, true, true, false}, avec), (TTexteOnglet{jeu.Moyen1, false}));
  EXPECT_EQ(TexteOnglet({true, false, false, true}, avec), (TTexteOnglet{avec.TexteChaud, true}));
  EXPECT_EQ(TexteOnglet({false, false, false, true}, avec), (TTexteOnglet{avec.Texte, false}));
  EXPECT_EQ(TexteOnglet({false, true, true, true}, avec), (TTexteOnglet{avec.TexteFocus, true}));
  EXPECT_EQ(TexteOnglet({true, true, false, true}, avec), (TTexteOnglet{avec.TexteSelection, true}));
  // The focus frame stays 2 pixels inside and clear of the rounded part: 60 - 7 - 2 = 51 wide, 20
  // - 4 = 16 high.
  EXPECT_EQ(RectangleFocusOnglet(60, 20, 7), (TZone{2, 2, 51, 16}));
}

TEST(PagesSkin, TabShapeRoundsOnlyTheTopRightCorner) {
  // The shape is the union of three zones. For radius 7 the rectangle stops at 40 - 7 = 33, a
  // circle of diameter 14 fills the corner from x = 26, and the band covers what lies below it
  // from y = 7.
  const TFormeOnglet f = FormeOnglet(40, 20, 7);
  EXPECT_EQ(f.Rectangle, (TZone{0, 0, 33, 20}));
  EXPECT_EQ(f.Cercle, (TZone{26, 0, 14, 14}));
  EXPECT_EQ(f.Bande, (TZone{33, 7, 7, 13}));
  EXPECT_TRUE(DansFormeOnglet(f, 0, 0));
  EXPECT_TRUE(DansFormeOnglet(f, 39, 19));
  EXPECT_TRUE(DansFormeOnglet(f, 0, 19));
  EXPECT_FALSE(DansFormeOnglet(f, 39, 0));
  EXPECT_FALSE(DansFormeOnglet(f, 38, 1));
  EXPECT_TRUE(DansFormeOnglet(f, 39, 7));
  // The right edge is exclusive: a tab 40 wide ends at x = 39.
  EXPECT_FALSE(DansFormeOnglet(f, 40, 10));
  // A radius above half the tab is kept within it.
  EXPECT_EQ(FormeOnglet(10, 8, 7).Cercle, (TZone{2, 0, 8, 8}));
}

TEST(PagesSkin, StripAndPageAreaByPosition) {
  struct Cas {
    TPositionOnglets position;
    TZone affichage, bande;
  };
  const Cas cas[] = {
      {TPositionOnglets::Haut, {0, 22, 200, 78}, {0, 0, 200, 20}},
      {TPositionOnglets::Bas, {0, 0, 200, 78}, {0, 80, 200, 20}},
      {TPositionOnglets::Gauche, {22, 0, 178, 100}, {0, 0, 20, 100}},
      {TPositionOnglets::Droite, {0, 0, 178, 100}, {180, 0, 20, 100}},
  };
  for (const Cas& c : cas) {
    // A gap of 2 separates strip and page, so a strip of 20 moves the page to 22.
    const TZone a = ZoneAffichage(c.position, 200, 100, 20);
    EXPECT_EQ(a, c.affichage) << int(c.position);
    EXPECT_EQ(ZoneBande(c.position, 200, 100, a), c.bande) << int(c.position);
  }
  // The strip and gap need 22 but only 10 are there; the height stops at 0 rather than going
  // negative.
  EXPECT_EQ(ZoneAffichage(TPositionOnglets::Haut, 10, 10, 20), (TZone{0, 22, 10, 0}));
}

TEST(PagesSkin, TabsAlongTheStripAndScrolledOutOfView) {
  EXPECT_EQ(LargeurOnglet(30, 7), 53);
  // Three tabs of 50 in 120: one scrolls away; the hidden second takes no place.
  TDispositionOnglets d = DisposerOnglets({50, 50, 50}, {true, true, true}, 0, 120);
  EXPECT_EQ(d.Positions, (std::vector<int>{0, 50, 100}));
  // The tabs need 150 and the room is 120. Scrolling one away leaves 100, which fits, so one is
  // enough.
  EXPECT_EQ(d.Caches, 1);
  d = DisposerOnglets({50, 50, 50}, {true, true, true}, 1, 120);
  EXPECT_EQ(d.Positions, (std::vector<int>{-1, 0, 50}));
  d = DisposerOnglets({50, 50, 50}, {true, false, true}, 5, 120);
  // The two shown tabs need 100 and fit, so the scroll offset of 5 is brought down to 0. A
  // position of -1 marks a tab that is not placed.
  EXPECT_EQ(d.Positions, (std::vector<int>{0, -1, 50}));
  EXPECT_EQ(d.Caches, 0);
  d = DisposerOnglets({}, {}, 0, 120);
  EXPECT_TRUE(d.Positions.empty());
  EXPECT_EQ(d.Caches, 0);

  const std::vector<TZone> r{{0, 0, 50, 20}, {50, 0, 40, 20}};
  // Right and bottom edges belong to the next zone or to none: x = 50 is already the second tab,
  // and y = 20 is outside.
  EXPECT_EQ(OngletEnPoint(r, 49, 19), 0);
  EXPECT_EQ(OngletEnPoint(r, 50, 0), 1);
  EXPECT_EQ(OngletEnPoint(r, 90, 0), -1);
  EXPECT_EQ(OngletEnPoint(r, 10, 20), -1);

  EXPECT_EQ(OngletVisible({true, false, true}, 0), 0);
  // Turns a rank among the shown tabs into a page index. Rank 1 skips the hidden page 1 and gives
  // 2; a rank that is negative or too high gives -1.
  EXPECT_EQ(OngletVisible({true, false, true}, 1), 2);
  EXPECT_EQ(OngletVisible({true, false, true}, 2), -1);
  EXPECT_EQ(OngletVisible({true}, -1), -1);
}

TEST(PagesSkin, SheetBorderFollowsTheFrame) {
  EXPECT_EQ(BordureFeuille(5, true, 2, 7), 5);
  // With a frame, the border has a minimum that fits 2 plus three tenths of the last argument,
  // rounded: 2 + 2 = 4 for 7. A larger border is kept, and without a frame no minimum applies.
  EXPECT_EQ(BordureFeuille(1, true, 2, 7), 4);
  EXPECT_EQ(BordureFeuille(0, true, 2, 5), 4);  // 1.5 rounds to 2
  EXPECT_EQ(BordureFeuille(1, false, 2, 7), 1);
}

}  // namespace
}  // namespace brevanor
