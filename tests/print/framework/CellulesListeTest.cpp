/*
 * Checks how list cells are printed: shortening a text to its cell, placing it, stepping down,
 * filling, bordering and hatching. The fixture holds a printable made with one column and a page
 * that records drawing calls; a test calls a drawing method, then reads the record back through
 * Operations, filtered by kind. The record grows as a test draws, so counts run on from one call
 * to the next unless page is replaced. Expected positions follow from a font of 10 and one unit
 * per character.
 */
#include <gtest/gtest.h>

#include "OutilsImprimableListe.h"

using namespace brevanor;

namespace {

class CellulesListe : public essai::RapportListeEssai {
 protected:
  CellulesListe() : imprimable(Colonnes(1)), page(essai::PageUnitaire()) { page->Police.Hauteur = -10; }
  // Gives pointers into the page's own list, in drawing order. Use them before page is replaced or
  // drawn on again.
  std::vector<const TOperationImp*> Operations(TOperationImp::TGenre genre) const {
    std::vector<const TOperationImp*> ops;
    for (const auto& o : page->Operations())
      if (o.Genre == genre) ops.push_back(&o);
    return ops;
  }
  essai::TImprimableColonnesEssai& imprimable;
  TPossede<TPageEnregistree> page;
};

TEST_F(CellulesListe, ShorteningKeepsOneIFromEachSide) {
  // A cell of 10 units leaves 8 for the text.
  const TRect cellule{0, 0, 10, 20};
  std::string t = "Mathématiques";
  EXPECT_TRUE(imprimable.Raccourcir(t, *page, 0, ".", cellule));
  // Seven letters and the dot make 8; the "é" counts for one unit though it takes two bytes.
  EXPECT_EQ(t, "Mathéma.");
  t = "Maths";
  EXPECT_FALSE(imprimable.Raccourcir(t, *page, 0, ".", cellule));
  EXPECT_EQ(t, "Maths");
  t = "Mathématiques";
  EXPECT_TRUE(imprimable.Raccourcir(t, *page, 4, "...", cellule));  // a width of its own: 2 units
  // The mark is wider than the 2 units given, yet it stays whole: only the text gives way.
  EXPECT_EQ(t, "...");
  t = "Français";
  // 2 less one unit per side leaves 0: the text is emptied, mark included, and the answer is
  // false. So false does not promise that the text is unchanged.
  EXPECT_FALSE(imprimable.Raccourcir(t, *page, 0, ".", {0, 0, 2, 20}));
  EXPECT_EQ(t, "");
  t.clear();
  EXPECT_FALSE(imprimable.Raccourcir(t, *page, 0, ".", cellule));
}

TEST_F(CellulesListe, FormatBitsPlaceTheText) {
  // Font of 10 pixels, one unit per character; the text is kept one "i" from the sides.
  imprimable.DessinerTexte(*page, {0, 0, 100, 40}, ".", false, DT_CENTER | DT_VCENTER, "R&D");
  imprimable.DessinerTexte(*page, {0, 0, 100, 40}, ".", false, DT_RIGHT | DT_BOTTOM, "abc");
  imprimable.DessinerTexte(*page, {0, 0, 100, 40}, ".", false, 0, "abc");
  imprimable.DessinerTexte(*page, {0, 50, 9, 100}, ".", false, DT_WORDBREAK, "un deux trois");
  const auto textes = Operations(TOperationImp::Texte);
  ASSERT_EQ(textes.size(), 5u);
  EXPECT_EQ(textes[0]->Chaine, "R&D");  // the ampersand drawn as itself
  // 1 + (98 - 3) / 2 = 48, the half unit dropped; downwards, (40 - 10) / 2 = 15.
  EXPECT_EQ(textes[0]->Rect.Left, 48);
  EXPECT_EQ(textes[0]->Rect.Top, 15);
  EXPECT_EQ(textes[0]->Clip, (TRect{1, 0, 99, 40}));
  // From the right and bottom edges: 99 - 3 = 96 and 40 - 10 = 30.
  EXPECT_EQ(textes[1]->Rect.Left, 96);
  EXPECT_EQ(textes[1]->Rect.Top, 30);
  EXPECT_EQ(textes[2]->Rect.Left, 1);
  EXPECT_EQ(textes[2]->Rect.Top, 0);
  // Breaking words: lines from the top inside the 7 units left.
  EXPECT_EQ(textes[3]->Chaine, "un deux");
  EXPECT_EQ(textes[3]->Rect.Top, 50);
  EXPECT_EQ(textes[4]->Chaine, "trois");
  EXPECT_EQ(textes[4]->Rect.Top, 60);
}

TEST_F(CellulesListe, StepDownByTheStepOrTheHeightOfT) {
  TRect r{0, 0, 100, 100};
  // A step of -1 draws without moving. Otherwise the larger of step and text height counts: 2
  // gives way to 10, then 30 wins over 10 and the top reaches 40.
  imprimable.DessinerTexteEtDescendre(*page, r, -1, DT_VCENTER, "a");
  EXPECT_EQ(r.Top, 0);
  imprimable.DessinerTexteEtDescendre(*page, r, 2, 0, "b");
  EXPECT_EQ(r.Top, 10);
  imprimable.DessinerTexteEtDescendre(*page, r, 30, 0, "c");
  EXPECT_EQ(r.Top, 40);
  EXPECT_EQ(Operations(TOperationImp::Texte).size(), 3u);
}

TEST_F(CellulesListe, BlackAndWhiteKeepsOnlyTheGreys) {
  const TRect r{0, 0, 10, 10};
  struct Cas {
    TColor Fond;
    bool Peint;
    TColor Police, Imprimee;
  };
  // A white background records no fill even in colour.
  const Cas couleur[] = {{clRed, true, clBlue, clBlue}, {clSilver, true, clGray, clGray}, {clWhite, false, clBlack, clBlack}};
  // Here a fill is kept when its red, green and blue are equal, as in 0xD9D9D9, and a font colour
  // such as blue or red turns black.
  const Cas noirEtBlanc[] = {{clRed, false, clBlue, clBlack},
                             {clSilver, true, clGray, clGray},
                             {0xD9D9D9, true, clBtnFace, clBtnFace},
                             {clGray, true, clSilver, clSilver},
                             {clBlack, true, clRed, clBlack}};
  // A fresh page for each case keeps the count of fills to that case alone.
  const auto verifier = [&](const Cas& k) {
    page = essai::PageUnitaire();
    imprimable.DessinerFond(*page, r, true, k.Fond);
    imprimable.AppliquerPolice(*page, k.Police, StyleGras);
    EXPECT_EQ(Operations(TOperationImp::Remplir).size(), k.Peint ? 1u : 0u) << k.Fond;
    EXPECT_EQ(page->Police.Couleur, k.Imprimee) << k.Police;
    EXPECT_TRUE(page->Police.Gras);
  };
  // Has to come before the switch: both tables use the same report and target, and nothing here
  // puts them back to colour.
  for (const auto& k : couleur) verifier(k);
  essai::PasserEnNoirEtBlanc(*rapport, *cible);
  for (const auto& k : noirEtBlanc) verifier(k);
  // Without the rule a red background is painted even in black and white.
  page = essai::PageUnitaire();
  imprimable.DessinerFond(*page, r, false, clRed);
  ASSERT_EQ(Operations(TOperationImp::Remplir).size(), 1u);
  EXPECT_EQ(Operations(TOperationImp::Remplir)[0]->Couleur, clRed);
}

TEST_F(CellulesListe, BordersBySides) {
  const TRect r{10, 20, 30, 40};
  TImprimableOldListe::DessinerBordures(*page, r, clRed, 0);
  EXPECT_TRUE(page->Operations().empty());
  // The pen takes the colour even when no side is asked for.
  EXPECT_EQ(page->Stylo.Couleur, clRed);
  TImprimableOldListe::DessinerBordures(*page, r, clBlue, BordureHaut | BordureGauche);
  const auto lignes = Operations(TOperationImp::Ligne);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0]->Rect, (TRect{10, 20, 30, 20}));  // top, left to right
  EXPECT_EQ(lignes[1]->Rect, (TRect{10, 40, 10, 20}));  // left, bottom to top
  EXPECT_EQ(lignes[0]->Stylo.Couleur, clBlue);
  TImprimableOldListe::DessinerBordures(*page, r, clBlack, 15);
  // 15 holds the four side bits: 2 lines from before plus 4 new ones.
  EXPECT_EQ(Operations(TOperationImp::Ligne).size(), 6u);
}

