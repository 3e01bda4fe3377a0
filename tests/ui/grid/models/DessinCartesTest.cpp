#include "ui/grid/models/DessinCartes.h"

#include <gtest/gtest.h>

#include <map>

using namespace brevanor::cartes;

namespace {

TEST(DessinCartes, LargeurCadreEtTailles) {
  EXPECT_EQ(LargeurCadre(70, 21), 3);
  EXPECT_EQ(LargeurCadre(100, 40), 4);  // at most 4
  EXPECT_EQ(LargeurCadre(6, 40), 0);
  // Strips as columns: min(15% of 70 = 10.5 -> 11, 30% of 20 x 2 = 12).
  EXPECT_EQ(TailleBouton({true, 70, 20}, 2), 11);
  EXPECT_EQ(TailleBouton({true, 100, 20}, 1), 6);
  // Strips as rows: min(30% of 30 x 1 = 9, 15% of 60 = 9).
  EXPECT_EQ(TailleBouton({false, 30, 60}, 1), 9);
  EXPECT_EQ(TailleBouton({false, 30, 100}, 3), 15);
  EXPECT_EQ(TaillePoliceBoutons(11), 8);
  EXPECT_EQ(TaillePoliceBoutons(15), 10);
}

TEST(DessinCartes, HauteurDuTexte) {
  EXPECT_EQ(HauteurPoliceTexte(2, 20), -11);  // (5 - 40) div 3
  EXPECT_EQ(HauteurPoliceTexte(1, 20), -11);  // one step an hour counts as two
  EXPECT_EQ(HauteurPoliceTexte(4, 10), -11);
  EXPECT_EQ(HauteurPoliceTexte(2, 3), 0);     // (5 - 6) div 3 truncates to 0: no text
  EXPECT_EQ(HauteurPoliceTexte(1, 2), 0);
  EXPECT_EQ(TaillePoliceTexte(-11), 8);
  EXPECT_EQ(TaillePoliceTexte(-30), 8);
  EXPECT_EQ(TaillePoliceTexte(-4), 7);
}

TEST(DessinCartes, PausesRestentVisibles) {
  const TRectCarte r{0, 0, 50, 40};
  // Morning break at step 4, afternoon at 12.
  EXPECT_EQ(AjusterPauses(r, 4, 2, 4, 12).Top, 1);
  EXPECT_EQ(AjusterPauses(r, 10, 2, 4, 12).Bottom, 39);  // ends at the afternoon break
  EXPECT_EQ(AjusterPauses(r, 2, 2, 4, 12), (TRectCarte{0, 0, 50, 39}));
  EXPECT_EQ(AjusterPauses(r, 5, 2, 4, 12), r);
  EXPECT_EQ(AjusterPauses(r, 4, 2, -1, -1), r);  // no break
  // Starting at a break wins over ending at the other.
  EXPECT_EQ(AjusterPauses(r, 4, 8, 4, 12), (TRectCarte{0, 1, 50, 40}));
}

TEST(DessinCartes, RectangleDuCoursColonnes) {
  TEntreeRectangleCours e;
  e.Geometrie = {true, 80, 20};
  e.NombreCours = 2;
  e.PlaceCarte = 2;
  e.PlaceCours = 3;
  e.DureeCours = 2;
  e.Marge = 2;
  const TRectCarte carte{0, 0, 80, 60};
  // A later course of a card of several starts lower, L rows high less 2.
  TRectangleCours c = RectangleDuCours(e, carte);
  EXPECT_EQ(c.Rectangle, (TRectCarte{0, 20, 80, 58}));
  EXPECT_EQ(c.HauteurUtile, 36);
  // Both halves shown: each fortnight takes its half, a weekly course the whole width.
  e.DeuxQuinzaines = true;
  e.PeriodeCours = 0;
  EXPECT_EQ(RectangleDuCours(e, carte).Rectangle, (TRectCarte{0, 20, 40, 58}));
  e.PeriodeCours = 1;
  EXPECT_EQ(RectangleDuCours(e, carte).Rectangle, (TRectCarte{40, 20, 80, 58}));
  e.PeriodeCours = 2;
  EXPECT_EQ(RectangleDuCours(e, carte).Rectangle, (TRectCarte{0, 20, 80, 58}));
  // Not split: a card forced to a half, the daily week grid's cards, one half shown.
  e.PeriodeCours = 0;
  for (auto change : {+[](TEntreeRectangleCours& x) { x.QuinzaineInitiale = 0; },
                      +[](TEntreeRectangleCours& x) { x.GenreCarte = 9; },
                      +[](TEntreeRectangleCours& x) { x.ContexteGrille = 5; },
                      +[](TEntreeRectangleCours& x) { x.DeuxQuinzaines = false; }}) {
    TEntreeRectangleCours f = e;
    change(f);
    EXPECT_EQ(RectangleDuCours(f, carte).Rectangle.Right, 80);
  }
  // A card of one course draws over the whole rectangle.
  e.NombreCours = 1;
  e.DeuxQuinzaines = false;
  EXPECT_EQ(RectangleDuCours(e, carte).Rectangle, carte);
}

TEST(DessinCartes, RectangleDuCoursLignes) {
  TEntreeRectangleCours e;
  e.Geometrie = {false, 30, 40};
  e.NombreCours = 2;
  e.PlaceCarte = 5;
  e.PlaceCours = 6;
  e.DureeCours = 1;
  e.Marge = 1;
  e.DeuxQuinzaines = true;
  e.PeriodeCours = 1;
  const TRectCarte carte{0, 0, 60, 40};
  TRectangleCours c = RectangleDuCours(e, carte);
  EXPECT_EQ(c.Rectangle, (TRectCarte{30, 20, 58, 40}));
  EXPECT_EQ(c.HauteurUtile, 18);
  // As rows, the card kind and grid kind do not stop the split; another grid splits always.
  e.GenreCarte = 9;
  EXPECT_EQ(RectangleDuCours(e, carte).Rectangle.Top, 20);
  e.GrilleEmploiDuTemps = false;
  e.DeuxQuinzaines = false;
  EXPECT_EQ(RectangleDuCours(e, carte).Rectangle.Top, 20);
}

TEST(DessinCartes, ColonnesDuPlanningDesConseils) {
  TEntreeRectangleCours e;
  e.Geometrie = {true, 90, 20};
  e.GrilleEmploiDuTemps = false;
  e.PlanningConseils = true;
  e.Famille = 1;
  e.NombreCours = 3;
  e.CoursSimultanes = 3;
  const TRectCarte carte{0, 0, 90, 20};
  e.Rang = 2;
  TRectCarte r = RectangleDuCours(e, carte).Rectangle;
  EXPECT_EQ(r.Left, 29);  // 0 + 30 + min(0, 2) - 1
  EXPECT_EQ(r.Right, 59);
  // A width that does not divide: 92 = 3 x 30 + 2.
  e.Rang = 1;
  r = RectangleDuCours(e, {0, 0, 92, 20}).Rectangle;
  EXPECT_EQ(r.Left, 0);
  EXPECT_EQ(r.Right, 31);
  e.Rang = 0;  // no rank: unchanged
  EXPECT_EQ(RectangleDuCours(e, carte).Rectangle.Left, 0);
  // Family 0 has no columns, but the course under a point takes them.
  e.Rang = 2;
  e.Famille = 0;
  EXPECT_EQ(RectangleDuCours(e, carte).Rectangle.Left, 0);
  e.SousPoint = true;
  EXPECT_EQ(RectangleDuCours(e, carte).Rectangle.Left, 29);
}

TEST(DessinCartes, MesuresDuCours) {
  TMesureCours m = MesurerCours(3, false, -11);
  EXPECT_EQ(m.Cadre, 1);
  EXPECT_EQ(m.Marge, 1);
  EXPECT_EQ(m.HauteurLigneTexte, 12);
  EXPECT_EQ(NombreLignes(m, 38), 3);
  m = MesurerCours(3, true, -11);  // marked: thicker frame, wider margin
  EXPECT_EQ(m.Cadre, 2);
  EXPECT_EQ(m.Marge, 2 + 3 + 2);
  EXPECT_EQ(NombreLignes(m, -5), 0);
}

TEST(DessinCartes, MarquesDesCauses) {
  const std::map<int, const char*> images{{4, "DiagFicheCoursJaune"},          {11, "DiagFicheCoursJaune"},
                                          {12, "DiagFicheCoursOrangeGaranti"}, {13, "DiagFicheCoursViolet"},
                                          {14, "DiagFicheCoursBleuClairSucc"}, {19, "DiagFicheCoursBleuClairIncomp"},
                                          {20, "DiagFicheCoursMarron"},        {28, "DiagFicheCoursBleuClairMHM"},
                                          {36, "DiagFicheCoursVert"},          {37, "DiagFicheCoursRose"},
                                          {41, "DiagFicheCoursMarronDemiPension"},
                                          {50, "DiagFicheCoursHorsSalle"},     {54, "DiagFicheCoursOrange"}};
  for (const auto& [cause, nom] : images) {
    EXPECT_EQ(MarqueDeCause(cause).Genre, TGenreMarque::Image) << cause;
    EXPECT_STREQ(MarqueDeCause(cause).Image, nom) << cause;
  }
  EXPECT_EQ(MarqueDeCause(2).Genre, TGenreMarque::CarreVert);
  EXPECT_EQ(MarqueDeCause(30).Genre, TGenreMarque::CarreOrange);
  EXPECT_EQ(MarqueDeCause(44).Genre, TGenreMarque::CarreRouge);
  for (int cause : {0, 3, 45, 49, 53, 61}) EXPECT_EQ(MarqueDeCause(cause).Genre, TGenreMarque::Aucune) << cause;
}

std::pair<int, int> TailleEssai(const std::string& nom) {
  if (nom == "DiagFicheCoursMarronDemiPension") return {9, 12};
  if (nom == "DiagFicheCoursJaune") return {7, 12};
  if (nom == "DiagFicheCoursOrange") return {8, 12};
  return {6, 12};
}

constexpr std::uint64_t Bit(int n) { return std::uint64_t{1} << n; }

TEST(DessinCartes, BandeDesMarques) {
  // Bottom 60 is not below twice the picture's 12: the band is 12 - 3 = 9 high.
  const TRectCarte r{10, 0, 80, 60};
  TBandeMarques b = PlacerMarques(r, 3, Bit(5) | Bit(54), 0, TailleEssai);
  EXPECT_EQ(b.Bande, (TRectCarte{10, 51, 80, 60}));
  EXPECT_EQ(b.Reste.Bottom, 51);
  ASSERT_EQ(b.Marques.size(), 2u);
  EXPECT_STREQ(b.Marques[0].Marque.Image, "DiagFicheCoursJaune");
  EXPECT_EQ(b.Marques[0].Rectangle.Left, 12);
  EXPECT_EQ(b.Marques[0].Rectangle.Top, 51);
  EXPECT_STREQ(b.Marques[1].Marque.Image, "DiagFicheCoursOrange");
  EXPECT_EQ(b.Marques[1].Rectangle.Left, 12 + 7 + 2);

  // The second set from the right end.
  b = PlacerMarques(r, 3, 0, Bit(54), TailleEssai);
  ASSERT_EQ(b.Marques.size(), 1u);
  EXPECT_EQ(b.Marques[0].Rectangle.Right, 78);
  EXPECT_EQ(b.Marques[0].Rectangle.Left, 70);

  // A small rectangle takes a band of twice the frame width; colour squares advance their
  // edge by their side from either end.
  const TRectCarte petit{0, 0, 60, 20};
  b = PlacerMarques(petit, 4, Bit(1) | Bit(30), Bit(43) | Bit(44), TailleEssai);
  EXPECT_EQ(b.Bande, (TRectCarte{0, 12, 60, 20}));
  ASSERT_EQ(b.Marques.size(), 4u);
  EXPECT_EQ(b.Marques[0].Rectangle, (TRectCarte{2, 14, 6, 18}));
  EXPECT_EQ(b.Marques[1].Rectangle, (TRectCarte{6, 14, 10, 18}));
  EXPECT_EQ(b.Marques[2].Rectangle, (TRectCarte{54, 14, 58, 18}));
  EXPECT_EQ(b.Marques[3].Rectangle, (TRectCarte{50, 14, 54, 18}));

  // Marks stop when the free part is used up; the second set may cover the first's.
  const TRectCarte etroit{0, 0, 14, 60};
  b = PlacerMarques(etroit, 3, Bit(4) | Bit(12) | Bit(13), Bit(54), TailleEssai);
  ASSERT_EQ(b.Marques.size(), 3u);  // two from the left (9 then 17 >= 14), one from the right
  EXPECT_EQ(b.Marques[2].Cause, 54);
  EXPECT_EQ(b.Marques[2].Rectangle.Left, 4);
  // Causes without a mark take no room.
  b = PlacerMarques(r, 3, Bit(0) | Bit(3) | Bit(54), 0, TailleEssai);
  ASSERT_EQ(b.Marques.size(), 1u);
  EXPECT_EQ(b.Marques[0].Rectangle.Left, 12);
}

}  // namespace
