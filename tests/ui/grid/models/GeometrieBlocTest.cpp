// The card arithmetic as values: the merge of a card's courses, the offset along its strip,
// the cells it covers, its half of the cells, the floating card's cell, and the grid kinds.
#include <gtest/gtest.h>

#include <vector>

#include "ui/grid/models/GenreContexteGrille.h"
#include "ui/grid/models/GeometrieBloc.h"

using namespace brevanor;

namespace {

// Checks the functions that place a card on a grid, with literal inputs and expected values. The
// two helpers build a grid and run the calculation for the first test, which merges courses into
// one place, length and fortnight. The second test turns places into offsets and cells within a
// day, the third turns a cell rectangle into pixel bounds, and the last maps a situation to a grid
// kind number.
constexpr std::uint32_t placesSemaineEssai = 100;

TGrilleDuBloc grilleEmploiDuTempsEssai(std::uint8_t quinzaineAffichee = 2) {
  return {true, placesSemaineEssai, quinzaineAffichee, false};
}

// A refused calculation is recorded and r is still returned, because the fatal ASSERT macros only
// work in functions returning void.
TCalculBloc calculBlocEssai(const std::vector<TCoursDuBloc>& cours, const TGrilleDuBloc& grille) {
  TCalculBloc r;
  EXPECT_TRUE(CalculerBloc(cours, grille, r));
  return r;
}

}  // namespace

TEST(GeometrieBloc, LesCoursDuBlocFontSaPlaceSaDureeEtSaQuinzaine) {
  struct Cas {
    const char* nom;
    std::vector<TCoursDuBloc> cours;
    TGrilleDuBloc grille;
    TCalculBloc attendu;
  };
  // The merge runs from the lowest place to the furthest end: {3, 2} and {2, 2} span 2 to 5, so
  // length 3. In the council merge, {10, 2} and {8, 1} span 8 to 12, so length 4, with 65535 left
  // out. An unplaced card gets place 0 but keeps its length.
  const std::vector<Cas> cas{
      {"one course", {{40, 2, 1}}, grilleEmploiDuTempsEssai(), {40, 2, 1, 40}},
      {"runs 2-3 and 3-4 make place 2 length 3", {{3, 2, 0}, {2, 2, 0}}, grilleEmploiDuTempsEssai(), {2, 3, 0, 2}},
      {"one of each fortnight is weekly", {{5, 1, 0}, {5, 1, 1}}, grilleEmploiDuTempsEssai(), {5, 1, 2, 5}},
      // A further course off the grid widens nothing.
      {"a further course off the grid", {{5, 2, 2}, {0xFFFFFFFFu, 2, 2}}, grilleEmploiDuTempsEssai(), {5, 2, 2, 5}},
      {"beyond the week: not placed, fortnight unknown becomes 0",
       {{placesSemaineEssai, 2, 3}},
       grilleEmploiDuTempsEssai(),
       {0, 2, 0, placesSemaineEssai}},
      {"not placed takes the shown fortnight", {{150, 2, 0}}, grilleEmploiDuTempsEssai(1), {0, 2, 1, placesSemaineEssai}},
      {"not placed weekly stays weekly", {{150, 2, 2}}, grilleEmploiDuTempsEssai(1), {0, 2, 2, placesSemaineEssai}},
      {"council planning: not placed", {{65535, 3, 0}}, {false, 0, 2, true}, {0, 3, 2, 65535}},
      {"council planning: merge skips the unplaced", {{10, 2, 0}, {65535, 9, 0}, {8, 1, 0}}, {false, 0, 2, true},
       {8, 4, 2, 8}},
      {"other grid keeps the fortnight", {{10, 2, 0}, {11, 2, 0}}, {false, 0, 2, false}, {10, 3, 0, 10}},
  };
  for (const Cas& c : cas) EXPECT_EQ(calculBlocEssai(c.cours, c.grille), c.attendu) << c.nom;
  // The 7s are a marker: an empty course list must return false and leave the output untouched.
  TCalculBloc inchange{7, 7, 7, 7};
  EXPECT_FALSE(CalculerBloc({}, grilleEmploiDuTempsEssai(), inchange));
  EXPECT_EQ(inchange, (TCalculBloc{7, 7, 7, 7}));
}

