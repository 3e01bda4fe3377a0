/*
 * Checks the plain calculations behind the painting of grid cells: colours, half-cell rectangles,
 * margins, marks, stripes, separator lines and a few counts and font sizes. No painter or window
 * is needed, because the functions take numbers and rectangles and return colours or geometry that
 * can be compared exactly. The tests share no state; only the availability colours go through an
 * application context, which holds the accessibility setting. Rectangles are left, top, right,
 * bottom with the right and bottom edges excluded, and the expected pixel values depend on that.
 */
#include "ui/grid/models/CouleursCellules.h"

#include <gtest/gtest.h>

#include "netbase/ContexteApplication.h"
#include "model/reference/TypesDispo.h"

namespace brevanor {
namespace {

// The three availability bits are ranked 30, 29, 28, and the highest one present decides the
// colour whatever lower bits accompany it. With none of the three, the grid colour passed in comes
// back unchanged.
TEST(CouleursCellules, CouleurDesDemisSelonLesTypesDeDisponibilite) {
  TContexteApplication contexte;
  const std::uint32_t grille = 0x123456;
  struct Cas {
    std::uint32_t Indicateurs;
    bool Accessible;
    std::uint32_t Attendue;
  };
  const Cas cas[] = {
      {0, false, grille},
      {BitDispo30 | BitDispo29 | BitDispo28, false, 0x2E31A7},  // bit 30 first
      {BitDispo29 | BitDispo28, false, 0x00A6DD},
      {BitDispo28, false, 0x305A2E},
      {BitDispo30, true, 0x000099},
      {BitDispo29, true, 0x00CCFF},
      {BitDispo28, true, 0x00CC00},
      {1u << 24, false, grille},  // another flag paints nothing
  };
  for (const Cas& c : cas) {
    // The setting lives in the context and outlasts the call, so each row writes it before asking
    // for its colour; otherwise a row would inherit the palette of the one before.
    DefinirAccessibiliteCouleur(contexte, c.Accessible);
    EXPECT_EQ(CouleurDispoDemi(contexte, c.Indicateurs, grille), c.Attendue) << std::hex << c.Indicateurs;
  }
}

// A forbidding cause wins and gives the grid colour, even beside one that can be relaxed; a
// relaxable cause alone gives 0xFFFF80; anything else stays white. Complementary causes count only
// when the place is not already forbidden: a relaxable one there colours the place and sets the
// mark, while DiagOccupe there leaves it white.
TEST(CouleursCellules, CouleurDUnePlaceSelonSesCauses) {
  const std::uint32_t grille = 0x808080;
  struct Cas {
    TypeDiagnostics Causes, Complementaires;
    std::uint32_t Attendue;
    bool Marque;
  };
  const Cas cas[] = {
      {{}, {}, 0xFFFFFF, false},
      {TypeDiagnostics::De({DiagRepartitionQuinzaine, DiagIndisponibiliteCours}), {}, 0xFFFF80, false},
      {TypeDiagnostics::De({DiagJoursEcourtesGarantis}), {}, 0xFFFF80, false},
      {TypeDiagnostics::De({DiagOccupeVerrouilleDure}), {}, grille, false},
      {TypeDiagnostics::De({DiagOccupeVerrouilleDure, DiagRepartitionQuinzaine}), {}, grille, false},
      {TypeDiagnostics::De({DiagJourFerie}), {}, grille, false},
      {TypeDiagnostics::De({DiagSitesIncompatiblesHeureTransition}), {}, grille, false},
      // Neither set: the break and the peak of occupation leave the place white.
      {TypeDiagnostics::De({DiagRecreation, DiagPicOccupation, DiagHorsGrille}), {}, 0xFFFFFF, false},
      {{}, TypeDiagnostics::De({DiagPoidsPedagogiquesJournee}), 0xFFFF80, true},
      {{}, TypeDiagnostics::De({DiagOccupe}), 0xFFFFFF, false},
      {TypeDiagnostics::De({DiagOccupe}), TypeDiagnostics::De({DiagChoixSemaineCours}), grille, false},
  };
  for (const Cas& c : cas) {
    // Starts at true so that a row expecting false also proves that the function writes its output
    // parameter.
    bool marque = true;
    EXPECT_EQ(CouleurPlaceCours(c.Causes, c.Complementaires, grille, marque), c.Attendue) << c.Causes.Bits;
    EXPECT_EQ(marque, c.Marque) << c.Causes.Bits;
  }
  // The sizes of both sets are pinned, so moving or adding a cause must be a deliberate change
  // here too. The sets must also stay disjoint, or one cause would call for two colours.
  EXPECT_EQ(CausesInterdisantPlace().Nombre(), 13);
  EXPECT_EQ(CausesPlaceAssouplissable().Nombre(), 36);
  EXPECT_FALSE(CausesInterdisantPlace().Rencontre(CausesPlaceAssouplissable()));
}

TEST(CouleursCellules, DemisMargeEtMarques) {
  const TRectCellule cellule{10, 20, 70, 50};  // 60 x 30
  const TDemisCellule deux = DemisCellule(cellule, 2, true);
  ASSERT_TRUE(deux.Premiere && deux.Seconde);
  EXPECT_EQ(*deux.Premiere, (TRectCellule{10, 20, 40, 50}));
  EXPECT_EQ(*deux.Seconde, (TRectCellule{40, 20, 70, 50}));
  // The halves meet at x = 40 with neither gap nor overlap, so their union is the cell again.
  EXPECT_EQ(deux.Union(), cellule);
  const TDemisCellule haut = DemisCellule(cellule, 2, false);
  EXPECT_EQ(*haut.Premiere, (TRectCellule{10, 20, 70, 35}));
  // With 1 only the second half exists, and it takes the whole cell instead of its right side.
  const TDemisCellule seconde = DemisCellule(cellule, 1, true);
  EXPECT_FALSE(seconde.Premiere);
  EXPECT_EQ(*seconde.Seconde, cellule);

  // Halves of 30 x 30: margin 5 (at or above threshold 3).
  EXPECT_EQ(MargeCellule(deux, true).Marge, 5);
  EXPECT_FALSE(MargeCellule(deux, true).LignesNoires);
  // Without the windows' condition: no margin, black lines.
  EXPECT_EQ(MargeCellule(deux, false).Marge, 0);
  EXPECT_TRUE(MargeCellule(deux, false).LignesNoires);
  // A small cell: 12 x 12 halves give 2, below 3.
  const TDemisCellule petite = DemisCellule({0, 0, 24, 12}, 2, true);
  EXPECT_EQ(MargeCellule(petite, true).Marge, 0);
  EXPECT_TRUE(MargeCellule(petite, true).LignesNoires);
  // A long flat half (width div height above 3): threshold 5, margin 4 is refused.
  const TDemisCellule plate = DemisCellule({0, 0, 100, 20}, 0, true);
  // 100 div 20 is 5, so the stricter threshold applies; a margin of 4 would have passed the
  // ordinary threshold of 3.
  EXPECT_EQ(MargeCellule(plate, true).Marge, 0);

  int dx = 0, dy = 0;
  RetraitInterdit(deux, 5, dx, dy);
  EXPECT_EQ(dx, 7);  // min(12, 30 div 4)
  EXPECT_EQ(dy, 2);

  // One mark over the union for a weekly course, one per half otherwise.
  const auto union_ = MarquesCellule(deux, true, true, 2);
  ASSERT_EQ(union_.size(), 1u);
  // The union 10, 20, 70, 50 drawn in by 6 on every side.
  EXPECT_EQ(union_[0], (TRectCellule{16, 26, 64, 44}));
  EXPECT_EQ(MarquesCellule(deux, true, true, 0).size(), 2u);
  EXPECT_EQ(MarquesCellule(deux, false, true, 2).size(), 1u);
  // An inset of 6 would turn so small a rectangle inside out; here it falls to 1 and leaves a
  // single pixel.
  EXPECT_EQ(MarqueInterieure({0, 0, 3, 3}), (TRectCellule{1, 1, 2, 2}));
  // The right edge always gives up one pixel, the bottom edge only when the flag is set.
  EXPECT_EQ(RectRemplissage(cellule, true), (TRectCellule{10, 20, 69, 49}));
  EXPECT_EQ(RectRemplissage(cellule, false), (TRectCellule{10, 20, 69, 50}));
}

// Steps are numbered through the whole week, so with 10 steps a day step 20 opens day 2, counted
// from 0. FinMatin is the first step after the morning, and the steps from there to DebutApresMidi
// count as free only when both halves of the day are.
TEST(CouleursCellules, DemiJourneesLibres) {
  TGrilleSemaine g;
  g.NombreJours = 5;
  g.PasParJour = 10;
  g.FinMatin = 4;
  g.DebutApresMidi = 6;
  for (auto& j : g.DemiJourneeOuvree) j = {true, true};
  g.DemiJourneeOuvree[2] = {false, true};   // Wednesday morning free
  g.DemiJourneeOuvree[4] = {false, false};  // Friday free
  for (std::uint32_t pas = 0; pas < 10; ++pas) {
    EXPECT_EQ(EstDansDemiJourneeLibre(g, 20 + pas), pas < 4) << pas;  // midday steps 4, 5 not striped
    EXPECT_TRUE(EstDansDemiJourneeLibre(g, 40 + pas)) << pas;         // the whole day, midday too
    EXPECT_FALSE(EstDansDemiJourneeLibre(g, 10 + pas)) << pas;
  }
  g.DemiJourneeOuvree[1] = {true, false};
  EXPECT_FALSE(EstDansDemiJourneeLibre(g, 15));
  EXPECT_TRUE(EstDansDemiJourneeLibre(g, 16));
  // Five days of 10 steps end at step 49; step 60 would fall on day 6.
  EXPECT_FALSE(EstDansDemiJourneeLibre(g, 60));  // past the grid's days
}

TEST(CouleursCellules, HachuresContinuesDUneCaseALaSuivante) {
  // The offset completes a size to the next multiple of 12, the stripe period: 10 + 2 = 12, 30 + 6
  // = 36, and 0 needs nothing.
  EXPECT_EQ(DecalageHachures(10), 2);
  EXPECT_EQ(DecalageHachures(30), 6);
  EXPECT_EQ(DecalageHachures(0), 0);
  // One colour of three: lines of x + y = s, 2 pixels thick, every 12 pixels.
  const bool une[3] = {true, false, false};
  const TRectCellule r{0, 0, 30, 20};
  const auto lignes = LignesHachures(r, 12, DecalageHachures(20), DecalageHachures(30), 0, 0, 0, 3, une);
  ASSERT_FALSE(lignes.empty());
  for (const auto& l : lignes) {
    EXPECT_EQ(l.X1 + l.Y1, l.X2 + l.Y2);  // 45 degrees
    // Since x + y is constant, each line climbs from its lower left end to its upper right one,
    // which is why the ends are checked against opposite borders.
    EXPECT_GE(l.X1, 0);
    EXPECT_LT(l.X2, 30);
    EXPECT_LT(l.Y1, 20);
    EXPECT_GE(l.Y2, 0);
    EXPECT_EQ(l.Couleur, 0);
  }
  // Continuity: the stripe index x + y (mod 12) of the cell at column 1 continues column 0's.
  auto phase = [&](int colonne) {
    const auto l = LignesHachures(r, 12, DecalageHachures(20), DecalageHachures(30), 0, 0, colonne, 3, une);
    // Every column is drawn in the same rectangle, so colonne * 30 puts the line back at its place
    // across the row. As 30 is no multiple of 12, a pattern restarted in each cell would change
    // phase. The second modulo keeps the result in 0 to 11 for a negative sum.
    return ((l.front().X1 + l.front().Y1 + colonne * 30) % 12 + 12) % 12;
  };
  EXPECT_EQ(phase(0), phase(1));
  EXPECT_EQ(phase(1), phase(2));
  const bool aucune[3] = {false, false, false};
  EXPECT_TRUE(LignesHachures(r, 12, 0, 0, 0, 0, 0, 3, aucune).empty());
}

TEST(CouleursCellules, TraitsDesPausesEtDuDebutDeJournee) {
  const TRectCellule c{0, 100, 40, 120};
  // A break before step 3 is drawn at the top of step 3, one pixel inside; the one before step 8
  // also shows at the bottom of step 7. Step 5 touches neither.
  const int inter[2] = {3, 8};
  auto t = TraitsInterClasses(c, 3, inter, true);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].Y1, 101);
  EXPECT_EQ(t[0].Epaisseur, 3);
  t = TraitsInterClasses(c, 7, inter, true);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].Y1, 119);
  t = TraitsInterClasses(c, 7, inter, false);
  EXPECT_EQ(t[0].X1, 39);
  EXPECT_TRUE(TraitsInterClasses(c, 5, inter, true).empty());

  EXPECT_FALSE(TraitDebutJournee(c, 0, 10, 10, 1, true));  // a strip of one day
  ASSERT_TRUE(TraitDebutJournee(c, 0, 20, 10, 1, true));
  EXPECT_EQ(TraitDebutJournee(c, 0, 20, 10, 1, true)->Epaisseur, 6);
  EXPECT_EQ(TraitDebutJournee(c, 0, 20, 10, 1, false)->X1, -1);

  EXPECT_EQ(TraitsMiJournee(c, 4, 4, 6, 5, true, false).at(0).Y1, 102);
  EXPECT_EQ(TraitsMiJournee(c, 5, 4, 6, 5, true, false).at(0).Y1, 118);
  EXPECT_TRUE(TraitsMiJournee(c, 3, 4, 4, 5, true, false).empty());  // same step: the top line only
  EXPECT_EQ(TraitsMiJournee(c, 3, 4, 4, 5, true, true).size(), 1u);
}

