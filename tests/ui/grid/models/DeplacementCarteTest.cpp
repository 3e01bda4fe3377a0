// The drag of the floating card as values: hit zones and cursors in both orientations, the
// move's snapping, the strip's limit and the day boundaries, the strips a card keeps, the
// length and half changes with their limits and flips, the release's calls to the grid,
// the double click, and a linked grid's ghost.
#include <gtest/gtest.h>

#include <vector>

#include "ui/grid/models/DeplacementCarte.h"

using namespace brevanor;
using namespace brevanor::deplacement;

namespace {

// A grid that records what the drag asks of it.
struct TGrilleEnregistree : IGrilleDrag {
  int Min = 1, Max = 4;
  int Apercus = 0, Depots = 0, Durees = 0, Frequences = 0, Remplacements = 0, Fins = 0;
  std::vector<TCaseDrag> Defilements;
  int DureeRedimension(int direction, bool plusGrande) override {
    (void)direction;
    return plusGrande ? Max : Min;
  }
  void ActualiserApercu() override { ++Apercus; }
  void DefilerVersCase(const TCaseDrag& c) override { Defilements.push_back(c); }
  void DeposerCours() override { ++Depots; }
  void ChangerDureeCours() override { ++Durees; }
  void ChangerFrequenceCours() override { ++Frequences; }
  void AppliquerRemplacement() override { ++Remplacements; }
  void FinDrag() override { ++Fins; }
  std::vector<bool> Debuts;  // each move's start, with its double-click flag
  void DebutDeplacement(bool doubleClic) override { Debuts.push_back(doubleClic); }
};

constexpr int Col = 40, Lig = 20;

// Strips as columns: 3 strips of `places` steps, `pas` steps a day, 100 places apart.
TGeometrieDrag geometrieColonnes(int places = 8, int pas = 8) {
  TGeometrieDrag g;
  g.EnColonnes = true;
  g.LargeurColonne = Col;
  g.HauteurLigne = Lig;
  g.NombreColonnes = 3;
  g.NombreLignes = places;
  g.LargeurSurface = 3 * Col;
  g.HauteurSurface = places * Lig;
  g.PasParJour = pas;
  g.PremierePlace = {0, 100, 200};
  g.NombrePlaces = {places, places, places};
  g.Ressource = {11, 12, 13};
  return g;
}

// The card of a course of `duree` steps at step `debut` of strip `bande` (strips as columns).
TCarteDrag carteColonne(int debut, int duree, int bande = 0, std::uint8_t quinzaine = 2) {
  TCarteDrag c;
  const int gauche = bande * Col + 1 + (quinzaine == 1 ? Col / 2 : 0);
  const int largeur = quinzaine == 2 ? Col : Col / 2;
  c.Rectangle = {gauche, debut * Lig + 1, gauche + largeur, (debut + duree) * Lig + 1};
  c.Place = c.PlaceInitiale = bande * 100 + debut;
  c.Duree = c.DureeInitiale = duree;
  c.Quinzaine = c.QuinzaineInitiale = quinzaine;
  return c;
}

// The pointer's pixel on a step (the press and the move take 2 pixels off the time axis).
int ySurEtape(int etape) { return etape * Lig + Lig / 2 + 2; }

}  // namespace

TEST(DeplacementCarteTest, LaMargeDesPoigneesSuitLeCadre) {
  EXPECT_EQ(MargePoignee(1), 3);
  EXPECT_EQ(MargePoignee(2), 6);
  EXPECT_EQ(MargePoignee(3), 7);
}

