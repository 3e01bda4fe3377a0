/*
 * Checks how the period bar shares the host widget with the current display, and how the current
 * period follows a change of display. The fixture declares one group with two displays over a fake
 * period source, then hands its panel and chooser to the groups object. Each test switches
 * displays through that object and reads back the panel, the area left free and the fake's current
 * period.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/OutilsPeriodes.h"
#include "app/windows/OutilsGroupes.h"

namespace brevanor::test {
namespace {

const TOngletDeclare OngletPeriodesDefaut{"default"};
// The tests need this contrast: GRILLE shows the bar, LISTE does not.
const TLigneAffichage LignesPeriodes[] = {
    {"EDT", "Emplois du temps", "GRILLE", "Grille", nullptr, {}, "TFicheEssaiGrille", nullptr, "G 2; P1; default",
     &OngletPeriodesDefaut},
    {"EDT", {}, "LISTE", "Liste", nullptr, {}, "TFicheEssaiListe", nullptr, "G 2"},
};
const TDeclarationGroupe GroupePeriodes{"TEssaiPeriodes", "", "", 5, {}, nullptr, LignesPeriodes};

class BarrePeriodesTest : public GroupesDeTravailBase {
 protected:
  void SetUp() override {
    GroupesDeTravailBase::SetUp();
    auto periodes = std::make_unique<TPeriodesEssai>();
    // The raw pointer is taken before the move below, which gives ownership to the groups object;
    // tests alter the fake through it afterwards.
    Periodes = periodes.get();
    Periodes->TroisCalendriers();
    Periodes->Courante = 2;
    Groupes->Periodes = std::move(periodes);
    Groupes->DeclarerGroupe("ZOKANNUEL", GroupePeriodes);
    Hote.resize(800, 500);
    Hote.show();
    Choix = new TBVChoixPeriodes(&Panneau);
    Choix->SetNombreCalendrier(2);
    Groupes->DefinirPeriodes(&Panneau, Choix);
  }
  void TearDown() override {
    // The display is dropped while the host still exists, then pending deferred deletions are run
    // before the base fixture is torn down.
    Groupes->ChangerAffichage(nullptr, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GroupesDeTravailBase::TearDown();
  }
  void Montrer(const char* affichage) { Groupes->ChangerAffichage(Affichage("ZOKANNUEL", "EDT", affichage), &Hote); }
  int BasDeLaZone() {
    TRect r;
    Groupes->Composition()->ZoneAffichage(&Hote, r);
    return r.Bottom;
  }

  TPeriodesEssai* Periodes = nullptr;
  QWidget Hote;
  // Declared after Hote on purpose of lifetime: the panel becomes its child, so it must be
  // destroyed first, or the host would delete a member.
  TBVSkinPanel Panneau;
  TBVChoixPeriodes* Choix = nullptr;
};

TEST_F(BarrePeriodesTest, TroisCalendriersDonnentUneBarreDe75PixelsEnBasDeLHote) {
  Montrer("GRILLE");
  EXPECT_EQ(Panneau.parentWidget(), &Hote);
  // In the 800 by 500 host, a 3 pixel margin gives width 800 - 6 = 794 and top 500 - 78 = 422,
  // where the display's area ends.
  EXPECT_EQ(Panneau.geometry(), QRect(3, 500 - 75 - 3, 794, 75));
  EXPECT_FALSE(Panneau.isHidden());
  EXPECT_TRUE(Panneau.isEnabled());
  EXPECT_EQ(BasDeLaZone(), 500 - 78);
  // The current period is on the first calendar only.
  EXPECT_EQ(Choix->Calendrier(1)->DomaineSelectionne(), TPeriodesEssai::Semaines1A12());
  EXPECT_EQ(Choix->Calendrier(2)->DomaineSelectionne(), TypeDomaineHebdomadaire{});

  // One calendar and one period: no bar, the whole height.
  Periodes->Calendriers = 1;
  Periodes->Liste = {{1, {TypeDomaineHebdomadaire::AnneeEntiere(), {1}}}};
  // Asking for the area also updates the panel, so this call must precede the two checks below.
  EXPECT_EQ(BasDeLaZone(), 500);
  EXPECT_TRUE(Panneau.isHidden());
  EXPECT_FALSE(Panneau.isEnabled());
}

TEST_F(BarrePeriodesTest, UnAffichageSansPeriodesMontreLAnneeEtLeRetourRendLaPeriode) {
  Montrer("GRILLE");
  Montrer("LISTE");
  EXPECT_TRUE(Panneau.isHidden());
  EXPECT_EQ(BasDeLaZone(), 500);
  EXPECT_EQ(Periodes->Courante, 1u);
  EXPECT_EQ(Periodes->Semaines, TypeDomaineHebdomadaire::AnneeEntiere());
  auto* composition = dynamic_cast<TCompositionAffichageClientZOK*>(Groupes->Composition());
  ASSERT_NE(composition, nullptr);
  // Period 2 is kept here while the list shows period 1, and is restored on return.
  EXPECT_EQ(composition->PeriodeMemorisee, 2u);
  Montrer("GRILLE");
  EXPECT_EQ(Periodes->Courante, 2u);
  EXPECT_EQ(Periodes->Semaines, TPeriodesEssai::Semaines1A12());
  EXPECT_FALSE(Panneau.isHidden());
  // Deleted meanwhile: the whole-year period.
  Montrer("LISTE");
  // Erased while only remembered, so the return finds no period 2 to restore.
  Periodes->Liste.erase(2);
  Montrer("GRILLE");
  EXPECT_EQ(Periodes->Courante, Periodes->Annee);
  EXPECT_EQ(Periodes->Semaines, TypeDomaineHebdomadaire::AnneeEntiere());
}

}  // namespace
}  // namespace brevanor::test
