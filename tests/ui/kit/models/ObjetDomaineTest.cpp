/*
 * Checks the rules behind a control that picks weeks of a year: what its preset buttons, spacing,
 * copy and pending edit do to a set of weeks, and where its parts are placed. The functions are
 * called directly with sets, tags and sizes, so the tests create no window. Semaines builds an
 * input set from ranges and Texte turns a result back into text, so expected values read as weeks.
 * Rules with many cases run as tables of rows. TEditionEnAttente keeps state between calls, so the
 * steps of its test depend on their order.
 */
#include <gtest/gtest.h>

#include "ui/kit/models/ObjetDomaine.h"

namespace brevanor {
namespace {

using namespace objetdomaine;

// Both ends of a range are included: {{3, 4}, {6, 6}} gives weeks 3, 4 and 6. An empty list gives
// the empty set, and a range whose end is below its start adds nothing.
TDomaine Semaines(std::initializer_list<std::pair<int, int>> plages) {
  TDomaine d;
  for (auto [premiere, derniere] : plages)
    for (int s = premiere; s <= derniere; ++s) d.Inclure(s);
  return d;
}
// Consecutive weeks are joined and a lone week stands by itself, as in [1..3,5], so comparing two
// texts compares whole sets and a failure prints readable weeks.
std::string Texte(const TDomaine& d) { return TMethodesDomaine::EnTexte(d, 52); }

TEST(ObjetDomaine, PresetsAreTheYearNothingAndTheFourQuarters) {
  const auto& p = Presets();
  EXPECT_EQ(Texte(p[BoutonT]), "[1..52]");
  EXPECT_TRUE(p[BoutonR].EstVide());
  EXPECT_EQ(Texte(p[BoutonP1]), "[1..13]");
  EXPECT_EQ(Texte(p[BoutonP2]), "[14..26]");
  EXPECT_EQ(Texte(p[BoutonP3]), "[26..39]");
  EXPECT_EQ(Texte(p[BoutonP4]), "[40..52]");
  // A tag holds both a button and its kind: main buttons start at 0, "+" at 6 and "-" at 12. Tag
  // 15 is 12 + 3, so it is the "-" of button 3, P2. Tags 5, 6 and 17 check the edges of these
  // blocks.
  EXPECT_EQ(BoutonDeTag(15), BoutonP2);
  EXPECT_EQ(GenreDeTag(5), TGenreBouton::Principal);
  EXPECT_EQ(GenreDeTag(6), TGenreBouton::Plus);
  EXPECT_EQ(GenreDeTag(17), TGenreBouton::Moins);
}

TEST(ObjetDomaine, EspacerSemainesCountsPositionsFromTheFirstWeekOfTheSet) {
  // The weeks are cut into cycles of length a, counted from the first week of the set. Without
  // drapeau the last c positions of a cycle take valeur; with it the first a - c do. The result
  // counts whole cycles: 14 to 26 spans 13 weeks and 13 div 4 = 3, although week 26 opens a fourth
  // cycle and is kept.
  struct Cas {
    bool valeur, drapeau;
    TDomaine d;
    int a, c;
    std::string attendu;
    int cycles;
  };
  // In the first row a = 2 and c = 1 take out weeks 2, 4, 6, 8 and 10. With valeur true such
  // positions are added instead: {1, 5} gains 2 and 4. An empty set or a cycle length of 0 returns
  // 0 and leaves the set as it was.
  const Cas cas[] = {
      {false, false, Semaines({{1, 10}}), 2, 1, "[1,3,5,7,9]", 5},
      // Positions run over every week from the first to the last, members or not.
      {false, false, Semaines({{3, 4}, {6, 6}, {9, 11}}), 3, 2, "[3,6,9]", 3},
      {false, false, Semaines({{14, 26}}), 4, 3, "[14,18,22,26]", 3},
      {true, false, Semaines({{1, 1}, {5, 5}}), 2, 1, "[1..2,4..5]", 2},
      {false, true, Semaines({{1, 6}}), 3, 2, "[2..3,5..6]", 2},
      {false, false, TDomaine{}, 2, 1, "[]", 0},
      {false, false, Semaines({{1, 5}}), 0, 0, "[1..5]", 0},
  };
  for (const Cas& k : cas) {
    // EspacerSemaines changes its set in place, so each row works on a copy of its const input.
    TDomaine d = k.d;
    EXPECT_EQ(EspacerSemaines(k.valeur, k.drapeau, d, k.a, k.c), k.cycles) << k.attendu;
    EXPECT_EQ(Texte(d), k.attendu);
  }
}

TEST(ObjetDomaine, PresetButtonsActOnTheActiveWeeksOfTheCurrentSelector) {
  // The hole at weeks 20 and 21 and the end at 45 make the limit to active weeks visible: T gives
  // [1..19,22..45] rather than [1..52].
  const TDomaine actif = Semaines({{1, 19}, {22, 45}});
  struct Cas {
    TypeOptionDomaine option;
    int tag;
    TDomaine selection, hachure;
    bool change;
    std::string selectionApres, hachureApres;
  };
  // Worked row for "+" on P4: the preset 40..52 cut to the active weeks is 40..45, which joins
  // 1..3. The hatching {5, 41} loses 41, one of the weeks added, and keeps 5, which is active but
  // not in the preset.
  const Cas cas[] = {
      // Main button: preset AND active; the hatching loses every active week.
      {OdNormal, BoutonP1, Semaines({{30, 31}}), Semaines({{5, 5}, {48, 48}}), true, "[1..13]", "[48]"},
      {OdEdition, BoutonT, actif, {}, false, "[1..19,22..45]", "[]"},
      // Hatched weeks that went make a change even with the same selection; those that stay none.
      {OdNormal, BoutonT, actif, Semaines({{48, 48}}), false, "", ""},
      {OdNormal, BoutonT, actif, Semaines({{5, 5}}), true, "[1..19,22..45]", "[]"},
      {OdNormal, BoutonR, Semaines({{3, 4}}), {}, true, "[]", "[]"},
      // "+" adds the preset's active weeks; the hatching loses them.
      {OdNormal, 6 + BoutonP4, Semaines({{1, 3}}), Semaines({{41, 41}, {5, 5}}), true, "[1..3,40..45]", "[5]"},
      // "-" on P2 takes weeks 14 to 26 away.
      {OdNormal, 12 + BoutonP2, Semaines({{10, 19}, {22, 30}}), {}, true, "[10..13,27..30]", "[]"},
      {OdNormal, 12 + BoutonP2, Semaines({{1, 5}}), {}, false, "[1..5]", "[]"},
      // Definition: T all active weeks, R none, P2..P4 one week in 2, 3, 4 of the selection.
      {OdDefinition, BoutonT, Semaines({{2, 3}}), Semaines({{5, 5}}), true, "[1..19,22..45]", "[5]"},
      {OdDefinition, BoutonR, Semaines({{2, 3}}), {}, true, "[]", "[]"},
      {OdDefinition, BoutonR, {}, {}, false, "[]", "[]"},
      {OdDefinition, BoutonP2, Semaines({{1, 10}}), {}, true, "[1,3,5,7,9]", "[]"},
      {OdDefinition, BoutonP4, Semaines({{1, 10}}), {}, true, "[1,5,9]", "[]"},
      {OdDefinition, BoutonP1, Semaines({{1, 10}}), {}, false, "[1..10]", "[]"},
      {OdDefinition, 6 + BoutonP2, Semaines({{1, 10}}), {}, false, "[]", "[]"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(testing::Message() << "option " << k.option << " tag " << k.tag);
    const TEffetBouton e = EffetBouton(k.option, k.tag, actif, k.selection, k.hachure);
    EXPECT_EQ(e.Change, k.change);
    // The returned sets are compared only when a change is reported, so the expected texts of the
    // rows without change are not used.
    if (e.Change) {
      EXPECT_EQ(Texte(e.Selection), k.selectionApres);
      EXPECT_EQ(Texte(e.Hachure), k.hachureApres);
    }
  }
}

TEST(ObjetDomaine, CopyReplacesOnlyTheActivePartOfSelectorOne) {
  // The result joins the active weeks of the first set with the inactive weeks of the third. Here
  // {1..5, 30} cut to 1..10 leaves 1..5, and {8, 20} outside 1..10 leaves 20. Week 30 is not
  // copied and week 8 is lost.
  const TEffetCopie e = EffetCopie(Semaines({{1, 5}, {30, 30}}), Semaines({{1, 10}}), Semaines({{8, 8}, {20, 20}}));
  EXPECT_TRUE(e.Change);
  EXPECT_EQ(Texte(e.Selection), "[1..5,20]");
  // The active part is already 1..5, so the same copy yields an equal set and reports no change.
  EXPECT_FALSE(EffetCopie(Semaines({{1, 5}, {30, 30}}), Semaines({{1, 10}}), Semaines({{1, 5}})).Change);
}

TEST(ObjetDomaine, CurrentSelectorAcceptanceAndButtonsEnabling) {
  // The rows fit one rule: the first argument must hold, together with either the second or the
  // third. An open value box makes up for having no active week, but not for being disabled.
  EXPECT_TRUE(AccepterCourant(true, true, false));
  EXPECT_FALSE(AccepterCourant(false, true, false));  // disabled
  EXPECT_FALSE(AccepterCourant(false, true, true));
  EXPECT_FALSE(AccepterCourant(true, false, false));  // no active week
  EXPECT_TRUE(AccepterCourant(true, false, true));    // its value box is open

  for (bool b : BoutonsActives(false)) EXPECT_FALSE(b);
  const auto actifs = BoutonsActives(true);
  // With buttons enabled, only the "+" and "-" of R stay off. R is the empty preset, so it has no
  // weeks to add or take away.
  for (int tag = 0; tag < NombreBoutons; ++tag)
    EXPECT_EQ(actifs[static_cast<std::size_t>(tag)], tag == BoutonR || BoutonDeTag(tag) != BoutonR) << tag;
}

TEST(ObjetDomaine, CalendarChoiceAfterARefill) {
  // The arguments are the former index and the new number of entries. An empty list gives -1, an
  // index past the end falls back to 0, a valid one is kept, and -1 stays -1.
  EXPECT_EQ(CalendrierApresRemplissage(2, 0), -1);
  EXPECT_EQ(CalendrierApresRemplissage(3, 3), 0);
  EXPECT_EQ(CalendrierApresRemplissage(2, 3), 2);
  EXPECT_EQ(CalendrierApresRemplissage(-1, 3), -1);
}

TEST(ObjetDomaine, WithoutButtonsOneSelectorFillsTheGroupLessItsFrame) {
  const TDisposition d = Disposer({300, 40, OdSansBouton, ObHaut, -1, true, true, {15}});
  // A zone is X, Y, width, height, relative to the panel that holds it, which is why the selector
  // below starts again at (0, 0).
  EXPECT_EQ(d.Selecteurs, (TZone{1, 1, 298, 39}));
  ASSERT_EQ(d.Domaines.size(), 1u);
  // In the group: (1, 1), W - 3 wide, H - 2 high.
  EXPECT_EQ(d.Domaines[0], (TZone{0, 0, 297, 38}));
  EXPECT_FALSE(d.Commandes.Visible);
  EXPECT_FALSE(d.Zone.Visible);
  for (const TPlace& b : d.BoutonsDomaine) EXPECT_FALSE(b.Visible);
}

TEST(ObjetDomaine, ButtonBarAboveTheSelectors) {
  const TDisposition d = Disposer({600, 130, OdNormal, ObHaut, -1, true, true, {15, 0, 0}});
  // r = (130 - 15) div 4.
  EXPECT_EQ(d.Zone, (TPlace{{1, 1, 598, 28}, true}));
  EXPECT_FALSE(d.Commandes.Visible);
  EXPECT_EQ(d.Selecteurs, (TZone{1, 29, 598, 101}));
  ASSERT_EQ(d.Domaines.size(), 3u);
  // Selectors are stacked from the bottom up, one for each height in the last list. With r = 28
  // each is 27 high, and the 15 given for the first is added: 27 + 15 = 42.
  EXPECT_EQ(d.Domaines[0], (TZone{0, 56, 597, 42}));  // selector 1 at the bottom, with its months
  EXPECT_EQ(d.Domaines[1], (TZone{0, 28, 597, 27}));
  EXPECT_EQ(d.Domaines[2], (TZone{0, 0, 597, 27}));
  // q = 598 div 12 = 49.
  EXPECT_EQ(d.Calendrier, (TPlace{{0, 0, 147, 27}, true}));
  // The calendar takes 3q = 147, the buttons 6q = 294 and the validation 2q = 98. The validation
  // ends at 597, one short of the panel's 598.
  EXPECT_EQ(d.Boutons, (TPlace{{171, 0, 294, 27}, true}));
  EXPECT_EQ(d.Validation, (TPlace{{499, 0, 98, 27}, true}));
  EXPECT_EQ(d.Annuler, (TZone{0, 0, 49, 27}));
  EXPECT_EQ(d.Valider, (TZone{49, 0, 49, 27}));
  // p = 147 div 8 = 18.
  EXPECT_EQ(d.Libelle, (TZone{1, 0, 53, 27}));
  EXPECT_EQ(d.Combo, (TZone{55, 0, 72, 27}));
  EXPECT_EQ(d.HauteurElement, 21);
  EXPECT_EQ(d.Points, (TZone{128, 0, 18, 27}));
  // b = (294 - 70) div 6 = 37: every group fits in the panel.
  EXPECT_EQ(d.BoutonsDomaine[6 + BoutonT], (TPlace{{0, 0, 10, 13}, true}));
  // The "+" and "-" share the height of 27. Halving gives 13, and the odd pixel goes to "-".
  EXPECT_EQ(d.BoutonsDomaine[12 + BoutonT], (TPlace{{0, 13, 10, 14}, true}));
  EXPECT_EQ(d.BoutonsDomaine[BoutonT], (TPlace{{10, 0, 37, 27}, true}));
  EXPECT_EQ(d.BoutonsDomaine[6 + BoutonR], (TPlace{{49, 0, 10, 13}, true}));
  // A group takes 10 + 37 + 2 = 49, so the sixth starts at 245 and its main button at 255. It ends
  // at 292, within 294.
  EXPECT_EQ(d.BoutonsDomaine[BoutonP4], (TPlace{{255, 0, 37, 27}, true}));
  EXPECT_LE(d.BoutonsDomaine[BoutonP4].Zone.X + d.BoutonsDomaine[BoutonP4].Zone.Largeur, d.Boutons.Zone.Largeur);

  // Edition: no validation, R first without "+" and "-", the buttons to the right end.
  const TDisposition e = Disposer({600, 130, OdEdition, ObHaut, -1, false, false, {15, 0, 0}});
  EXPECT_FALSE(e.Validation.Visible);
  EXPECT_EQ(e.Boutons, (TPlace{{159, 0, 439, 27}, true}));
  // The 60 is five "+"/"-" columns of 10 and five gaps of 2, since R has no such column here. That
  // gives b = 379 div 6 = 63.
  const int b = (439 - 60) / 6;
  EXPECT_EQ(e.BoutonsDomaine[BoutonR], (TPlace{{0, 0, b, 27}, true}));
  EXPECT_FALSE(e.BoutonsDomaine[6 + BoutonR].Visible);
  EXPECT_EQ(e.BoutonsDomaine[6 + BoutonT], (TPlace{{b + 2, 0, 10, 13}, true}));
  EXPECT_EQ(e.BoutonsDomaine[BoutonP4], (TPlace{{375, 0, b, 27}, true}));
  EXPECT_LE(375 + b, 439);

  // Definition: the buttons take the whole area, no "+" nor "-".
  const TDisposition f = Disposer({600, 130, OdDefinition, ObHaut, -1, false, false, {15, 0, 0}});
  EXPECT_FALSE(f.Calendrier.Visible);
  EXPECT_FALSE(f.Validation.Visible);
  EXPECT_EQ(f.Boutons, (TPlace{{0, 0, 598, 27}, true}));
  EXPECT_FALSE(f.BoutonsDomaine[6 + BoutonP2].Visible);
  EXPECT_TRUE(f.BoutonsDomaine[BoutonP2].Visible);
}

TEST(ObjetDomaine, ButtonsAtTheRight) {
  // c = 500 div 5 = 100, r = (100 - 15) div 3 = 28.
  const TDisposition d = Disposer({500, 100, OdNormal, ObDroite, -1, true, true, {15, 0, 0}});
  EXPECT_EQ(d.Selecteurs, (TZone{1, 1, 398, 99}));
  // The command column starts where the selectors end, 1 + 398 = 399, and the button area follows
  // it at 399 + 19 = 418.
  EXPECT_EQ(d.Commandes, (TPlace{{399, 1, 19, 98}, true}));
  EXPECT_EQ(d.Info, (TPlace{{0, 1, 18, 18}, true}));
  EXPECT_EQ(d.Copie, (TPlace{{0, 29, 19, 56}, true}));
  EXPECT_EQ(d.Zone, (TPlace{{418, 1, 80, 98}, true}));
  EXPECT_EQ(d.Calendrier, (TPlace{{0, 0, 80, 28}, true}));
  // The calendar and the validation take r = 28 each, and the buttons get the rest: 98 - 56 = 42.
  EXPECT_EQ(d.Boutons, (TPlace{{0, 28, 80, 42}, true}));
  EXPECT_EQ(d.Validation, (TPlace{{0, 70, 80, 28}, true}));
  EXPECT_EQ(d.Combo, (TZone{31, 0, 32, 26}));
  EXPECT_EQ(d.HauteurElement, 20);
  // Two columns of 40, three rows of 14; R has no "+" nor "-".
  EXPECT_EQ(d.BoutonsDomaine[6 + BoutonT], (TPlace{{0, 0, 10, 7}, true}));
  EXPECT_EQ(d.BoutonsDomaine[12 + BoutonT], (TPlace{{0, 7, 10, 7}, true}));
  EXPECT_EQ(d.BoutonsDomaine[BoutonT], (TPlace{{10, 0, 30, 14}, true}));
  EXPECT_EQ(d.BoutonsDomaine[BoutonR], (TPlace{{40, 0, 40, 14}, true}));
  EXPECT_FALSE(d.BoutonsDomaine[6 + BoutonR].Visible);
  EXPECT_EQ(d.BoutonsDomaine[BoutonP4], (TPlace{{50, 28, 30, 14}, true}));

  // Two selectors with the copy: the copy button takes the column, no information button.
  const TDisposition deux = Disposer({500, 100, OdEdition, ObDroite, 120, true, true, {15, 0}});
  EXPECT_FALSE(deux.Info.Visible);
  EXPECT_EQ(deux.Copie, (TPlace{{0, 1, 19, 84}, true}));
  EXPECT_FALSE(deux.Validation.Visible);
  // Nothing in the column: hidden, the area takes its place.
  const TDisposition sans = Disposer({500, 100, OdDefinition, ObDroite, -1, false, true, {15}});
  EXPECT_FALSE(sans.Commandes.Visible);
  // The 19 pixels of the hidden column go to the area: 80 + 19 = 99.
  EXPECT_EQ(sans.Zone, (TPlace{{399, 1, 99, 98}, true}));
  EXPECT_EQ(sans.Boutons, (TPlace{{0, 0, 99, 98}, true}));
  // Definition: groups top to bottom in two columns, P1 hidden.
  EXPECT_EQ(sans.BoutonsDomaine[BoutonR], (TPlace{{0, 32, 49, 32}, true}));
  EXPECT_FALSE(sans.BoutonsDomaine[BoutonP1].Visible);
  // P1 keeps its place, third in the first column, even when hidden, so P2 opens the second
  // column.
  EXPECT_EQ(sans.BoutonsDomaine[BoutonP2], (TPlace{{49, 0, 49, 32}, true}));
  // A small r shrinks the information square.
  const TDisposition petit = Disposer({500, 60, OdNormal, ObDroite, -1, true, false, {15, 0, 0}});
  // Here r = (60 - 15) div 3 = 15 and the side is 15 - 2 = 13, centred in the column: (19 - 13)
  // div 2 = 3.
  EXPECT_EQ(petit.Info, (TPlace{{3, 1, 13, 13}, true}));
}

TEST(ObjetDomaine, PendingEditSavesOnceAndBlinks) {
  TEditionEnAttente e;
  EXPECT_FALSE(e.Ouverte());
  // Blinking with no edit open must leave the labels in their normal colour.
  e.Clignoter();
  EXPECT_EQ(e.CouleurLibelles(), CouleurLibelleNormal);
  EXPECT_TRUE(e.Commencer({Semaines({{1, 3}}), Semaines({{5, 5}})}));
  // A second start is refused and must not replace the saved sets, or the values from before the
  // edit would be lost.
  EXPECT_FALSE(e.Commencer({Semaines({{9, 9}})}));
  ASSERT_EQ(e.Sauvegarde().size(), 2u);
  EXPECT_EQ(Texte(e.Sauvegarde()[0]), "[1..3]");
  EXPECT_EQ(Texte(e.Sauvegarde()[1]), "[5]");
  const TColor attendu[] = {CouleurLibelleVert, CouleurLibelleJaune, CouleurLibelleVert, CouleurLibelleJaune};
  for (TColor c : attendu) {
    e.Clignoter();
    EXPECT_EQ(e.CouleurLibelles(), c);
  }
  // Ending the edit drops the saved sets and resets the colour, after which a new edit can start
  // and save its own.
  e.Terminer();
  EXPECT_FALSE(e.Ouverte());
  EXPECT_EQ(e.CouleurLibelles(), CouleurLibelleNormal);
  EXPECT_TRUE(e.Sauvegarde().empty());
  EXPECT_TRUE(e.Commencer({Semaines({{9, 9}})}));
  EXPECT_EQ(Texte(e.Sauvegarde()[0]), "[9]");
}

}  // namespace
}  // namespace brevanor
