// The constraints window's painting as values: the four cell updates, the colours and hatching
// of a half from its flags, the free half-day and the colour mode, the hatching phases (a
// one-pixel column or an empty row gives 0), the midday marks and what a cell shows.
#include <gtest/gtest.h>

#include "model/reference/TypesDispo.h"
#include "netbase/ContexteApplication.h"
#include "ui/displays/models/PeintureContraintes.h"
#include "ui/displays/models/TraitsPinceau.h"

namespace brevanor {
namespace {

constexpr TColor FondContraintes = 0x00F0F0F0u;
constexpr TColor NoirContraintes = 0x000000u;
constexpr TColor RvbContraintes(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return r | (g << 8) | (b << 16); }

TEST(CellulesPinceau, TheFourUpdatesFollowTheirRules) {
  struct TCas {
    TMiseAJourCase MiseAJour;
    std::uint32_t Masque, Avant, Apres;
  };
  const TCas cas[] = {
      // Hard on a wish cell: the hard flag replaces it, solid.
      {PoserDisponibiliteRessource, BitGrille30, BitGrille28 | BitGrille27 | 7u, BitGrille30 | BitGrille27 | 7u},
      // Soft on a solid hard cell: nothing changes; on a hard cell not solid: added.
      {PoserDisponibiliteRessource, BitGrille29, BitGrille30 | BitGrille27, BitGrille30 | BitGrille27},
      {PoserDisponibiliteRessource, BitGrille29, BitGrille30, BitGrille30 | BitGrille29},
      // Wish on a soft cell that is not solid: added.
      {PoserDisponibiliteRessource, BitGrille28, BitGrille29, BitGrille29 | BitGrille28},
      {PoserDisponibiliteRessource, BitGrille28, 0u, BitGrille28 | BitGrille27},
      // Removing clears the bit; a cell without any flag becomes solid.
      {OterDisponibiliteRessource, BitGrille30, BitGrille30 | BitGrille29, BitGrille29},
      {OterDisponibiliteRessource, BitGrille28, 5u, BitGrille27 | 5u},
      // The course encoding: soft clears the wish and becomes solid; hard replaces both.
      {PoserDisponibiliteCours, BitGrille25, BitGrille29, BitGrille25 | BitGrille26},
      {PoserDisponibiliteCours, BitGrille30, BitGrille25 | BitGrille29, BitGrille30 | BitGrille26},
      {PoserDisponibiliteCours, BitGrille29, BitGrille30 | BitGrille26, BitGrille30 | BitGrille26},
      {OterDisponibiliteCours, BitGrille30, BitGrille30 | BitGrille24, BitGrille26},
  };
  for (const TCas& c : cas) EXPECT_EQ(c.MiseAJour(c.Masque, c.Avant, true), c.Apres) << std::hex << c.Avant;
}

TEST(PeintureContraintes, HalfColoursFromFlagsFreeHalfDayAndColourMode) {
  TContexteApplication contexte;
  const TCouleursContraintes c = CouleursContraintes(contexte);
  EXPECT_EQ(c.Rouge, RvbContraintes(255, 0, 0));
  EXPECT_EQ(c.Orange, RvbContraintes(255, 191, 0));
  EXPECT_EQ(c.Vert, RvbContraintes(0, 128, 0));
  EXPECT_EQ(c.HachureVert, RvbContraintes(0, 255, 0));
  // A solid hard unavailability fills the half red, without hatching.
  TTraceDemiCase t = TraceDemiCase(BitGrille30 | BitGrille27, TEncodageCase::Ressource, false, c, FondContraintes);
  EXPECT_EQ(t.Fond, RvbContraintes(255, 0, 0));
  EXPECT_EQ(t.Hachure, THachureCase::Aucune);
  // A partial one keeps the background and is hatched red (the third line of three), a partial
  // wish and soft one green and yellow.
  t = TraceDemiCase(BitGrille30, TEncodageCase::Ressource, false, c, FondContraintes);
  EXPECT_EQ(t.Fond, FondContraintes);
  ASSERT_EQ(t.Hachure, THachureCase::TroisCouleurs);
  EXPECT_EQ(t.Periode(), 12);
  EXPECT_EQ(t.Hachures, (std::array<TColor, 4>{clNone, clNone, RvbContraintes(255, 0, 0), clNone}));
  t = TraceDemiCase(BitGrille28 | BitGrille29, TEncodageCase::Ressource, false, c, FondContraintes);
  EXPECT_EQ(t.Hachures, (std::array<TColor, 4>{RvbContraintes(255, 255, 0), RvbContraintes(0, 255, 0), clNone, clNone}));
  // Nothing: nothing drawn; in a free half-day: hatched black at once, on 16 pixels.
  EXPECT_EQ(TraceDemiCase(0, TEncodageCase::Ressource, false, c, FondContraintes).Hachure, THachureCase::Aucune);
  t = TraceDemiCase(0, TEncodageCase::Ressource, true, c, FondContraintes);
  EXPECT_EQ(t.Fond, FondContraintes);
  ASSERT_EQ(t.Hachure, THachureCase::QuatreCouleurs);
  EXPECT_EQ(t.Periode(), 16);
  EXPECT_EQ(t.Hachures, (std::array<TColor, 4>{NoirContraintes, clNone, clNone, clNone}));
  // A solid one in a free half-day: its fill with black lines on 12 pixels.
  t = TraceDemiCase(BitGrille29 | BitGrille27, TEncodageCase::Ressource, true, c, FondContraintes);
  EXPECT_EQ(t.Fond, RvbContraintes(255, 191, 0));
  EXPECT_EQ(t.Hachure, THachureCase::TroisCouleurs);
  EXPECT_EQ(t.Hachures[0], NoirContraintes);
  // Course flags: the alternation it does not run in is brown, and wins over the others; a solid
  // wish with a resource's hard unavailability keeps its fill under white lines.
  t = TraceDemiCase(BitGrille30 | BitGrille24 | BitGrille26, TEncodageCase::Cours, false, c, FondContraintes);
  EXPECT_EQ(t.Fond, RvbContraintes(167, 49, 46));
  t = TraceDemiCase(BitGrille29 | BitGrille26 | BitGrille28, TEncodageCase::Cours, false, c, FondContraintes);
  EXPECT_EQ(t.Fond, RvbContraintes(0, 128, 0));
  EXPECT_EQ(t.Hachure, THachureCase::TroisCouleurs);
  EXPECT_EQ(t.Hachures[0], 0x00FFFFFFu);
  // The alternative colour mode.
  DefinirAccessibiliteCouleur(contexte, true);
  const TCouleursContraintes a = CouleursContraintes(contexte);
  EXPECT_EQ(TraceDemiCase(BitGrille30 | BitGrille27, TEncodageCase::Ressource, false, a, FondContraintes).Fond,
            RvbContraintes(153, 0, 0));
  EXPECT_EQ(a.HachureJaune, RvbContraintes(255, 204, 0));
}

TEST(PeintureContraintes, HatchingPhasesAreZeroWithoutAHalfOrARow) {
  struct TCas {
    int Periode, Taille, Phase;
  };
  const TCas cas[] = {{12, 0, 0}, {12, -3, 0}, {12, 1, 0}, {12, 5, 2}, {12, 12, 0},
                      {12, 13, 11}, {12, 30, 6}, {16, 7, 2}, {16, 16, 0}, {16, 20, 12}};
  for (const TCas& c : cas) EXPECT_EQ(PhaseHachures(c.Periode, c.Taille), c.Phase) << c.Periode << " " << c.Taille;
  // A one-pixel column has no half, an empty row no height.
  const TPhasesHachures p = PhasesHachuresContraintes(1, 0);
  EXPECT_EQ(p.Colonne12 + p.Ligne12 + p.Colonne16 + p.Ligne16, 0);
  const TPhasesHachures q = PhasesHachuresContraintes(60, 15);
  EXPECT_EQ(q.Colonne12, 6);   // a half of 30
  EXPECT_EQ(q.Colonne16, 2);
  EXPECT_EQ(q.Ligne12, 9);
  EXPECT_EQ(q.Ligne16, 1);
}

TEST(PeintureContraintes, MiddayMarksAndCellContents) {
  EXPECT_TRUE(MarquesMiJournee(8, 8, 10).Haut);
  EXPECT_FALSE(MarquesMiJournee(8, 8, 10).Bas);
  EXPECT_TRUE(MarquesMiJournee(9, 8, 10).Bas);
  // Without a midday break both marks fall on the same boundary.
  EXPECT_TRUE(MarquesMiJournee(7, 8, 8).Bas);
  EXPECT_TRUE(MarquesMiJournee(8, 8, 8).Haut);
  // Several courses at once: counts, never pictures.
  EXPECT_EQ(ContenuCaseRessource(2, 1, true), TContenuCase::Nombres);
  EXPECT_EQ(ContenuCaseRessource(0, 0, false), TContenuCase::Rien);
  EXPECT_EQ(ContenuCaseRessource(4, 4, false), TContenuCase::ImageCase);
  EXPECT_EQ(ContenuCaseRessource(4, 5, false), TContenuCase::ImageDeuxMoities);
  EXPECT_EQ(ContenuCaseRessource(0, 5, false), TContenuCase::ImageDroite);
  TContexteApplication contexte;
  const TCouleursContraintes c = CouleursContraintes(contexte);
  // The counts in black on orange and on the background, in white on a dark fill.
  EXPECT_EQ(NombreDemiCase(0, 2, 2, c.Orange, c, FondContraintes).Couleur, NoirContraintes);
  EXPECT_EQ(NombreDemiCase(0, 2, 2, FondContraintes, c, FondContraintes).Couleur, NoirContraintes);
  EXPECT_EQ(NombreDemiCase(0, 2, 2, c.Rouge, c, FondContraintes).Couleur, 0x00FFFFFFu);
  EXPECT_TRUE(NombreDemiCase(0, 2, 2, FondContraintes, c, FondContraintes).Ecrit);
  EXPECT_FALSE(NombreDemiCase(0, 2, 1, FondContraintes, c, FondContraintes).Ecrit);  // only the second alternation changes
  EXPECT_FALSE(NombreDemiCase(1, 0, 2, FondContraintes, c, FondContraintes).Ecrit);
  // The one course of the courses tab: in its places, in its alternation's half.
  EXPECT_EQ(ContenuCaseCours(11, 10, 2, 0), TContenuCase::ImageGauche);
  EXPECT_EQ(ContenuCaseCours(12, 10, 2, 2), TContenuCase::Rien);
  EXPECT_EQ(ContenuCaseCours(10, 10, 2, 2), TContenuCase::ImageCase);
}

}  // namespace
}  // namespace brevanor
