/*
 * Checks the calculations behind a row of week cells: year length, labels, hit-testing, the month
 * scale, mouse gestures, period markers and the layout of the zones. Weeks are numbered from 1 and
 * 0 stands for no cell, month or period. The functions under test take plain numbers and sets, so
 * no window is needed; the one running state is TEtatGeste, which remembers the anchor and
 * snapshot from one press to the next. AppliquerGeste then derives the selection from such an
 * anchor and snapshot. Many cases share a year starting on Monday 1 September 2003 and cells of 10
 * pixels.
 */
#include <gtest/gtest.h>

#include "platform/Dates.h"
#include "ui/kit/models/Domaines.h"

namespace brevanor::domaines {
namespace {

// Builds a set of weeks from ranges with both ends included, so {12, 12} is the single week 12.
TDomaine semaines(std::initializer_list<std::pair<int, int>> plages) {
  TDomaine d;
  for (auto [f, l] : plages)
    for (int w = f; w <= l; ++w) d.Inclure(w);
  return d;
}

const double Lundi1Septembre2003 = platform::EncoderDate(2003, 9, 1);

// A year is made of whole weeks, so its last day falls on the eve of the first day's weekday, here
// a Sunday. From 1 September 2003 to 4 July 2004 there are 308 days counting both ends, which is
// 44 x 7.
TEST(Domaines, TheLastDayMovesToTheDayBeforeTheFirstDaysWeekDay) {
  struct Cas {
    double Demande, Attendu;
    int Semaines;
  };
  const Cas cas[] = {
      {platform::EncoderDate(2004, 6, 30), platform::EncoderDate(2004, 7, 4), 44},  // a Wednesday
      {platform::EncoderDate(2004, 7, 4), platform::EncoderDate(2004, 7, 4), 44},   // a Sunday stays
      {Lundi1Septembre2003, Lundi1Septembre2003 + 6, 1},                            // the first day: one week
      {Lundi1Septembre2003 + 363, Lundi1Septembre2003 + 363, 52},
  };
  for (const Cas& c : cas) {
    const TDernierJour r = DernierJourEtSemaines(Lundi1Septembre2003, c.Demande);
    EXPECT_TRUE(r.Valide);
    EXPECT_EQ(r.Jour, c.Attendu);
    EXPECT_EQ(r.NombreSemaines, c.Semaines);
  }
  // A day before the first (even the Sunday just before) gives no week: nothing changes.
  EXPECT_FALSE(DernierJourEtSemaines(Lundi1Septembre2003, Lundi1Septembre2003 - 1).Valide);
  EXPECT_FALSE(DernierJourEtSemaines(Lundi1Septembre2003, Lundi1Septembre2003 - 30).Valide);
  // DernierJourDe goes the other way, from the number of weeks back to the last day.
  EXPECT_EQ(DernierJourDe(Lundi1Septembre2003, 44), platform::EncoderDate(2004, 7, 4));
}

// The second argument selects ISO numbering, the fourth the last character alone for cells too
// narrow for the whole label. Week 18 starts 17 x 7 = 119 days after the first day.
TEST(Domaines, WeekLabelsAreNumbersIsoWeeksOrTheirLastCharacter) {
  EXPECT_EQ(LibelleSemaine(12, false, Lundi1Septembre2003, false), "12");
  EXPECT_EQ(LibelleSemaine(12, false, Lundi1Septembre2003, true), "2");
  EXPECT_EQ(LibelleSemaine(1, true, Lundi1Septembre2003, false), "36");
  EXPECT_EQ(LibelleSemaine(18, true, Lundi1Septembre2003, false), "1");  // 29 December 2003: ISO week 1
  EXPECT_EQ(DernierCaractere("7"), "7");
  EXPECT_EQ(DernierCaractere(""), "");
  // The last character is a whole UTF-8 sequence: cutting one byte off the end would split the two
  // bytes of the accented letter.
  EXPECT_EQ(DernierCaractere("sé"), "é");
}

TEST(Domaines, CellsHaveAWidthOrThereIsNoCell) {
  // The results fit (width - 1) / weeks in whole pixels: 520 / 52 = 10, but 51 / 52 = 0. A width
  // of 0 must be handled by callers as no cells.
  EXPECT_EQ(LargeurCellule(521, 52), 10);
  EXPECT_EQ(LargeurCellule(53, 52), 1);
  EXPECT_EQ(LargeurCellule(52, 52), 0);  // narrower than its weeks
  EXPECT_EQ(LargeurCellule(400, 0), 0);
  struct Cas {
    int X, Largeur, N, Cellule;
  };
  // Positions outside the row are clamped to the first or last cell, so a drag that leaves the row
  // still designates a week. A zero cell width or week count gives 0 rather than a division by
  // zero.
  const Cas cas[] = {{-5, 10, 52, 1}, {0, 10, 52, 1}, {9, 10, 52, 1}, {10, 10, 52, 2},
                     {519, 10, 52, 52}, {5000, 10, 52, 52}, {5, 0, 52, 0}, {5, 10, 0, 0}};
  for (const Cas& c : cas) EXPECT_EQ(CelluleEnX(c.X, c.Largeur, c.N), c.Cellule) << c.X << " " << c.Largeur;
  // Cell 3 starts after two cells of 10 and a one-pixel offset: 2 x 10 + 1 = 21.
  EXPECT_EQ(BornesCellule(3, 10), (TBornes{21, 31}));
  // Unlike CelluleEnX, this test does not clamp: with 52 cells of 10 the accepted positions end at
  // 521, and 0 is already outside.
  EXPECT_TRUE(SurLesCellules(521, 10, 52));
  EXPECT_FALSE(SurLesCellules(522, 10, 52));
  EXPECT_FALSE(SurLesCellules(0, 10, 52));
  EXPECT_FALSE(SurLesCellules(5, 0, 52));
}

TEST(Domaines, TheMonthsRowScaleFollowsTheCellsAndHasNoneWithoutWidth) {
  const double fin = DernierJourDe(Lundi1Septembre2003, 44);
  const TEchelleMois e = CalculerEchelle(Lundi1Septembre2003, fin, 10, 44, 50);
  ASSERT_TRUE(e.Valide);
  // S is in thousandths of a pixel per day, which keeps the scale an integer: 440 x 1000 / 307 =
  // 1433. September is then 30 x 1.433, rounded to 43 pixels.
  EXPECT_EQ(e.S, 1433);  // 440 pixels over 307 days
  EXPECT_EQ(e.X0, 50);   // the year starts on the first of its month
  const auto mois = MoisDeLaRangee(e);
  ASSERT_EQ(mois.size(), 11u);  // September to July
  EXPECT_EQ(mois[0].Mois, 9);
  EXPECT_EQ(mois[0].Gauche, 50);
  EXPECT_EQ(mois[0].Droite, 50 + 43);  // 30 days
  EXPECT_EQ(mois[1].Gauche, mois[0].Droite);
  EXPECT_EQ(mois[10].Mois, 7);
  // MoisEnX returns the rank in the row, 1 for September here, whereas the Mois field above holds
  // the calendar number. At 45 pixels from the start, 45 / 1.433 is 31 days, past the 30 of
  // September, so the rank is 2.
  EXPECT_EQ(MoisEnX(e, 60), 1);
  EXPECT_EQ(MoisEnX(e, 50 + 45), 2);
  EXPECT_EQ(LargeurMois31(e), 44);
  // A first day inside its month: the first month begins left of the cells.
  const double le15 = platform::EncoderDate(2003, 9, 15);
  const TEchelleMois m = CalculerEchelle(le15, DernierJourDe(le15, 10), 10, 10, 0);
  // X0 is where the first of the month would stand, 14 days before the first cell, hence a
  // negative position; the first day itself stays at 0.
  EXPECT_LT(m.X0, 0);
  EXPECT_EQ(XDeDate(m, le15), 0);
  // Cells of no width: no scale, no month, nothing drawn.
  const TEchelleMois vide = CalculerEchelle(Lundi1Septembre2003, fin, 0, 44, 50);
  EXPECT_FALSE(vide.Valide);
  EXPECT_TRUE(MoisDeLaRangee(vide).empty());
  EXPECT_EQ(MoisEnX(vide, 60), 0);
}

TEST(Domaines, GesturesOfEachMode) {
  const TDomaine tout = TDomaine::AnneeEntiere();
  const TDomaine inertes = semaines({{12, 13}});
  // Gestures change active weeks only; the inert weeks 12 and 13 must keep the state they had,
  // except in the modes that rebuild the selection.
  const TDomaine actif = tout - inertes;
  struct Cas {
    const char* Nom;
    TypeModeEditionCustomDomaine Mode;
    // Shift comes first, Ctrl second.
    TModificateurs M;
    // Ancre is the week pressed and Cellule the week now under the pointer, which may be the lower
    // of the two.
    int Ancre, Cellule;
    TDomaine Cliche, Attendu;
  };
  const TDomaine cliche = semaines({{10, 12}, {14, 20}});  // 12 selected and inert, 13 inert
  // In the domain mode, and in the list mode with one modifier, the anchor's state in the snapshot
  // decides for the whole range: selected with Ctrl deselects, unselected with Ctrl selects, and
  // Shift does the reverse. A plain press in the list, or one with both modifiers, drops the
  // snapshot. From 22 back to 15 with Shift, the unselected anchor removes 15 to 20 and leaves 14.
  const Cas cas[] = {
      // A press on a selected week dragged over five weeks deselects the active ones.
      {"domaine, selected anchor", meDomaine, {}, 10, 14, cliche, semaines({{12, 12}, {15, 20}})},
      {"domaine, unselected anchor", meDomaine, {}, 5, 9, cliche, cliche | semaines({{5, 9}})},
      {"domaine ignores modifiers", meDomaine, {true, true}, 21, 23, cliche, cliche | semaines({{21, 23}})},
      {"list, plain", meDomaineCommeListe, {}, 11, 14, cliche, semaines({{11, 11}, {14, 14}})},
      {"list, both modifiers", meDomaineCommeListe, {true, true}, 3, 3, cliche, semaines({{3, 3}})},
      {"list, Ctrl, selected anchor", meDomaineCommeListe, {false, true}, 14, 16, cliche,
       semaines({{10, 12}, {17, 20}})},
      {"list, Ctrl, unselected anchor", meDomaineCommeListe, {false, true}, 30, 31, cliche,
       cliche | semaines({{30, 31}})},
      {"list, Shift, selected anchor", meDomaineCommeListe, {true, false}, 20, 22, cliche,
       cliche | semaines({{21, 22}})},
      {"list, Shift, unselected anchor", meDomaineCommeListe, {true, false}, 22, 15, cliche,
       semaines({{10, 12}, {14, 14}})},
      {"one week", meUneSeuleSemaine, {}, 10, 30, cliche, semaines({{30, 30}})},
      {"one week, inert", meUneSeuleSemaine, {}, 10, 13, cliche, TDomaine{}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(AppliquerGeste(c.Mode, c.M, c.Ancre, c.Cellule, c.Cliche, actif), c.Attendu) << c.Nom;
}

// Appuyer returns whether a drag starts. Its fourth argument is the selection at the time of the
// press, the candidate for the new snapshot, and its last tells whether the week is active.
TEST(Domaines, APressKeepsTheSnapshotAndAnchorForShift) {
  const TDomaine actif = TDomaine::AnneeEntiere() - semaines({{4, 4}});
  TEtatGeste g;
  // An inert press starts no gesture but becomes the anchor of the next Shift press.
  EXPECT_FALSE(g.Appuyer(meDomaine, {}, 4, semaines({{1, 2}}), actif.Contient(4)));
  EXPECT_EQ(g.Ancre, 4);
  EXPECT_FALSE(g.Glissement);
  // Shift leaves the anchor at 4 and ignores the offered selection {9}, even though the press on 4
  // started no gesture.
  EXPECT_TRUE(g.Appuyer(meDomaine, {true, false}, 8, semaines({{9, 9}}), true));
  EXPECT_EQ(g.Ancre, 4);
  EXPECT_EQ(g.Cliche, semaines({{1, 2}}));  // Shift alone keeps the snapshot
  EXPECT_TRUE(g.Glissement);
  // In the list mode a first Shift press takes the snapshot, the next keeps it.
  TEtatGeste l;
  l.Appuyer(meDomaineCommeListe, {}, 3, semaines({{3, 3}}), true);
  l.Appuyer(meDomaineCommeListe, {true, false}, 6, semaines({{3, 6}}), true);
  EXPECT_EQ(l.Cliche, semaines({{3, 6}}));
  // Keeping {3..6} although the selection is now {3..8} makes successive Shift presses start from
  // the same base instead of adding up.
  l.Appuyer(meDomaineCommeListe, {true, false}, 8, semaines({{3, 8}}), true);
  EXPECT_EQ(l.Cliche, semaines({{3, 6}}));
  EXPECT_EQ(l.Ancre, 3);
  // Ctrl takes a new anchor and snapshot.
  l.Appuyer(meDomaineCommeListe, {false, true}, 20, semaines({{3, 8}}), true);
  EXPECT_EQ(l.Ancre, 20);
  EXPECT_EQ(l.Cliche, semaines({{3, 8}}));
}

// Bit n of a TypeEnsembleMois stands for the nth month of the row, not for a calendar month: with
// a year starting in September, bit 2 is October and bit 11 is July.
TEST(Domaines, MonthGesturesAndTheWeeksOfTheChosenMonths) {
  const TypeEnsembleMois deuxTrois = (1u << 2) | (1u << 3);
  // The anchor month rules as for weeks: absent from the snapshot, the range is added; present, it
  // is removed, which leaves month 5 alone in the next case.
  EXPECT_EQ(AppliquerGesteMois(2, 3, 0), deuxTrois);
  EXPECT_EQ(AppliquerGesteMois(3, 2, deuxTrois | (1u << 5)), 1u << 5);
  EXPECT_EQ(AppliquerGesteMois(4, 4, deuxTrois), deuxTrois | (1u << 4));
  // October 2003 of a year from Monday 1 September: weeks 5 (29 September) to 9.
  EXPECT_EQ(SemainesDesMois(1u << 2, Lundi1Septembre2003, 52), semaines({{5, 9}}));
  // 1 July 2004 is 304 days after the first day, so it falls in week 44.
  EXPECT_EQ(SemainesDesMois(1u << 11, Lundi1Septembre2003, 40), TDomaine{});  // July is past 40 weeks
  // October covers weeks 5 to 9, so one active week at its edge is enough, while activity from
  // week 10 on does not count.
  EXPECT_TRUE(MoisAvecSemaineActive(2, Lundi1Septembre2003, 52, semaines({{9, 9}})));
  EXPECT_FALSE(MoisAvecSemaineActive(2, Lundi1Septembre2003, 52, semaines({{10, 52}})));
}

TEST(Domaines, PeriodMarkersColoursAndPlaces) {
  // Week 1 is put in front because the first period starts there without a marker of its own in
  // the set. If the set also holds week 1, it appears twice and the first period is empty.
  const std::vector<int> marqueurs = SemainesMarqueurs(semaines({{10, 10}, {20, 20}}));
  EXPECT_EQ(marqueurs, (std::vector<int>{1, 10, 20}));
  EXPECT_EQ(SemainesMarqueurs(semaines({{1, 1}})), (std::vector<int>{1, 1}));
  // A marker's own week belongs to the period it opens: week 20 is in period 3, while 15 is still
  // in period 2, which runs from 10 to 19.
  EXPECT_EQ(PeriodeDeSemaine(marqueurs, 15), 2);
  EXPECT_EQ(PeriodeDeSemaine(marqueurs, 5), 1);
  EXPECT_EQ(PeriodeDeSemaine(marqueurs, 20), 3);
  EXPECT_EQ(PeriodeDeSemaine({}, 5), 0);
  EXPECT_EQ(CouleurPeriode(mePeriode, marqueurs, 15, false), 0x008080u);  // olive
  EXPECT_EQ(CouleurPeriode(mePeriode, marqueurs, 5, false), 0x800080u);   // purple
  EXPECT_EQ(CouleurPeriode(meFrequence, marqueurs, 5, true), 0x0000FFu);  // a holiday: red
  EXPECT_EQ(CouleurPeriode(meFrequence, marqueurs, 5, false), 0x008000u);
  // Places: centred on the cell's left boundary, kept inside the row.
  EXPECT_EQ(GaucheMarqueur(1, 8, 300), 1);
  EXPECT_EQ(GaucheMarqueur(10, 8, 300), 86);
  EXPECT_EQ(GaucheMarqueur(40, 8, 300), 291);
  // Left edges of three markers 8 pixels wide; the second therefore covers 86 to 94.
  const std::vector<int> gauches{1, 86, 186};
  EXPECT_EQ(MarqueurEnX(gauches, 8, 90), 2);
  EXPECT_EQ(MarqueurEnX(gauches, 8, 86), 0);  // edges excluded
  EXPECT_EQ(MarqueurEnX(gauches, 8, 150), 0);
  const auto noms = BornesNomsPeriodes(gauches, 8, 10, 30);
  ASSERT_EQ(noms.size(), 3u);
  // A name sits between the right edge of its marker, 86 + 8 = 94, and the left edge of the next.
  // The last one runs to 301, the end of 30 cells of 10 pixels.
  EXPECT_EQ(noms[1], (TBornes{94, 186}));
  EXPECT_EQ(noms[2], (TBornes{194, 301}));
  EXPECT_TRUE(BornesNomsPeriodes({1}, 8, 10, 30).empty());
  // The limits reach beyond the left edges of the neighbours at 1 and 186, and for marker 3 beyond
  // the end of the cells at 301. This overlap lets a marker be dropped where DeposerMarqueur
  // answers with a suppression.
  EXPECT_EQ(LimitesGlissement(gauches, 2, 8, 10, 30), (TBornes{-4, 191}));
  EXPECT_EQ(LimitesGlissement(gauches, 3, 8, 10, 30), (TBornes{90, 306}));
}

TEST(Domaines, DroppingAMarker) {
  // Cells of 10 pixels, markers of 8, 30 weeks; marker 3 at week 20 between weeks 10 and none.
  struct Cas {
    const char* Nom;
    int Gauche;
    TGenreDepot Genre;
    int Semaine;
    bool AgrandirPrecedent;
  };
  const Cas cas[] = {
      {"on its own week", 186, TGenreDepot::Selection, 20, false},
      {"a little right of it", 188, TGenreDepot::Selection, 20, false},
      {"on week 15", 136, TGenreDepot::Deplacement, 15, false},
      {"on the previous marker", 86, TGenreDepot::Suppression, 10, false},
      {"past the last cell", 292, TGenreDepot::Suppression, 31, true},
  };
  for (const Cas& c : cas) {
    // The marker's centre chooses the nearest cell boundary: left edge 136 gives centre 140, so 14
    // cells precede it and the week is 15. With 292 the centre 296 rounds to boundary 30, hence
    // week 31 of 30. The last two arguments are the weeks of the previous and next markers, 0 for
    // none.
    const TDepot d = DeposerMarqueur(c.Gauche, 8, 10, 30, 20, 10, 0);
    EXPECT_EQ(d.Genre, c.Genre) << c.Nom;
    EXPECT_EQ(d.Semaine, c.Semaine) << c.Nom;
    // The flag has a meaning for a suppression alone, so the false in the other rows asserts
    // nothing.
    if (d.Genre == TGenreDepot::Suppression) {
      EXPECT_EQ(d.AgrandirPrecedent, c.AgrandirPrecedent) << c.Nom;
    }
  }
  // On the next marker: its period takes the weeks.
  const TDepot suivant = DeposerMarqueur(186, 8, 10, 30, 15, 10, 20);
  EXPECT_EQ(suivant.Genre, TGenreDepot::Suppression);
  EXPECT_TRUE(suivant.AgrandirPrecedent);
  // A double-click starts a period at the nearest cell boundary.
  EXPECT_EQ(SemaineCreation(67, 10, 30), 8);
  EXPECT_EQ(SemaineCreation(64, 10, 30), 7);
  EXPECT_EQ(SemaineCreation(64, 0, 30), 0);
}

// A TZone lists left, top, width, height and visibility. The steps within each group reuse p, so
// an option set earlier still applies until p is reset.
TEST(Domaines, LayoutFollowsSizesAndOptions) {
  TParametresDisposition p;
  p.Largeur = 400;
  p.Hauteur = 40;
  p.AvecLibelle = true;
  TDisposition d = Positionner(p);
  EXPECT_EQ(d.Libelle, (TZone{1, 1, 49, 38, true}));
  EXPECT_EQ(d.Semaines, (TZone{50, 1, 350, 38, true}));
  // A hidden value box is parked outside the visible area at a size of one pixel.
  EXPECT_EQ(d.Valeur, (TZone{-2, -2, 1, 1, false}));
  EXPECT_FALSE(d.Mois.Visible);
  EXPECT_FALSE(d.Periodes.Visible);

  p.EditionValeur = true;
  p.LeftDomaine = 20;  // raised to 32 for the value box
  p.InfosMois = true;
  p.HauteurFontInfosMois = 13;
  d = Positionner(p);
  // The month row is the font height plus 2: 13 + 2 = 15.
  EXPECT_EQ(d.Mois, (TZone{1, 22, 398, 15, true}));
  EXPECT_EQ(d.Libelle, (TZone{1, 1, 0, 23, true}));
  EXPECT_EQ(d.Valeur, (TZone{1, 1, 30, 23, true}));
  EXPECT_EQ(d.Semaines, (TZone{32, 1, 368, 23, true}));

  // Starts again from the defaults so that the label, the value box and the month texts above do
  // not affect the next cases.
  p = {};
  p.Largeur = 400;
  p.Hauteur = 60;
  p.SeparateursMois = true;
  p.Mode = mePeriode;
  p.HauteurFontInfosPeriodes = 13;
  p.LargeurCellule = 7;
  d = Positionner(p);  // a = 48; e = max(13, min(16, 5)) = 13
  EXPECT_EQ(d.Mois, (TZone{1, 49, 398, 10, true}));
  EXPECT_EQ(d.Periodes, (TZone{1, 1, 398, 13, true}));
  // The weeks start right under the period row, 1 + 13 = 14, and end at 47, just above a = 48.
  EXPECT_EQ(d.Semaines, (TZone{1, 14, 398, 33, true}));
  EXPECT_FALSE(d.Frequence.Visible);

  p.Mode = meFrequence;
  d = Positionner(p);
  EXPECT_EQ(d.Frequence, (TZone{1, 14, 398, 20, true}));
  // The weeks start 14 pixels below the top of the frequency zone, which is 20 high, so the two
  // zones overlap. The same offset holds below without the period row: 1 becomes 15.
  EXPECT_EQ(d.Semaines, (TZone{1, 28, 398, 18, true}));
  p.InfosPeriodes = false;
  d = Positionner(p);
  EXPECT_FALSE(d.Periodes.Visible);
  EXPECT_EQ(d.Frequence, (TZone{1, 1, 398, 20, true}));
  EXPECT_EQ(d.Semaines, (TZone{1, 15, 398, 33, true}));

  p.Mode = meMois;
  p.InfosMois = true;
  p.HauteurFontInfosMois = 12;  // 18 in meMois
  d = Positionner(p);
  // The text height of 18 plus 2 gives 20, as 13 gave 15 above.
  EXPECT_EQ(d.Mois, (TZone{1, 37, 398, 20, true}));
  EXPECT_EQ(d.Semaines, (TZone{1, 1, 398, 38, true}));
}

}  // namespace
}  // namespace brevanor::domaines