TEST_F(CellulesListe, CellSquaresAndHatching) {
  TRect carre{0, 0, 40, 20};
  TImprimableOldListe::CentrerCarre(carre, 0.875);
  // 20 x 0.875 = 17.5 comes out as a side of 18, centred: (40 - 18) / 2 = 11 and (20 - 18) / 2 =
  // 1.
  EXPECT_EQ(carre, (TRect{11, 1, 29, 19}));
  // Strokes of one pixel every 5 along the edges, all inside the cell, in the pen's colour.
  page->Stylo.Couleur = clGray;
  const TRect r{0, 0, 20, 10};
  TImprimableOldListe::Hachurer(*page, r, 1, 5);
  const auto traits = Operations(TOperationImp::Ligne);
  ASSERT_FALSE(traits.empty());
  for (const auto* t : traits) {
    EXPECT_EQ(t->Stylo.Couleur, clGray);
    EXPECT_GE(std::min(t->Rect.Left, t->Rect.Right), r.Left - 1);
    EXPECT_LE(std::max(t->Rect.Top, t->Rect.Bottom), r.Bottom);
  }
}

TEST_F(CellulesListe, WholeCellDrawsBackgroundTextThenBlackFrame) {
  imprimable.DessinerCellule(*page, {0, 0, 10, 20}, true, clBlue, StyleItalique, clSilver, 15, DT_VCENTER,
                             "Mathématiques");
  const auto& ops = page->Operations();
  // One fill, one text and four border lines. The order counts: a fill drawn last would cover the
  // text.
  ASSERT_EQ(ops.size(), 6u);
  EXPECT_EQ(ops[0].Genre, TOperationImp::Remplir);
  EXPECT_EQ(ops[1].Genre, TOperationImp::Texte);
  EXPECT_EQ(ops[1].Chaine, "Mathéma.");
  EXPECT_EQ(ops[1].Police.Couleur, clBlue);
  EXPECT_TRUE(ops[1].Police.Italique);
  EXPECT_EQ(ops[2].Stylo.Couleur, clBlack);
}

}  // namespace
