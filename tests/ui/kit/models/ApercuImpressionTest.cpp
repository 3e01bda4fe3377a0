#include <gtest/gtest.h>

#include <algorithm>

#include "ui/kit/models/ApercuImpression.h"

namespace brevanor::apercu {
namespace {

TEST(ApercuImpression, TheSheetIsScaledToThePanelAndCentred) {
  // The height gives 144 / 297 and a width of 102 > 94: the width bounds the sheet.
  TPageApercu p = CalculerPage(100, 150, 210, 297, false);
  ASSERT_TRUE(p.Dessinee);
  EXPECT_EQ(p.Feuille, (TCadre{3, 8, 97, 141}));
  EXPECT_DOUBLE_EQ(p.Echelle, 94.0 / 210);
  // A wide panel: the height bounds it.
  p = CalculerPage(400, 150, 210, 297, false);
  EXPECT_EQ(p.Feuille.Hauteur(), 144);
  EXPECT_EQ(p.Feuille.Largeur(), 102);
  EXPECT_EQ(p.Feuille.Left, (400 - 102) / 2);
  // Landscape: the long side across, from the width, then bounded by the height.
  p = CalculerPage(306, 400, 210, 297, true);
  EXPECT_EQ(p.Feuille.Largeur(), 300);
  EXPECT_EQ(p.Feuille.Hauteur(), 212);
  p = CalculerPage(306, 150, 210, 297, true);
  EXPECT_EQ(p.Feuille.Hauteur(), 144);
  EXPECT_EQ(p.Feuille.Largeur(), 204);
  // Nothing drawn for a sheet without a side, or a panel without room.
  EXPECT_FALSE(CalculerPage(100, 150, 210, 0, false).Dessinee);
  EXPECT_FALSE(CalculerPage(100, 150, 0, 297, true).Dessinee);
  EXPECT_FALSE(CalculerPage(6, 150, 210, 297, false).Dessinee);
}

TEST(ApercuImpression, MarginsContentAndGridCells) {
  const TPageApercu p = CalculerPage(216, 303, 210, 297, false);  // 1 pixel a millimetre
  ASSERT_DOUBLE_EQ(p.Echelle, 1.0);
  const TCadre z = ZoneImprimable(p, 10, 20, 5, 15);
  EXPECT_EQ(z, (TCadre{p.Feuille.Left + 10, p.Feuille.Top + 5, p.Feuille.Right - 20, p.Feuille.Bottom - 15}));
  const TCadre c = ZoneContenu(z, true);
  EXPECT_EQ(c.Top, z.Top + 7);
  EXPECT_EQ(c.Bottom, z.Bottom - 7);
  EXPECT_EQ(ZoneContenu(z, false).Bottom, z.Bottom);
  EXPECT_EQ(BandePiedDePage(z), (TCadre{z.Left, z.Bottom - 7, z.Right, z.Bottom}));

  const TCadre contenu{0, 0, 202, 101};
  const std::vector<TCadre> cellules = CellulesGrilles(contenu, 2, 1);  // (202 - 2) / 2 = 100, (101 - 1) / 1
  ASSERT_EQ(cellules.size(), 2u);
  EXPECT_EQ(cellules[0], (TCadre{5, 5, 100, 100}));
  EXPECT_EQ(cellules[1], (TCadre{105, 5, 200, 100}));
  // No grid for a count of 0 (nothing is divided by it), nor for cells without room.
  EXPECT_TRUE(CellulesGrilles(contenu, 0, 1).empty());
  EXPECT_TRUE(CellulesGrilles(contenu, 3, 0).empty());
  EXPECT_TRUE(CellulesGrilles(contenu, -1, 2).empty());
  EXPECT_TRUE(CellulesGrilles(TCadre{0, 0, 6, 6}, 1, 1).empty());
}

TEntreeGrille grilleDixHoraires() {
  TEntreeGrille e;
  e.Cellule = {0, 0, 206, 161};  // grid proper: 9 to 159, 150 high
  e.NombreColonnes = 5;
  e.NombreLignes = 10;
  e.LargeurMaxColonne = 10;
  e.LargeurMaxLigne = 20;
  e.HauteurPolice = 6;
  return e;
}

int traitsGrille(const TDispositionGrille& d, TTraitGrille t) {
  return static_cast<int>(std::count_if(d.Traits.begin(), d.Traits.end(), [&](const TSegment& s) { return s.Trait == t; }));
}

TEST(ApercuImpression, AGridSharesItsCellAmongLegendsColumnsAndRows) {
  TEntreeGrille e = grilleDixHoraires();
  TDispositionGrille d = DisposerGrille(e);
  EXPECT_EQ(d.Titre, (TCadre{2, 0, 204, 9}));
  EXPECT_EQ(d.Grille, (TCadre{0, 9, 206, 159}));
  EXPECT_EQ(d.LargeurLegende, 26);
  EXPECT_EQ(d.HauteurLegende, 10);
  EXPECT_EQ(d.LargeurColonne, (206 - 26) / 5);
  EXPECT_EQ(d.HauteurLigne, (150 - 10) / 10);
  EXPECT_EQ(d.Lignes.size(), 10u);
  EXPECT_EQ(d.Lignes.front(), 19);
  EXPECT_EQ(d.Colonnes, (std::vector<int>{26, 62, 98, 134, 170}));
  // Columns end with a line across the days; rows only with every grid line.
  EXPECT_EQ(traitsGrille(d, TTraitGrille::Quadrillage), 5);
  e.Quadrillage = true;
  EXPECT_EQ(traitsGrille(DisposerGrille(e), TTraitGrille::Quadrillage), 15);
  // The sample courses: rows 1 to 3 of the first column, row 4 of the second.
  ASSERT_EQ(d.Cours.size(), 4u);
  EXPECT_EQ(d.Cours[3].Zone, (TCadre{63, 19 + 3 * 14 + 1, 62 + 36, 19 + 4 * 14}));
  EXPECT_EQ(d.Cours[1].Couleur, 0xFF0000u);

  // Columns and rows are raised to their labels, and stop where they no longer fit.
  e = grilleDixHoraires();
  e.LargeurMaxColonne = 50;  // 56 a column: three fit in 180
  e.NombreLignes = 20;       // 7 high (the font's 6 + 4 = 10): rows stop above the bottom
  d = DisposerGrille(e);
  EXPECT_EQ(d.LargeurColonne, 56);
  EXPECT_EQ(d.Colonnes.size(), 3u);
  EXPECT_EQ(d.HauteurLigne, 10);
  EXPECT_EQ(d.Lignes.size(), 14u);  // tops 19 to 149, the last at most 159 - 4 - 6
  // No label on an axis: nothing on it, no division by its count, no sample course.
  e.NombreColonnes = 0;
  d = DisposerGrille(e);
  EXPECT_EQ(d.LargeurColonne, 0);
  EXPECT_TRUE(d.Colonnes.empty());
  EXPECT_TRUE(d.Cours.empty());
}

TEST(ApercuImpression, HalfBoardBreaksAndContoursFollowTheTimesAxis) {
  TEntreeGrille e = grilleDixHoraires();
  e.DemiPension = e.RecreationMatin = e.RecreationSoir = true;
  e.ContourJours = true;
  e.LegendeBas = true;
  TDispositionGrille d = DisposerGrille(e);
  const int haut = d.Lignes.front(), h = d.HauteurLigne;
  const int gauche = d.Colonnes.front(), droite = d.XLegendeDroite;
  std::vector<TSegment> attendus = {{gauche, haut + 4 * h + 1, droite, haut + 4 * h + 1, TTraitGrille::DemiPension},
                                    {gauche, haut + 6 * h - 1, droite, haut + 6 * h - 1, TTraitGrille::DemiPension},
                                    {gauche, haut + 2 * h + 1, droite, haut + 2 * h + 1, TTraitGrille::Recreation},
                                    {gauche, haut + 8 * h + 1, droite, haut + 8 * h + 1, TTraitGrille::Recreation}};
  for (const TSegment& s : attendus)
    EXPECT_NE(std::find(d.Traits.begin(), d.Traits.end(), s), d.Traits.end()) << s.Y1;
  // The days' contour along the axis across: top and bottom, between the legends.
  EXPECT_EQ(traitsGrille(d, TTraitGrille::Contour), 2);
  EXPECT_NE(std::find(d.Traits.begin(), d.Traits.end(), TSegment{gauche, d.Grille.Top, droite, d.Grille.Top, TTraitGrille::Contour}),
            d.Traits.end());

  // Fewer rows than the lines need: only those after rows drawn.
  e.NombreLignes = 5;
  d = DisposerGrille(e);
  EXPECT_EQ(traitsGrille(d, TTraitGrille::DemiPension), 1);
  EXPECT_EQ(traitsGrille(d, TTraitGrille::Recreation), 1);
  e.NombreLignes = 3;
  EXPECT_EQ(traitsGrille(DisposerGrille(e), TTraitGrille::DemiPension), 0);

  // With the times across, the lines are vertical after the columns, and rows end with lines.
  e = grilleDixHoraires();
  e.Abscisse = false;
  e.NombreColonnes = 10;
  e.NombreLignes = 5;
  e.LargeurMaxColonne = 4;
  e.DemiPension = true;
  d = DisposerGrille(e);
  ASSERT_GE(d.Colonnes.size(), 6u);
  const int x = d.Colonnes.front() + 4 * d.LargeurColonne + 1;
  EXPECT_NE(std::find(d.Traits.begin(), d.Traits.end(), TSegment{x, d.Lignes.front(), x, d.YLegendeBas, TTraitGrille::DemiPension}),
            d.Traits.end());
  EXPECT_EQ(traitsGrille(d, TTraitGrille::Quadrillage), 5);
}

TEST(ApercuImpression, LabelsOfASheet) {
  const TCadre z{10, 20, 110, 220};
  std::vector<TCadre> e = DisposerEtiquettes(z, 1.0, 3, 2, 30, 40, 2, 5);
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e[0], (TCadre{12, 22, 42, 62}));
  EXPECT_EQ(e[4], (TCadre{12 + 32, 22 + 45, 12 + 32 + 30, 22 + 45 + 40}));
  // Too wide: the width shrinks to share the area less the gaps and 4 pixels.
  e = DisposerEtiquettes(z, 1.0, 3, 1, 50, 40, 2, 5);
  EXPECT_EQ(e[0].Largeur(), (100 - 4 - 4) / 3);
  EXPECT_LE(e[2].Right, z.Right - 2);
  EXPECT_TRUE(DisposerEtiquettes(z, 1.0, 0, 1, 50, 40, 2, 5).empty());
  EXPECT_TRUE(DisposerEtiquettes(z, 1.0, 60, 1, 50, 40, 2, 5).empty());  // no room left for a label
}

TEST(ApercuImpression, TheFooterIsShortenedInItsCopyOnly) {
  const auto mesure = [](const std::string& t) { return static_cast<int>(t.size()) * 4; };  // 4 a byte
  const std::string pied = "Imprimé le lundi";
  EXPECT_EQ(TexteAjuste(pied, 1000, mesure), pied);
  EXPECT_EQ(TexteAjuste(pied, 35, mesure), "Imprimé");  // 8 bytes: "é" is removed whole
  EXPECT_EQ(TexteAjuste(pied, 27, mesure), "Imprim");
  EXPECT_EQ(TexteAjuste(pied, 0, mesure), "");
  EXPECT_EQ(pied, "Imprimé le lundi");
}

TEST(ApercuImpression, TimeLabels) {
  const std::vector<std::string> h = {"8h00", "9h00"};
  EXPECT_EQ(LibelleHoraire(h, 1, THoraires::SurGrille), "9h00");
  EXPECT_EQ(LibelleHoraire(h, 5, THoraires::SurGrille), "");
  EXPECT_EQ(LibelleHoraire(h, 0, THoraires::DansCours), "");
  EXPECT_EQ(LibelleHoraire(h, 1, THoraires::ParSequence), "2");
}

}  // namespace
}  // namespace brevanor::apercu