TEST(GeometrieBloc, LeBlocSePlaceDansSaJourneeOuJusteApresSaFin) {
  const TJourneeDuBloc lundi{2, 20, 10, true};  // third column, places 20 to 29
  EXPECT_EQ(DecalageDansJournee(20, lundi), 0u);
  EXPECT_EQ(DecalageDansJournee(27, lundi), 7u);
  EXPECT_EQ(DecalageDansJournee(30, lundi), 10u);  // past the strip: one cell past its end
  // Place 3 lies before the strip, where 3 - 20 would be negative; it gets the same offset as a
  // place past the end.
  EXPECT_EQ(DecalageDansJournee(3, lundi), 10u);
  EXPECT_EQ(DecalageDansJournee(3, TJourneeDuBloc{0, 0, 0, true}), 0u);
  EXPECT_EQ(CasesDuBloc(23, 3, lundi), (TCasesBloc{2, 3, 2, 5}));
  // With the last flag false the day runs along the other axis, so each pair swaps. The last cell
  // is 3 + 3 - 1 = 5.
  EXPECT_EQ(CasesDuBloc(23, 3, TJourneeDuBloc{2, 20, 10, false}), (TCasesBloc{3, 2, 5, 2}));
  EXPECT_EQ(CasesDuBloc(35, 2, lundi), (TCasesBloc{2, 10, 2, 11}));
  // The floating card's cell along the strip.
  EXPECT_EQ(CelluleLeLongDeJournee(3, lundi), 3);
  EXPECT_EQ(CelluleLeLongDeJournee(5, TJourneeDuBloc{0, 0, 0, true}), 0);

  const TGrilleDuBloc g = grilleEmploiDuTempsEssai();
  EXPECT_TRUE(BlocPositionnable(99, 1, 2, g));
  EXPECT_FALSE(BlocPositionnable(100, 1, 2, g));
  EXPECT_FALSE(BlocPositionnable(5, 0, 2, g));
  EXPECT_FALSE(BlocPositionnable(5, 1, 3, g));
  // Fortnight 3 passes off the timetable grid, and a place count of 0 does not bar place 5 there.
  // 65535 is still refused.
  EXPECT_TRUE(BlocPositionnable(5, 1, 3, TGrilleDuBloc{false, 0, 2, false}));
  EXPECT_FALSE(BlocPositionnable(65535, 1, 2, TGrilleDuBloc{false, 0, 2, false}));
}

TEST(GeometrieBloc, LaDemiCelluleVaJusquAuMilieuPlusOuMoinsUnPixel) {
  const TRectBloc cellules{100, 40, 160, 100};  // middle x 130, middle y 70
  // Whole cells, then the control 1 pixel in, 2 narrower, 4 lower.
  EXPECT_EQ(LimitesDuBloc(cellules, true, false, 0), (TRectBloc{101, 41, 159, 97}));
  // Fortnight 2 fills the whole cells even with halving on.
  EXPECT_EQ(LimitesDuBloc(cellules, true, true, 2), (TRectBloc{101, 41, 159, 97}));
  // Columns: the first half up to the middle + 1, the second from the middle - 1.
  EXPECT_EQ(LimitesDuBloc(cellules, true, true, 0), (TRectBloc{101, 41, 130, 97}));
  // The half starts at 130 - 1 = 129 and the inset moves it to 130. Its width of 31 less 2 is 29,
  // so it ends at 159.
  EXPECT_EQ(LimitesDuBloc(cellules, true, true, 1), (TRectBloc{130, 41, 159, 97}));
  // Rows: the same along the height.
  EXPECT_EQ(LimitesDuBloc(cellules, false, true, 0), (TRectBloc{101, 41, 159, 68}));
  EXPECT_EQ(LimitesDuBloc(cellules, false, true, 1), (TRectBloc{101, 70, 159, 97}));
}

TEST(GeometrieBloc, LeGenreDeGrilleSuitLOrdreDesTests) {
  auto situation = [](auto regler) {
    TSituationGrille s;
    s.GrilleEmploiDuTemps = true;
    // Runs after the default flag is set, so that a case can switch it off again.
    regler(s);
    return GenreDeSituationGrille(s);
  };
  auto indisponibilites = [](const char* onglet) {
    // The tab is captured by copy because the returned lambda outlives this call's parameter.
    return [onglet](TSituationGrille& s) {
      s.Groupe = "CONS";
      s.Onglet = onglet;
      s.Affichage = "INDISPO";
    };
  };
  EXPECT_EQ(GenreDeSituationGrille({}), -1);
  EXPECT_EQ(situation([](TSituationGrille&) {}), 0);
  // The complex grid comes first, whatever the display.
  EXPECT_EQ(situation([](TSituationGrille& s) {
              // Two flags are set so that the order of the tests decides. Together these cases fix
              // the order 2, 3, 4, 6, 5, which is not numeric.
              s.GrilleComplexe = true;
              s.FenetreGrilleSemaine = true;
            }),
            2);
  EXPECT_EQ(situation([](TSituationGrille& s) {
              s.FenetreGrilleSemaine = true;
              s.FenetreGrilleAbsences = true;
            }),
            3);
  EXPECT_EQ(situation([](TSituationGrille& s) {
              s.FenetreGrilleAbsences = true;
              s.FenetrePlanningHebdomadaire = true;
            }),
            4);
  EXPECT_EQ(situation([](TSituationGrille& s) {
              s.FenetrePlanningHebdomadaire = true;
              s.Groupe = "CONS";
              s.Onglet = "PROF";
              s.Affichage = "INDISPO";
            }),
            6);
  for (const char* onglet : {"PART", "ELEVE", "RESP", "PERSONNEL", "PROF"})
    EXPECT_EQ(situation([&](TSituationGrille& s) {
                indisponibilites(onglet)(s);
                s.PlanningConseils = true;
              }),
              5)
        << onglet;
  // SALLE is not among the five tabs above, so the same display falls back to 0.
  EXPECT_EQ(situation(indisponibilites("SALLE")), 0);
  EXPECT_EQ(situation([](TSituationGrille& s) {
              s.Groupe = "CONS";
              s.Onglet = "PROF";
              s.Affichage = "PLANNING";
              s.PlanningConseils = true;
              s.GrilleEmploiDuTemps = false;
            }),
            1);
}