TEST(DeplacementCarteTest, LeCurseurDesPoigneesDansLesDeuxOrientations) {
  struct Cas {
    bool colonnes;
    int x, y;
    std::uint8_t quinzaine;
    TPoignees poignees;
    int attendu;
  };
  // Columns: a card 40 x 60; rows: 60 x 40; frame 1, margin 3.
  const TPoignees finSeule{false, false, false, false, true, false};
  const TPoignees finDeux{false, false, false, false, true, true};
  const TPoignees finAvant{false, false, false, false, false, true};
  const TPoignees debutDeux{false, false, true, true, false, false};
  const TPoignees debutAvant{false, false, true, false, false, false};
  const TPoignees debutApres{false, false, false, true, false, false};
  const TPoignees droite{false, true, false, false, false, false};
  const TPoignees gauche{true, false, false, false, false, false};
  const std::vector<Cas> cas = {
      {true, 20, 58, 2, finSeule, 3},   {true, 20, 58, 2, finDeux, 5},    {true, 20, 58, 2, finAvant, 4},
      {true, 20, 1, 2, debutDeux, 5},   {true, 20, 1, 2, debutAvant, 4},  {true, 20, 1, 2, debutApres, 3},
      {true, 20, 30, 2, finDeux, 0},    {true, 20, 56, 2, finSeule, 0},   {true, 38, 30, 0, droite, 6},
      {true, 38, 30, 2, droite, 7},     {true, 38, 30, 1, droite, 0},     {true, 1, 30, 1, gauche, 7},
      {true, 1, 30, 2, gauche, 6},      {true, 1, 30, 0, gauche, 0},      {false, 58, 20, 2, finSeule, 6},
      {false, 58, 20, 2, finDeux, 8},   {false, 58, 20, 2, finAvant, 7},  {false, 1, 20, 2, debutDeux, 8},
      {false, 30, 38, 0, droite, 3},    {false, 30, 38, 2, droite, 4},    {false, 30, 1, 1, gauche, 4},
      {false, 30, 1, 2, gauche, 3},     {false, 30, 20, 2, finDeux, 0},
  };
  for (const Cas& c : cas) {
    TEntreeCurseur e;
    e.EnColonnes = c.colonnes;
    e.Largeur = c.colonnes ? 40 : 60;
    e.Hauteur = c.colonnes ? 60 : 40;
    e.X = c.x;
    e.Y = c.y;
    e.Quinzaine = c.quinzaine;
    e.Poignees = c.poignees;
    EXPECT_EQ(CurseurCarte(e), c.attendu) << c.colonnes << " " << c.x << "," << c.y << " half " << int(c.quinzaine);
  }
}

TEST(DeplacementCarteTest, UneCarteDeplaceeNeMontreAucunePoignee) {
  TEntreeCurseur e;
  e.Largeur = 40;
  e.Hauteur = 60;
  e.X = 20;
  e.Y = 58;
  e.Poignees.FinApres = e.Poignees.FinAvant = true;
  e.PlaceInitiale = false;
  EXPECT_EQ(CurseurCarte(e), -1);
}

TEST(DeplacementCarteTest, LeDeplacementResteDansLaJourneeDeLaBande) {
  // A card of 3 steps in a strip of 8 steps (one day) never starts beyond step 5.
  TGrilleEnregistree grille;
  TDeplacementCarte drag(geometrieColonnes(8, 8), grille);
  ASSERT_TRUE(drag.Appuyer(carteColonne(0, 3), 20, ySurEtape(0), 0, false));
  EXPECT_EQ(drag.Genre, DragDeplacement);
  EXPECT_TRUE(drag.FantomeVisible);
  for (const auto& [y, place] : std::vector<std::pair<int, int>>{{ySurEtape(3), 3}, {ySurEtape(6), 5},
                                                                  {ySurEtape(7), 5}, {400, 5}, {ySurEtape(2), 2}}) {
    drag.Deplacer(20, y);
    EXPECT_EQ(drag.Place, place) << y;
    EXPECT_LE(drag.Cellule.Y, 5);
  }
  // Moved later, the grid scrolls to the card's last cell; moved earlier to its first.
  ASSERT_GE(grille.Defilements.size(), 2u);
  EXPECT_EQ(grille.Defilements.front(), (TCaseDrag{0, 6}));
  EXPECT_EQ(grille.Defilements.back(), (TCaseDrag{0, 2}));
}

