// The composition of new class councils on a product base built through the orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "meetings/ui/councils/models/CompositionConseil.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/year/Periodes.h"

namespace brevanor {
namespace {

// Checks what is proposed when councils are created for a group of classes: periods when they
// share a calendar, the whole team when they do not, and sessions that already hold their
// councils. SetUp fills Classes from a session without councils, and the tests index its first
// three. Trimestres and Affecter build the calendars; the model is then clicked through and its
// choices come out through EcrireParametres.
class CompositionConseil : public test::EssaiSessionsConseil {
 protected:
  void SetUp() override {
    EssaiSessionsConseil::SetUp();
    InitialiserOrdresConseilsDeClasse();
    (void)Lecon();
    Classes = ClassesSansConseilDansSession(Base, Session("Hiver", Lundi, Lundi + 4));
    ASSERT_GE(Classes.size(), 3u);
  }
  // A calendar of three trimesters.
  std::uint32_t Trimestres(const std::string& nom, std::uint32_t rang) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerCalendrier(Base, nom, MC_Trimestriel, rang, 0, &r)) << (r != nullptr ? r->Message() : "");
    delete r;
    // The calendar's id is read from the cursor right after its creation, because the periods
    // created next need it.
    const std::uint32_t c = TypeQo::ArticleCourant(TCalendrier::Table(Base)->Curseur());
    r = nullptr;
    EXPECT_TRUE(CreerPeriodesPourCalendrier(Base, MC_Trimestriel, c, &r)) << (r != nullptr ? r->Message() : "");
    delete r;
    return c;
  }
  // The order works on the table's current record, so the table is moved to the class first. A
  // failed ASSERT leaves just this helper, and the calling test carries on.
  void Affecter(std::uint32_t classe, std::uint32_t calendrier) {
    TNetGenre* t = TAccesClasses::Table(Base);
    ASSERT_TRUE(t->AllerA(classe));
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ModifierCalendrierClasseCourante(t, calendrier, &r)) << (r != nullptr ? r->Message() : "");
    delete r;
  }
  std::vector<std::uint32_t> Classes;
};

TEST_F(CompositionConseil, WithoutAQualifyingSessionNothingIsAskedAndTheWholeTeamComes) {
  TParamCreationConseil p;
  p.Classes = {Classes[0]};
  bool demande = false;
  // The assignment both records the call and returns true; demande staying false shows that the
  // callback was not reached.
  EXPECT_TRUE(ChoisirCompositionConseils(Base, p, [&](TModeleCompositionConseil&) { return demande = true; }));
  EXPECT_FALSE(demande);
  EXPECT_TRUE(p.AvecTouteLEquipe);
}

TEST_F(CompositionConseil, ASharedCalendarOffersItsPeriodsAndAnotherOneTheWholeTeam) {
  const std::uint32_t t = Trimestres("Trim", 2), autre = Trimestres("Autre", 3);
  for (const std::uint32_t c : Classes) Affecter(c, t);
  // An earlier session with a council for the first two classes only.
  const std::uint32_t avant = Session("Automne", Lundi + 7, Lundi + 11);
  TParamCreationConseil creation;
  creation.Session = avant;
  creation.Classes = {Classes[0], Classes[1]};
  creation.AvecTouteLEquipe = true;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerNouveauxConseils(Base, creation, &r)) << (r != nullptr ? r->Message() : "");
  delete r;

  TModeleCompositionConseil m(Base, {Classes[0], Classes[1]});
  EXPECT_EQ(m.Calendrier(), t);
  EXPECT_EQ(m.SessionsProposees(), std::vector<std::uint32_t>{avant});
  EXPECT_STREQ(m.CleOptionPeriode(), "FicCompositionConseilSelonPeriode");
  EXPECT_FALSE(m.ParPeriode());
  ASSERT_EQ(m.Selecteur().size(), 4u);
  // Unchecking a period unchecks the whole year; the whole year checks or unchecks all.
  m.CliquerLigne(2);
  EXPECT_FALSE(m.Selecteur()[2].Coche);
  EXPECT_FALSE(m.Selecteur()[0].Coche);
  m.CliquerLigne(0);
  for (const auto& l : m.Selecteur()) EXPECT_TRUE(l.Coche);
  m.CliquerLigne(0);
  for (const auto& l : m.Selecteur()) EXPECT_FALSE(l.Coche);
  EXPECT_FALSE(m.SelecteurValidable());
  m.CliquerLigne(1);
  m.CliquerLigne(3);
  EXPECT_TRUE(m.SelecteurValidable());
  m.ChoisirParPeriode(true);
  m.TerminerSelecteur(true);
  TParamCreationConseil p;
  m.EcrireParametres(p);
  EXPECT_FALSE(p.AvecTouteLEquipe);
  EXPECT_EQ(p.Periodes, (std::vector<std::uint32_t>{m.Selecteur()[1].Periode, m.Selecteur()[3].Periode}));
  // A cancelled picker goes back to the session.
  m.TerminerSelecteur(false);
  m.EcrireParametres(p);
  EXPECT_EQ(p.SessionPourPresence, avant);
  // p still held two periods from the confirmed choice, so writing the parameters has to clear
  // what the other mode had filled in.
  EXPECT_TRUE(p.Periodes.empty());
  EXPECT_TRUE(p.ConserverCritereObligatoire);

  // Another calendar for the third class: the whole team, preselected; no session has its
  // council.
  Affecter(Classes[2], autre);
  // Classes[0] has a council in the Automne session but Classes[2] has none, and one class out of
  // two is not enough for the session to be proposed.
  TModeleCompositionConseil d(Base, {Classes[0], Classes[2]});
  EXPECT_EQ(d.Calendrier(), 0u);
  EXPECT_STREQ(d.CleOptionPeriode(), "FicCompositionConseilTouteEquipe");
  EXPECT_TRUE(d.ParPeriode());
  EXPECT_TRUE(d.SessionsProposees().empty());
  d.EcrireParametres(p);
  EXPECT_TRUE(p.AvecTouteLEquipe);
  // The classes already holding a council in the session are not offered again.
  const std::vector<std::uint32_t> restantes = ClassesSansConseilDansSession(Base, avant);
  EXPECT_EQ(std::count(restantes.begin(), restantes.end(), Classes[0]), 0);
  EXPECT_EQ(std::count(restantes.begin(), restantes.end(), Classes[2]), 1);
}

}  // namespace
}  // namespace brevanor
