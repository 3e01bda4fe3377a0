// The rules of the merge option window: the merge button waits for a period (flag 8) or for
// the "add the courses" box (flag 2); a closed period cannot be chosen, nor a calendar's whole
// year when one of its periods is closed; a sessions title clicked twice chooses all, then
// none; the choices reach the run's options.
#include <gtest/gtest.h>

#include "admin/bases/ChoixOptionsFusion.h"
#include "admin/bases/EcolesFusionEssai.h"

namespace brevanor::test {
namespace {

std::vector<TListePeriodesFusion> Periodes() {
  TListePeriodesFusion trimestres{7, "Calendrier", {}};
  trimestres.Periodes = {{"T1", TypeDomaineHebdomadaire::Intervalle(1, 12), 0xFF, false},
                         {"T2", TypeDomaineHebdomadaire::Intervalle(13, 24), 0xFF00, false}};
  TListePeriodesFusion semestres{9, "Calendrier 2", {}};
  semestres.Periodes = {{"S1", TypeDomaineHebdomadaire::Intervalle(1, 18), 0xFF, true},
                        {"S2", TypeDomaineHebdomadaire::Intervalle(19, 36), 0xFF, false}};
  return {trimestres, semestres};
}

TEST(ChoixOptionsFusion, ThePeriodPanelWaitsForAPeriodAndClosedOnesCannotBeChosen) {
  TModeleChoixOptionsFusion m(TOptionsEssai(FusionPeriodeAChoisir | FusionDonneesQuotidiennes), Periodes(), {}, {});
  EXPECT_TRUE(m.PanneauPeriodes());
  EXPECT_FALSE(m.PanneauDates());
  EXPECT_TRUE(m.PanneauAbsences());
  EXPECT_FALSE(m.PanneauSessions());
  EXPECT_EQ(m.CleAbsences(), "FicChoixOptionsFusionAbsDansPeriode");
  EXPECT_FALSE(m.FusionnerActif());
  // A closed period, or the title of a calendar holding one: nothing chosen.
  m.CliquerPeriode(1, 0);
  m.CliquerTitrePeriodes(1);
  EXPECT_FALSE(m.FusionnerActif());
  m.CliquerPeriode(0, 1);
  EXPECT_TRUE(m.FusionnerActif());
  EXPECT_TRUE(m.PeriodeCochee(0, 1));
  EXPECT_FALSE(m.PeriodeCochee(0, 0));
  m.CliquerTitrePeriodes(0);
  EXPECT_TRUE(m.TitreCoche(0));
  EXPECT_FALSE(m.PeriodeCochee(0, 1));
  m.CliquerPeriode(1, 1);
  m.CocherAbsences(false);
  TOptionsEssai o(m.Drapeaux());
  m.Appliquer(o);
  EXPECT_EQ(o.Calendrier, 9u);
  EXPECT_EQ(o.Semaines, TypeDomaineHebdomadaire::Intervalle(19, 36));
  EXPECT_EQ(o.OptionAbsences, 0);
  EXPECT_EQ(o.OptionsBase(), OptionFusionSurSemaines);
}

TEST(ChoixOptionsFusion, TheDatesPanelWaitsForTheCoursesBoxAndSessionsToggleByTheirTitle) {
  const std::vector<TSessionFusion> conseils{{4, "Trimestre 1"}, {2, "Trimestre 2"}, {8, "Trimestre 3"}};
  TModeleChoixOptionsFusion m(TOptionsEssai(FusionCalendriersDifferents), Periodes(), conseils, {});
  EXPECT_TRUE(m.PanneauDates());
  EXPECT_FALSE(m.PanneauPeriodes());
  EXPECT_TRUE(m.PanneauSessions());
  EXPECT_TRUE(m.PanneauAutresDonnees());
  EXPECT_EQ(m.SemainesChoisies(), TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_FALSE(m.FusionnerActif());
  m.CocherAjouterCours(true);
  EXPECT_TRUE(m.FusionnerActif());
  // The sessions start empty; the title twice: all, then none; the box follows.
  EXPECT_FALSE(m.CaseSessions(TModeleChoixOptionsFusion::ListeConseils));
  m.CliquerTitreSessions(TModeleChoixOptionsFusion::ListeConseils);
  EXPECT_TRUE(m.TousChoisis(TModeleChoixOptionsFusion::ListeConseils));
  EXPECT_TRUE(m.CaseSessions(TModeleChoixOptionsFusion::ListeConseils));
  m.CliquerTitreSessions(TModeleChoixOptionsFusion::ListeConseils);
  EXPECT_FALSE(m.CaseSessions(TModeleChoixOptionsFusion::ListeConseils));
  // Checking the box takes them all; a row toggles; unchecking empties.
  m.CocherCaseSessions(TModeleChoixOptionsFusion::ListeConseils, true);
  m.CliquerSession(TModeleChoixOptionsFusion::ListeConseils, 0);
  EXPECT_FALSE(m.SessionChoisie(TModeleChoixOptionsFusion::ListeConseils, 0));
  TOptionsEssai o(m.Drapeaux());
  m.Appliquer(o);
  EXPECT_EQ(o.SessionsConseils, (std::vector<std::uint32_t>{2, 8}));
  EXPECT_EQ(o.Calendrier, 0u);
  m.CocherCaseSessions(TModeleChoixOptionsFusion::ListeConseils, false);
  EXPECT_FALSE(m.CaseSessions(TModeleChoixOptionsFusion::ListeConseils));

  // Without either calendar flag the button keeps its enabled state.
  TModeleChoixOptionsFusion seul(TOptionsEssai(FusionEtablissementAChoisir), {}, {}, {});
  EXPECT_TRUE(seul.FusionnerActif());
  EXPECT_TRUE(seul.PanneauEtablissement());
  EXPECT_FALSE(seul.PanneauAutresDonnees());
  seul.CodeEtablissement = "0123456789";
  TOptionsEssai e(seul.Drapeaux());
  seul.Appliquer(e);
  EXPECT_EQ(e.CodeEtablissement, "01234567");
}

}  // namespace
}  // namespace brevanor::test