TEST(DeplacementCarteTest, AuPassageDUnJourLaCarteArriveDansLeJourDuPointeur) {
  // Strips of 8 steps holding two days of 4; a card of 2 steps.
  TGrilleEnregistree grille;
  {
    // Later: grabbed by its second cell at steps 0-1, the pointer on step 4 would put it on
    // 3-4; it lands at the first step of day 1.
    TDeplacementCarte drag(geometrieColonnes(8, 4), grille);
    ASSERT_TRUE(drag.Appuyer(carteColonne(0, 2), 20, ySurEtape(1), 0, false));
    EXPECT_EQ(drag.DecalagePrise, 1);
    drag.Deplacer(20, ySurEtape(4));
    EXPECT_EQ(drag.Place, 4);
  }
  {
    // Earlier: grabbed by its first cell at steps 4-5, the pointer on step 3 would put it on
    // 3-4; it ends at the last step of day 0.
    TDeplacementCarte drag(geometrieColonnes(8, 4), grille);
    ASSERT_TRUE(drag.Appuyer(carteColonne(4, 2), 20, ySurEtape(4), 0, false));
    EXPECT_EQ(drag.DecalagePrise, 0);
    drag.Deplacer(20, ySurEtape(3));
    EXPECT_EQ(drag.Place, 2);
  }
  {
    // Within the card's day a straddling start returns to the card's cell.
    TDeplacementCarte drag(geometrieColonnes(8, 4), grille);
    ASSERT_TRUE(drag.Appuyer(carteColonne(1, 2), 20, ySurEtape(1), 0, false));
    drag.Deplacer(20, ySurEtape(2));
    EXPECT_EQ(drag.Place, 2);
    drag.Deplacer(20, ySurEtape(3));
    EXPECT_EQ(drag.Place, 2);
  }
}

TEST(DeplacementCarteTest, LesBandesQueLaCarteGarde) {
  struct Cas {
    bool planning, complexe, remplacement;
    int colonneAttendue;
  };
  // On the planning window's grid the card keeps its column unless a room change is
  // previewed at its initial place; on the complex-course grid always.
  for (const Cas& c : std::vector<Cas>{{false, false, false, 2}, {true, false, false, 0}, {true, false, true, 2},
                                       {false, true, false, 0}, {false, true, true, 0}}) {
    TGrilleEnregistree grille;
    TGeometrieDrag g = geometrieColonnes();
    g.GrillePlanning = c.planning;
    g.GrilleComplexe = c.complexe;
    TCarteDrag carte = carteColonne(1, 2);
    carte.Remplacement = c.remplacement;
    carte.SallePresente = carte.SalleCible = 11;
    TDeplacementCarte drag(g, grille);
    ASSERT_TRUE(drag.Appuyer(carte, 20, ySurEtape(1), 0, false));
    drag.Deplacer(2 * Col + 20, ySurEtape(4));
    EXPECT_EQ(drag.Cellule.X, c.colonneAttendue) << c.planning << c.complexe << c.remplacement;
    if (c.remplacement && c.planning) {
      // Across rooms the card keeps its time; the preview's target follows the strip.
      EXPECT_EQ(drag.Cellule.Y, 1);
      EXPECT_EQ(drag.Carte.SalleCible, 13u);
      EXPECT_EQ(drag.Place, 201);
    }
  }
}

TEST(DeplacementCarteTest, LeDeplacementEnLignesEchangeLesAxes) {
  // Strips as rows: 8 steps across, 3 strips down; a card of 3 steps.
  TGeometrieDrag g = geometrieColonnes();
  g.EnColonnes = false;
  g.LargeurColonne = Lig;
  g.HauteurLigne = Col;
  g.NombreColonnes = 8;
  g.NombreLignes = 3;
  g.LargeurSurface = 8 * Lig;
  g.HauteurSurface = 3 * Col;
  TCarteDrag carte;
  carte.Rectangle = {1, 1, 3 * Lig + 1, Col + 1};
  carte.Duree = carte.DureeInitiale = 3;
  TGrilleEnregistree grille;
  TDeplacementCarte drag(g, grille);
  ASSERT_TRUE(drag.Appuyer(carte, ySurEtape(0), 20, 0, false));
  drag.Deplacer(ySurEtape(7), Col + 20);
  EXPECT_EQ(drag.Cellule, (TCaseDrag{5, 1}));
  EXPECT_EQ(drag.Place, 105);
}