TEST(CouleursCellules, ComptesDeLaFicheEtPolices) {
  EXPECT_EQ(CouleurBoiteOccupation(1), 0x6666CCu);
  EXPECT_EQ(CouleurBoiteOccupation(2), 0x2E31A7u);
  EXPECT_EQ(CouleurBoiteOccupation(7), 0x000066u);
  // The mask 0x0F reduces 0x12 to 2 and leaves 0x05 at 5, so P1 is 5; unmasked, 0x12 would be 18.
  const TComptesPlace c = ComptesPlace(1, 3, 0x12, 0x05, 0x0F, 2);
  EXPECT_EQ(c.N1, 3u);
  EXPECT_EQ(c.N2, 0u);
  EXPECT_EQ(c.P1, 5u);  // masked: 2 and 5
  const TComptesPlace d = ComptesPlace(1, 3, 2, 5, 0xFF, 0);
  EXPECT_EQ(d.N2, 3u);
  EXPECT_EQ(ImageEchecs(0), 0);
  EXPECT_EQ(ImageEchecs(5), 3);
  EXPECT_EQ(TaillePoliceGroupeSalles(4), 8);
  EXPECT_EQ(TaillePoliceGroupeSalles(6), 6);
  EXPECT_EQ(TaillePoliceGroupeSalles(2), 0);
}

}  // namespace
}  // namespace brevanor
