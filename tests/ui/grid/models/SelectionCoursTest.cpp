// The click rules on a course card and the bookkeeping of the grid's posted requests.
#include <gtest/gtest.h>

#include "ui/grid/models/SelectionCours.h"

using namespace brevanor::selection;

namespace {

// The selected course 7 alone in the record, on a grid with strips, its weeks shown.
TEtatClic selectionCoursSelectionne() {
  // Fields not set here keep the defaults of TEtatClic. Unmodified, this state must give Evaluer,
  // so each table case shows the effect of its own change alone.
  TEtatClic e;
  e.NombreCoursFiche = 1;
  e.CoursFiche = 7;
  e.CoursClique = 7;
  // Kept apart from CoursClique because the record is compared with the reference: with
  // CoursClique at 9 and this still 7, the click is evaluated; with both at 9 it starts a new
  // selection.
  e.CoursReference = 7;
  return e;
}

}  // namespace

TEST(SelectionCours, ActionDuClicSelonTouchesEtSelection) {
  struct TCas {
    const char* Nom;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*Modifier)(TEtatClic&);
    TActionClic Attendue;
  };
  // Several cases fix precedence between rules: an empty record still toggles under Ctrl, and
  // under Alt it gives a new selection even though no permutation is possible.
  const TCas cas[] = {
      {"second clic", [](TEtatClic&) {}, TActionClic::Evaluer},
      {"Ctrl et Alt", [](TEtatClic& e) { e.Ctrl = e.Alt = true; }, TActionClic::Rien},
      {"recherche en cours", [](TEtatClic& e) { e.EnCours = true; }, TActionClic::Rien},
      {"Ctrl", [](TEtatClic& e) { e.Ctrl = true; }, TActionClic::Basculer},
      {"Ctrl sur fiche vide", [](TEtatClic& e) { e.Ctrl = true, e.NombreCoursFiche = 0; }, TActionClic::Basculer},
      {"fiche vide", [](TEtatClic& e) { e.NombreCoursFiche = 0, e.CoursFiche = 0; }, TActionClic::NouvelleSelection},
      {"deux cours", [](TEtatClic& e) { e.NombreCoursFiche = 2; }, TActionClic::NouvelleSelection},
      {"sans journee", [](TEtatClic& e) { e.SansJournee = true; }, TActionClic::NouvelleSelection},
      {"grille marquee", [](TEtatClic& e) { e.MarqueGrille = 1; }, TActionClic::NouvelleSelection},
      {"semaines cloturees", [](TEtatClic& e) { e.SemainesToutesCloturees = true; }, TActionClic::NouvelleSelection},
      {"hors semaines", [](TEtatClic& e) { e.FicheHorsSemaines = true; }, TActionClic::NouvelleSelection},
      {"autres semaines", [](TEtatClic& e) { e.FicheAutresSemaines = true; }, TActionClic::NouvelleSelection},
      {"autre cours", [](TEtatClic& e) { e.CoursClique = e.CoursReference = 9; }, TActionClic::NouvelleSelection},
      // The record holds the father of the clicked child: the same course, evaluated.
      {"pere du fils", [](TEtatClic& e) { e.CoursClique = 9; }, TActionClic::Evaluer},
      {"Alt sans permutation", [](TEtatClic& e) { e.Alt = true; }, TActionClic::Rien},
      {"Alt", [](TEtatClic& e) { e.Alt = e.PermutationPossible = true; }, TActionClic::Permutation},
      {"Alt nouvelle selection", [](TEtatClic& e) { e.Alt = true, e.NombreCoursFiche = 0; },
       TActionClic::NouvelleSelection},
  };
  for (const TCas& c : cas) {
    // Rebuilt on each turn, so one case's change never reaches the next.
    TEtatClic e = selectionCoursSelectionne();
    c.Modifier(e);
    EXPECT_EQ(ActionDuClic(e), c.Attendue) << c.Nom;
  }
}

TEST(SelectionCours, LeFilsRenvoieASonPereHorsDesGrillesParSemaine) {
  EXPECT_EQ(CoursReference(0, 2, 5, 3), 3u);
  EXPECT_EQ(CoursReference(4, 2, 5, 3), 3u);
  // Same child 5 and father 3 as above, but contexts 3 and 6 keep the child itself.
  EXPECT_EQ(CoursReference(3, 2, 5, 3), 5u);
  EXPECT_EQ(CoursReference(6, 2, 5, 3), 5u);
  // With father 0 the clicked course is its own reference, so the result is 5 and not 0.
  EXPECT_EQ(CoursReference(0, 1, 5, 0), 5u);
  EXPECT_EQ(CoursReference(0, 0, 5, 0), 5u);
  // Context 4 is emptied first although it refers to the father above: the two rules do not cover
  // the same contexts.
  for (int contexte : {3, 4, 6}) EXPECT_TRUE(ViderAvantAjout(contexte)) << contexte;
  for (int contexte : {0, 1, 2, 5}) EXPECT_FALSE(ViderAvantAjout(contexte)) << contexte;
}

// A Demander call answers true when the caller has to post an event; the matching Prendre call
// clears the request, so a later one posts again.
TEST(SelectionCours, RequetesEnAttente) {
  TRequetesEnAttente r;
  // A refresh is posted once while one is queued.
  EXPECT_TRUE(r.DemanderActualisation());
  EXPECT_FALSE(r.DemanderActualisation());
  EXPECT_TRUE(r.PrendreActualisation());
  EXPECT_FALSE(r.PrendreActualisation());
  // This refresh stays pending, yet the first selection and repaint requests below still answer
  // true: the three kinds do not block one another.
  EXPECT_TRUE(r.DemanderActualisation());
  // Two selections of different courses: one event, carrying the second course.
  EXPECT_TRUE(r.DemanderSelection(4));
  // False means no second event, but the waiting course is still replaced, 4 by 8.
  EXPECT_FALSE(r.DemanderSelection(8));
  EXPECT_EQ(r.SelectionEnAttente(), 8u);
  EXPECT_EQ(r.PrendreSelection(), 8u);
  // 0 stands for no waiting selection, which is why asking for course 0 posts nothing.
  EXPECT_EQ(r.PrendreSelection(), 0u);
  EXPECT_FALSE(r.DemanderSelection(0));
  // The floating card's repaint.
  EXPECT_TRUE(r.DemanderRepeint());
  EXPECT_FALSE(r.DemanderRepeint());
  EXPECT_TRUE(r.PrendreRepeint());
  EXPECT_FALSE(r.PrendreRepeint());
}