TEST(DeplacementCarteTest, LeChangementDeDureeSuitSesLimites) {
  TGrilleEnregistree grille;  // lengths 1 to 4 by either edge
  TDeplacementCarte drag(geometrieColonnes(), grille);
  const TCarteDrag carte = carteColonne(0, 2);
  // The bottom pulled (cursor 3): the end moves between 1 and 4 steps.
  ASSERT_TRUE(drag.Appuyer(carte, 20, carte.Rectangle.Bottom - 1, CurseurPoigneeBas, false));
  EXPECT_EQ(drag.Genre, DragDuree);
  EXPECT_EQ(drag.BordDeplace, 3);
  EXPECT_EQ(drag.LimiteMin, carte.Rectangle.Top + Lig);
  EXPECT_EQ(drag.LimiteMax, carte.Rectangle.Top + 4 * Lig - 2);
  drag.Deplacer(20, 500);
  EXPECT_EQ(drag.Duree, 4);
  EXPECT_EQ(drag.Fantome.Bottom, drag.LimiteMax);
  drag.Deplacer(20, 0);
  EXPECT_EQ(drag.Duree, 1);
  // Back at the initial length the release changes nothing.
  drag.Deplacer(20, carte.Rectangle.Bottom);
  EXPECT_EQ(drag.Duree, 2);
  drag.Relacher();
  EXPECT_EQ(grille.Durees, 0);
  EXPECT_EQ(grille.Fins, 1);
  EXPECT_FALSE(drag.EnDeplacement);

  // The top pulled: the start moves, the end stays.
  TDeplacementCarte debut(geometrieColonnes(), grille);
  const TCarteDrag basse = carteColonne(4, 2);
  ASSERT_TRUE(debut.Appuyer(basse, 20, basse.Rectangle.Top + 3, CurseurPoigneeDoubleVerticale, false));
  EXPECT_EQ(debut.BordDeplace, 2);
  EXPECT_EQ(debut.LimiteMax, basse.Rectangle.Bottom - Lig);
  EXPECT_EQ(debut.LimiteMin, basse.Rectangle.Bottom - 4 * Lig + 2);
  debut.Deplacer(20, 45);
  EXPECT_EQ(debut.Place, 2);
  EXPECT_EQ(debut.Duree, 4);
  debut.Relacher();
  EXPECT_EQ(grille.Durees, 1);
}

TEST(DeplacementCarteTest, LeChangementDeQuinzaineBasculeAuxTroisQuarts) {
  for (const bool colonnes : {true, false}) {
    // A card of half 0 in a 40-pixel cell; its right (bottom) side pulled.
    TGeometrieDrag g = geometrieColonnes();
    g.EnColonnes = colonnes;
    g.DeuxQuinzaines = true;
    if (!colonnes) {
      g.LargeurColonne = Lig;
      g.HauteurLigne = Col;
    }
    TCarteDrag carte;
    carte.Rectangle = colonnes ? TRectBloc{1, 1, 21, 41} : TRectBloc{1, 1, 41, 21};
    carte.Duree = carte.DureeInitiale = 2;
    carte.Quinzaine = carte.QuinzaineInitiale = 0;
    TGrilleEnregistree grille;
    TDeplacementCarte drag(g, grille);
    const auto point = [&](int a, int b) { return colonnes ? std::pair{a, b} : std::pair{b, a}; };
    auto [x0, y0] = point(19, 20);
    ASSERT_TRUE(drag.Appuyer(carte, x0, y0, colonnes ? CurseurPoigneeDroite : CurseurPoigneeBas, false));
    EXPECT_EQ(drag.Genre, DragQuinzaine);
    EXPECT_EQ(drag.BordDeplace, colonnes ? 1 : 3);
    EXPECT_EQ(drag.QuinzaineVisee, 2);
    auto [x1, y1] = point(1 + 30, 20);  // at three quarters: no flip yet
    drag.Deplacer(x1, y1);
    EXPECT_EQ(drag.Quinzaine, 0);
    auto [x2, y2] = point(1 + 31, 20);
    drag.Deplacer(x2, y2);
    EXPECT_EQ(drag.Quinzaine, 2);
    EXPECT_EQ(drag.QuinzaineVisee, 0);
    EXPECT_EQ(colonnes ? drag.Fantome.Right : drag.Fantome.Bottom, 1 + 31);
    auto [x3, y3] = point(1 + 25, 20);  // back before three quarters: half 0 again
    drag.Deplacer(x3, y3);
    EXPECT_EQ(drag.Quinzaine, 0);
    drag.Deplacer(x2, y2);
    drag.Relacher();
    EXPECT_EQ(grille.Frequences, 1) << colonnes;
  }
  // A weekly card whose left side is pulled past a quarter takes half 1; released back at
  // its half it changes nothing.
  TGeometrieDrag g = geometrieColonnes();
  g.DeuxQuinzaines = true;
  TCarteDrag carte = carteColonne(0, 2);
  TGrilleEnregistree grille;
  TDeplacementCarte drag(g, grille);
  ASSERT_TRUE(drag.Appuyer(carte, 2, 20, CurseurPoigneeGauche, false));
  EXPECT_EQ(drag.BordDeplace, 0);
  EXPECT_EQ(drag.QuinzaineVisee, 1);
  drag.Deplacer(1 + 11, 20);
  EXPECT_EQ(drag.Quinzaine, 1);
  drag.Deplacer(1 + 9, 20);
  EXPECT_EQ(drag.Quinzaine, 2);
  drag.Relacher();
  EXPECT_EQ(grille.Frequences, 0);
}

