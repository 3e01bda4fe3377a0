// The councils' period listener: while registered with the application, a recomputation of the
// period's week sets leaves the current period on the council sessions' weeks.
#include <gtest/gtest.h>

#include "app/OutilsApplication.h"
#include "app/application/GroupeConseil.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {
namespace {

class TSemainesEssai : public ISemainesConseils {
 public:
  TypeDomaineHebdomadaire DomaineConseil() const override { return Semaines; }
  TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::Intervalle(10, 12);
};

// The slot of the council sessions' weeks, given back when the test ends.
class TAvecSemaines {
 public:
  explicit TAvecSemaines(const ISemainesConseils* s) { DefinirSemainesConseils(s); }
  ~TAvecSemaines() { DefinirSemainesConseils(nullptr); }
};

TEST(EcouteurPeriodeConseil, UnRecalculPendantLEcouteMetLaPeriodeSurLesSemainesDesConseils) {
  test::TDossierEssai dossier;
  auto application = CreerPossede<test::TApplicationEssai>(dossier.Texte());
  TContexteApplication& contexte = application->Contexte();
  TDomaineAffiche& domaine = DomaineAffiche(contexte, contexte.NumeroBaseCourante());
  const TypeDomaineHebdomadaire recalcule = TypeDomaineHebdomadaire::Intervalle(1, 20);
  domaine.Domaine = recalcule;
  domaine.PeriodeCourante = 3;

  TSemainesEssai semaines;
  auto ecouteur = CreerPossede<TEcouteurPeriodeConseil>(&contexte);
  // Without the council session list nothing is known of their weeks: the weeks stay.
  application->EnregistrerInterface(ecouteur.get());
  NotifierPeriodeRecalculee(*application, 2);
  EXPECT_EQ(domaine.PeriodeCourante, 3U);
  EXPECT_EQ(domaine.Domaine, recalcule);

  TAvecSemaines avec(&semaines);
  NotifierPeriodeRecalculee(*application, 2);
  EXPECT_EQ(domaine.PeriodeCourante, 2U);
  EXPECT_EQ(domaine.Domaine, semaines.Semaines);
  for (const TypeDomaineHebdomadaire& d : domaine.ParCalendrier) EXPECT_EQ(d, semaines.Semaines);

  // Removed, it no longer forces anything.
  application->RetirerInterface(ecouteur.get());
  domaine.Domaine = recalcule;
  NotifierPeriodeRecalculee(*application, 4);
  EXPECT_EQ(domaine.PeriodeCourante, 2U);
  EXPECT_EQ(domaine.Domaine, recalcule);
}

}  // namespace
}  // namespace brevanor
