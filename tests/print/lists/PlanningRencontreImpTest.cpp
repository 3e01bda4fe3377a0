// The session planning's pages: teacher pages by time slices in order, the columns' teachers,
// room groups and their ends, the legend's rows, too short a page refused, and the minutes a
// page brought within the session.
#include <gtest/gtest.h>

#include "print/framework/ImpressionBloc.h"
#include "print/lists/meetings/PlanningRencontreImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

std::vector<TColonnePlanningRencontreImp> colonnes(std::int32_t n) {
  std::vector<TColonnePlanningRencontreImp> c;
  for (std::int32_t i = 0; i < n; ++i) c.push_back({static_cast<std::uint32_t>(100 + i), i % 3});
  return c;
}

TEST(PlanningRencontreImp, TwelveTeachersFivePerPageOverThreeSlices) {
  TMiseEnPagePlanning m{5, 90, 20, false, true};
  const auto lignes = LignesPlanningRencontre(colonnes(12), {"S", 0, 8 * 60, 200}, "Planning", m);
  ASSERT_EQ(lignes.size(), 9u * 20);
  std::vector<std::pair<std::uint32_t, std::int32_t>> pages;  // first teacher and slice of each page
  for (std::size_t p = 0; p < 9; ++p) {
    const TLigneListeRessource& titre = lignes[p * 20];
    EXPECT_EQ(titre.Sorte, SorteTitrePlanning);
    EXPECT_EQ(lignes[p * 20 + 3].Sorte, SorteSallePlanning);  // grouped by room: the room first
    EXPECT_EQ(lignes[p * 20 + 4].Sorte, SorteProfesseurPlanning);
    EXPECT_EQ(lignes[p * 20 + 5].Sorte, SorteGrillePlanning);
    pages.emplace_back(lignes[p * 20 + 5].Valeurs[0], lignes[p * 20 + 5].Valeur);
  }
  EXPECT_EQ(pages, (std::vector<std::pair<std::uint32_t, std::int32_t>>{
                       {100, 1}, {100, 2}, {100, 3}, {105, 1}, {105, 2}, {105, 3}, {110, 1}, {110, 2}, {110, 3}}));
  // The last teacher page: two columns, three empty; the planning's last column ends its group.
  const TLigneListeRessource& derniere = lignes[8 * 20 + 5];
  EXPECT_EQ(derniere.Valeurs[1], 111u);
  EXPECT_EQ(derniere.Valeurs[2], 0u);
  EXPECT_EQ(derniere.Valeurs[2 * ColonnesPlanningMax + 1], 1u);
  // A column followed by one of its room continues the group; the page's last column ends it.
  EXPECT_EQ(lignes[5].Valeurs[2 * ColonnesPlanningMax + 0], 0u);
  EXPECT_EQ(lignes[5].Valeurs[2 * ColonnesPlanningMax + 2], 1u);
  EXPECT_EQ(lignes[5].Valeurs[2 * ColonnesPlanningMax + 4], 1u);
  EXPECT_EQ(lignes[5].Valeurs[ColonnesPlanningMax + 4], 1u);  // one column of its room before it
}

TEST(PlanningRencontreImp, LegendRowFourLinesBeforeThePageEndAndShortPagesRefused) {
  TMiseEnPagePlanning m{6, 60, 12, true, false};
  const auto lignes = LignesPlanningRencontre(colonnes(2), {"S", 0, 8 * 60, 60}, "Planning", m);
  ASSERT_EQ(lignes.size(), 12u);
  EXPECT_EQ(lignes[3].Sorte, SorteProfesseurPlanning);  // not grouped: the teacher first
  EXPECT_EQ(lignes[8].Sorte, SorteLegendePlanning);
  for (std::size_t i = 9; i < 12; ++i) EXPECT_EQ(lignes[i].Sorte, SorteBlanchePlanning);
  // Pages too short for a title, its rows and the legend cannot be laid out.
  for (const auto& [lignesParPage, desiderata] : {std::pair{9, true}, {5, false}}) {
    TMiseEnPagePlanning court{6, 60, lignesParPage, desiderata, true};
    EXPECT_THROW((void)LignesPlanningRencontre(colonnes(2), {"S", 0, 8 * 60, 60}, "P", court),
                 EExceptionImpressionImpossibleEspace)
        << lignesParPage;
  }
  EXPECT_NO_THROW((void)LignesPlanningRencontre(colonnes(2), {"S", 0, 8 * 60, 60}, "P", {6, 60, 6, false, true}));
}

TEST(PlanningRencontreImp, MinutesAPageWithinTheSession) {
  const struct {
    std::int32_t Sauve, Session, Attendu;
  } cas[] = {{180, 200, 180}, {300, 200, 210}, {100, 200, 90}, {0, 200, 15}, {7, 200, 15}, {180, 0, 15}};
  for (const auto& c : cas) EXPECT_EQ(MinutesParPageSession(c.Sauve, c.Session), c.Attendu) << c.Sauve;
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  sac->Modifier("C_ProfesseursParPage", ValeurPropEntier(40));
  sac->Modifier("U_DureeMinuteParPage", ValeurPropEntier(-5));
  const TOptionsPlanningRencontre o = LireOptionsPlanningRencontre(sac.get());
  EXPECT_EQ(o.ProfesseursParPage, 10);
  EXPECT_EQ(o.MinutesParPage, 15);
}

}  // namespace
}  // namespace brevanor::test