TEST(DeplacementCarteTest, LeDoubleClicDeposeSeulementUnCoursNonPlaceOuDeplace) {
  struct Cas {
    bool place, deplace, occupation;
    int depots;
  };
  for (const Cas& c : std::vector<Cas>{{true, false, false, 0}, {false, false, false, 1}, {true, true, false, 1},
                                       {false, false, true, 0}}) {
    TGrilleEnregistree grille;
    TDeplacementCarte drag(geometrieColonnes(), grille);
    TCarteDrag carte = carteColonne(1, 2);
    carte.CoursPlace = c.place;
    carte.ModeOccupation = c.occupation;
    if (c.deplace) carte.Place = 3;
    EXPECT_FALSE(drag.Appuyer(carte, 20, ySurEtape(1), 0, true));
    EXPECT_EQ(grille.Depots, c.depots) << c.place << c.deplace << c.occupation;
    EXPECT_FALSE(drag.FantomeVisible);
  }
}

// A move's start is told to the grid, a double click's too before its drop; on a read-only
// base a double click only starts a move; with a room change previewed it applies the
// replacement (not on the weekly planning, which drops).
TEST(DeplacementCarteTest, LeDebutDuDeplacementEtLesDoubleClicsParticuliers) {
  struct Cas {
    bool lectureSeule, remplacement, hebdomadaire, doubleClic;
    int depots, remplacements;
  };
  for (const Cas& c : std::vector<Cas>{{false, false, false, false, 0, 0},
                                       {true, false, false, true, 0, 0},
                                       {false, true, false, true, 0, 1},
                                       {true, true, false, true, 0, 0},
                                       {false, true, true, true, 1, 0}}) {
    TGrilleEnregistree grille;
    TGeometrieDrag g = geometrieColonnes();
    g.PlanningHebdomadaire = c.hebdomadaire;
    TDeplacementCarte drag(g, grille);
    TCarteDrag carte = carteColonne(1, 2);
    carte.CoursPlace = false;
    carte.LectureSeule = c.lectureSeule;
    carte.Remplacement = c.remplacement;
    carte.SallePresente = 11;
    carte.SalleCible = 12;
    const bool depot = c.doubleClic && !c.lectureSeule;
    EXPECT_EQ(drag.Appuyer(carte, 20, ySurEtape(1), 0, c.doubleClic), !depot);
    EXPECT_EQ(grille.Debuts, (std::vector<bool>{depot}));
    EXPECT_EQ(drag.EnDeplacement, !depot);
    EXPECT_EQ(grille.Depots, c.depots) << c.lectureSeule << c.remplacement << c.hebdomadaire;
    EXPECT_EQ(grille.Remplacements, c.remplacements) << c.lectureSeule << c.remplacement << c.hebdomadaire;
  }
}

TEST(DeplacementCarteTest, LeFantomeDUneGrilleLieeGardeSesFractionsDeCase) {
  // The cell (1, 1) of a 40 x 20 grid, the ghost a quarter of a cell in from each side, on a
  // 80 x 10 grid.
  const TCelluleTaille source{40, 20, 5, 5}, cible{80, 10, 5, 5};
  const TRectBloc fantome{41 + 10, 21 + 5, 81 - 10, 43 - 5};
  const TRectBloc lie = FantomeLie(fantome, source, cible);
  EXPECT_EQ(lie, (TRectBloc{81 + 20, 11 + 3, 161 - 20, 23 - 3}));
  // The same grid gives the same ghost back.
  EXPECT_EQ(FantomeLie(fantome, source, source), fantome);
}
