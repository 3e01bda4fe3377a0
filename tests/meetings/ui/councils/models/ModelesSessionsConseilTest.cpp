// The council windows' models over a product base built through the orders: the current
// session and its weeks, the sessions list's buttons, edits and refusals, and the session
// dialog's resolutions, hours, time labels and validation in one transaction.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <algorithm>
#include <vector>

#include "kernel/Traduire.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "meetings/ui/councils/models/ChoixSessionConseil.h"
#include "meetings/ui/councils/models/DialogueSessionConseil.h"
#include "meetings/ui/councils/models/DuplicationSession.h"
#include "meetings/ui/councils/models/ListeSessionsConseil.h"
#include "meetings/ui/councils/models/PeriodesSessions.h"
#include "meetings/ui/councils/models/PrioriteCoursGenants.h"
#include "meetings/councils/OccupationConseils.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/CoursConseil.h"
#include "model/councils/IndisponibilitesConseil.h"
#include "model/OutilsFusion.h"
#include "netbase/Transactions.h"
#include "model/councils/CoursGenantsSession.h"
#include "model/councils/PeriodesSessionConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/establishment/HorairesSession.h"
#include "model/orders/ResultatParCode.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/Reglages.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "platform/Dates.h"
#include "platform/Texte.h"

namespace brevanor::test {
namespace {

// Adds nothing to its parent: it names the suite, and RotationConseils derives from it to get the
// same base.
class ModelesSessionsConseil : public EssaiSessionsConseil {};

TEST_F(ModelesSessionsConseil, TheSelectionMakesTheFirstExistingSessionCurrentWithItsWeeks) {
  const std::uint32_t a = Session("A", Lundi, Lundi + 11);
  const std::uint32_t gone = Session("Effacee", Lundi, Lundi + 4);
  const std::uint32_t b = Session("B", Lundi + 28, Lundi + 30);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(SupprimerSessionConseil(Base, gone, true, &r));
  delete r;
  // The selection is kept as ranks counted from 1, not as session numbers. The deleted session is
  // dropped before ranking, so {a, gone, b} gives {1, 2}, and LireSelectionSessions turns these
  // back into {a, b}.
  const std::vector<std::uint32_t> rangs = EcrireSelectionSessions(Base, {a, gone, b});
  EXPECT_EQ(rangs, (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(LireSelectionSessions(Base, rangs), (std::vector<std::uint32_t>{a, b}));
  // Held by reference, like d below, so the later checks see what each call writes in the shared
  // context without fetching it again.
  const TContexteSessionsConseil& c = ContexteSessionsConseil(Base);
  EXPECT_EQ(c.SessionConseilCourante, a);
  // Weeks 3 and 4 of the year, in the displays and the three frequency sets alike.
  EXPECT_EQ(TMethodesDomaine::PremiereSemaine(c.DomaineSessionConseilCourante), 3);
  EXPECT_EQ(TMethodesDomaine::DerniereSemaine(c.DomaineSessionConseilCourante), 4);
  // From Monday to the Friday of the following week (Lundi + 11) makes two weeks. Session b, four
  // weeks later, is selected too but adds none: the weeks are those of the current session.
  EXPECT_EQ(TMethodesDomaine::NombreSemaines(c.DomaineSessionConseilCourante), 2);
  const TDomaineAffiche& d = DomaineAffiche(Contexte, Base->GetNumero());
  EXPECT_EQ(d.Domaine, c.DomaineSessionConseilCourante);
  for (const TypeDomaineHebdomadaire& f : c.FrequencesSession) EXPECT_EQ(f, c.DomaineSessionConseilCourante);
  for (const TypeDomaineHebdomadaire& f : d.ParCalendrier) EXPECT_EQ(f, c.DomaineSessionConseilCourante);

  // An empty selection must clear the current session and also empty the weeks in the displays, or
  // the grids would go on showing the weeks of a session nobody selected.
  EXPECT_TRUE(EcrireSelectionSessions(Base, {}).empty());
  EXPECT_EQ(c.SessionConseilCourante, 0u);
  EXPECT_EQ(TMethodesDomaine::NombreSemaines(c.DomaineSessionConseilCourante), 0);
  EXPECT_EQ(TMethodesDomaine::NombreSemaines(d.Domaine), 0);
  // A session ending after week 52 has no weeks.
  DefinirDomaineSessionConseil(Base, Lundi, std::floor(Grille.DebutAnnee) + 7 * 53);
  // The end lies 7 * 53 = 371 days after the start of the year, past the 364 days of 52 weeks. The
  // set comes out empty; it is not cut at week 52.
  EXPECT_EQ(TMethodesDomaine::NombreSemaines(c.DomaineSessionConseilCourante), 0);
}

TEST_F(ModelesSessionsConseil, HostingTheListShowsTheSessionWeeksAndLeavingItGivesThePeriodBack) {
  const std::uint32_t a = Session("A", Lundi, Lundi + 11);
  TDomaineAffiche& d = DomaineAffiche(Contexte, Base->GetNumero());
  // The period and the weeks are copied before entering, because d is a reference and its contents
  // change with the hosting.
  const std::uint32_t periode = d.PeriodeCourante;
  const TypeDomaineHebdomadaire avant = d.Domaine;
  (void)EcrireSelectionSessions(Base, {a});
  EntrerListeSessions(Base);
  EXPECT_EQ(TMethodesDomaine::NombreSemaines(d.Domaine), 2);
  // The flag is raised between entering and leaving. It tells that a period is waiting to be given
  // back, and SortirListeSessions lowers it once that is done.
  EXPECT_TRUE(ContexteSessionsConseil(Base).PeriodeSauvee);
  SortirListeSessions(Base);
  EXPECT_EQ(d.PeriodeCourante, periode);
  // What comes back is the period, whose weeks are read again from the base. When the base has no
  // such period, the expected weeks are those displayed before entering.
  EXPECT_EQ(d.Domaine, TPeriode::Existe(Base, periode) ? TPeriode::GetDomaine(Base, periode) : avant);
  EXPECT_FALSE(ContexteSessionsConseil(Base).PeriodeSauvee);
}

TEST_F(ModelesSessionsConseil, NamesAreTrimmedAndCutWithoutBreakingACharacter) {
  EXPECT_EQ(TexteCoupe("  Trimestre  ", 20), "Trimestre");
  // Each é takes two bytes in UTF-8, so twenty characters make forty bytes. A cut counted in bytes
  // would keep ten letters, and at an odd length would split one in half.
  const std::string coupe = TexteCoupe("ééééééééééééééééééééééé", 20);
  EXPECT_EQ(platform::NombreCaracteres(coupe), 20u);
  EXPECT_EQ(coupe.size(), 40u);
  DefinirColonneTriConseils(Base, std::string(40, 'x'));
  // The sort column's name has its own limit of 30: forty letters x are cut to thirty.
  EXPECT_EQ(ContexteSessionsConseil(Base).ColonneTriConseils.size(), 30u);
  // A record whose resolution is not 1, 2, 4 or 6 is unusable: its counts are not shown.
  const std::uint32_t s = Session("Bizarre", Lundi, Lundi + 4);
  TypeSessionConseil a = Article(s);
  // The value 3 is written straight into the record through the order, which accepts it; the
  // dialog's choices are 1, 2, 4 and 6.
  a.PlacesParSequence = 3;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierSessionConseilSurModele(Base, s, a, &r));
  delete r;
  TSessionLue lue;
  // Reading succeeds even though the record is unusable. Callers must therefore test Utilisable as
  // well as the returned value before they compute with the slots per hour.
  ASSERT_TRUE(LireSessionBornee(Base, s, lue));
  EXPECT_FALSE(lue.Utilisable);
  TModeleListeSessionsConseil liste(Base, &Services);
  // The name does not depend on the resolution and is still shown, whereas column 5 comes back
  // empty.
  EXPECT_EQ(liste.TexteSession(s, "1"), "Bizarre");
  EXPECT_EQ(liste.TexteSession(s, "5"), "");
}

TEST_F(ModelesSessionsConseil, WithoutSessionTheButtonsAreOffAndInConsultationNothingIsEditable) {
  TModeleListeSessionsConseil liste(Base, &Services);
  // Nothing has been selected yet, so there is no current session for the buttons to act on.
  EXPECT_FALSE(liste.BoutonsActifs());
  EXPECT_FALSE(liste.BoutonCreerActif());
  EXPECT_EQ(liste.TexteExtraction(), "0 / 0");
  EXPECT_EQ(liste.TitreConseils(), TraduireOuCle("FicListeSessionEtConseilTitreListeConseils"));
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  // Selecting s makes it current, which turns the buttons on and puts its name in front of the
  // councils' title.
  liste.SelectionChangee({s});
  EXPECT_TRUE(liste.BoutonsActifs());
  EXPECT_TRUE(liste.BoutonCreerActif());
  EXPECT_EQ(liste.TitreConseils(), "Hiver - " + TraduireOuCle("FicListeSessionEtConseilTitreListeConseils"));
  EXPECT_EQ(liste.TexteSession(s, "2"), platform::FormaterDate("dd/mm/yy", Lundi));
  EXPECT_EQ(liste.TexteSession(s, "8"), "-");
  // The buttons' short texts on a narrow display or on the planning display.
  EXPECT_EQ(std::string(liste.ClesBoutons(3)[0]), "FicTaillBtnCreerConseilPetit");
  // The limit lies between the two calls: 3 gives the short key and 4 the long one.
  EXPECT_EQ(std::string(liste.ClesBoutons(4)[0]), "FicTaillBtnAjouterConseilGrand");
  // On the planning display the short keys are used even at 7, a value above the limit tested just
  // before. The commas only chain three assignments in one statement.
  Services.Groupe = "CONS", Services.Onglet = "CONS", Services.Affichage = "PLANNING";
  EXPECT_EQ(std::string(liste.ClesBoutons(7)[2]), "FicTaillBtnDupliquerConseilPetit");
  Services.Consulte = true;
  EXPECT_FALSE(liste.RangeeBoutonsVisible());
  EXPECT_FALSE(liste.BoutonCreerActif());
  EXPECT_FALSE(liste.EditerNom(s, "Printemps"));
  // Wednesday is an open day inside the session, so consultation alone explains the refusal.
  EXPECT_FALSE(liste.EditerFin(s, Lundi + 2));
  EXPECT_FALSE(liste.Supprimer(s));
  EXPECT_EQ(TSessionConseil::GetLibelle(Base, s), "Hiver");
  // Consultation has to be tested before the confirmation is asked: a question whose answer can
  // have no effect must not appear.
  EXPECT_TRUE(Services.Questions.empty());
}

TEST_F(ModelesSessionsConseil, DateEditsKeepASessionWithinAMonthOfOpenDays) {
  TModeleListeSessionsConseil liste(Base, &Services);
  const double mercredi = Lundi + 2;
  // The session starts on a Wednesday so that the offsets below fall on chosen weekdays: 40 is
  // five weeks and five days, which leads to a Monday.
  const std::uint32_t s = Session("Hiver", mercredi, mercredi + 2);
  // Forty days after a Wednesday is a Monday: the end is brought back to 31 days.
  ASSERT_TRUE(liste.EditerFin(s, mercredi + 40));
  EXPECT_EQ(Services.Messages, std::vector<std::string>{TraduireOuCle("FicListeSessionEtConseilDureeDeUnMois")});
  EXPECT_EQ(Article(s).DateFin, mercredi + 31);
  // The number of days is counted again from the open days between the new dates. It cannot be the
  // difference of the dates, 31, which includes the weekends.
  EXPECT_EQ(Article(s).JoursDansSession, NombreJoursOuvresEntre(Base, mercredi, mercredi + 31));
  // A Saturday is refused with a beep, the dates unchanged.
  Services.Messages.clear();
  EXPECT_FALSE(liste.EditerDebut(s, Lundi + 5));
  EXPECT_EQ(Services.Bips, 1);
  EXPECT_EQ(Services.Messages, std::vector<std::string>{TraduireOuCle("FicListeSessionEtConseilDateNeCorrespondPas")});
  EXPECT_EQ(Article(s).DateDebut, mercredi);
  // A start after the end takes the end with it.
  ASSERT_TRUE(liste.EditerDebut(s, mercredi + 35));
  // The start moves to mercredi + 35, past the end at mercredi + 31. The end joins it, giving a
  // session of one day instead of an inverted range.
  EXPECT_EQ(Article(s).DateFin, mercredi + 35);
  // A name already used is refused and kept.
  (void)Session("Printemps", Lundi, Lundi + 4);
  // The comparison is made after trimming and without regard to case, so this entry meets the
  // existing "Printemps".
  EXPECT_FALSE(liste.EditerNom(s, "  printemps "));
  EXPECT_EQ(TSessionConseil::GetLibelle(Base, s), "Hiver");
  EXPECT_TRUE(liste.EditerNom(s, "  Automne  "));
  EXPECT_EQ(TSessionConseil::GetLibelle(Base, s), "Automne");
}

TEST_F(ModelesSessionsConseil, DeletingASessionWithoutPlacedCouncilAsksFirst) {
  TModeleListeSessionsConseil liste(Base, &Services);
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  liste.SelectionChangee({s});
  // The test services answer each question with Reponse, false standing for No.
  Services.Reponse = false;
  EXPECT_FALSE(liste.Supprimer(s));
  EXPECT_TRUE(TSessionConseil::Existe(Base, s));
  Services.Reponse = true;
  EXPECT_TRUE(liste.Supprimer(s));
  // One question for each of the two attempts: the refused one counts as well.
  EXPECT_EQ(Services.Questions.size(), 2u);
  EXPECT_FALSE(TSessionConseil::Existe(Base, s));
  // The deleted session was the current one; its number must not remain in the context, where the
  // councils' list would go on using it.
  EXPECT_EQ(liste.SessionCourante(), 0u);
}

TEST_F(ModelesSessionsConseil, ResolutionsFollowTheLengthOfACourseHour) {
  TModeleDialogueSession d(Base, &Services, 0);
  ASSERT_EQ(d.L, 60u);
  struct TCas {
    std::uint32_t L, S;
    bool Un, Deux, Quatre, Six;
  };
  // In these cases a resolution is offered when it divides L and is a multiple or a divisor of the
  // current S. From 2, both 4 and 6 are reachable; from 4, 6 is not, nor 4 from 6, as neither
  // divides the other. A length of 55 is divisible by none of 2, 4 and 6.
  for (const TCas c : {TCas{60, 2, true, true, true, true}, TCas{55, 1, true, false, false, false},
                       TCas{60, 4, true, true, true, false}, TCas{60, 6, true, true, false, true}}) {
    // L and the record are set directly, without the dialog's methods, so each row depends on its
    // own two values and not on the choices made before it.
    d.L = c.L;
    d.Article.PlacesParSequence = c.S;
    EXPECT_EQ(d.ResolutionActive(1), c.Un) << c.L << " " << c.S;
    EXPECT_EQ(d.ResolutionActive(2), c.Deux) << c.L << " " << c.S;
    EXPECT_EQ(d.ResolutionActive(4), c.Quatre) << c.L << " " << c.S;
    EXPECT_EQ(d.ResolutionActive(6), c.Six) << c.L << " " << c.S;
  }
}

TEST_F(ModelesSessionsConseil, ANewSessionStartsWhenTheGridDayEndsForTwoCourseHours) {
  // Session number 0 opens the dialog for a creation; an existing number opens it for a
  // modification.
  TModeleDialogueSession d(Base, &Services, 0);
  EXPECT_EQ(d.S(), d.P);
  EXPECT_EQ(d.N(), 2 * d.P);
  // F is the session's first row, counted from the start of the grid day. H course hours of S
  // slots bring it just after the grid day's last row.
  EXPECT_EQ(d.F, d.H * d.S());
  EXPECT_EQ(d.ItemsDuree()[d.ItemDuree()], "2");
  const std::vector<std::string> items = d.ItemsDebut();
  // There are H + 1 hour boundaries, both ends of the grid day included, plus one last item for
  // later starts. With ten hours from 8:00 to 18:00 that makes twelve items, and item 10 is 18:00.
  ASSERT_EQ(items.size(), d.H + 2);
  EXPECT_EQ(d.ItemDebut(), d.H);
  EXPECT_EQ(items.back(), TraduireOuCle("FicSessionAuDela"));
  // The grid day of twenty half-hour places from 8:00 ends at 18:00.
  EXPECT_EQ(items[d.H], FormaterHeure(18.0 / 24));
  EXPECT_EQ(items[0], FormaterHeure(8.0 / 24));
  // After the grid day the slots have no times: a creation asks whether to enter them.
  EXPECT_TRUE(d.HorairesIncomplets());
  d.DefinirNom("Hiver");
  d.DefinirDebut(Lundi);
  d.DefinirFin(Lundi + 4);
  // Yes means that the user goes back to enter the times: validation stops and no session is
  // created. No means going on without them, which the second call checks.
  Services.Reponse = true;
  EXPECT_FALSE(d.Valider());
  ASSERT_EQ(Services.Questions.size(), 1u);
  // The message is looked for inside the question and not compared whole, because the question may
  // carry other text around it.
  EXPECT_NE(Services.Questions[0].find(TraduireOuCle("FicSessiHoraireIncomplet")), std::string::npos);
  EXPECT_EQ(TSessionConseil::Chercher(Base, "Hiver"), 0u);
  Services.Reponse = false;
  ASSERT_TRUE(d.Valider());
  const std::uint32_t s = d.SessionCreee();
  ASSERT_NE(s, 0u);
  // Two course hours of P slots each day, over the five open days from Monday to Friday.
  EXPECT_EQ(Article(s).DureeParJour, 2 * d.P);
  EXPECT_EQ(Article(s).JoursDansSession, 5);
  // A created session becomes the current one without any selection in the list.
  EXPECT_EQ(ContexteSessionsConseil(Base).SessionConseilCourante, s);
}

TEST_F(ModelesSessionsConseil, MovingAStartTimeMovesTheLaterOnesUnlessNotCarriedOver) {
  TModeleDialogueSession d(Base, &Services, 0);
  // Starting with the grid day gives every slot a time from the grid. The default start, after the
  // grid day, would leave the labels empty and nothing to shift.
  d.ChoisirDebut(0);
  ASSERT_GT(d.N(), 2u);
  std::string lus;
  // The labels are gathered as text only to be printed if the next assertion fails.
  for (std::uint32_t k = 0; k < d.N(); ++k) lus += d.TexteHoraire(k, 0) + "-" + d.TexteHoraire(k, 1) + " ";
  ASSERT_FALSE(d.HorairesIncomplets()) << lus << " P=" << d.P << " H=" << d.H << " offertes=" << d.HeuresOffertes;
  std::vector<double> avant;
  for (std::uint32_t k = 0; k < d.N(); ++k) avant.push_back(d.Horaire(k, HoraireDebutPlage));
  // Times are fractions of a day: one minute is 1/1440, and five minutes are 5/1440.
  const double cinq = 5.0 / 1440;
  const std::string plus5 = TexteHoraire(avant[0] + cinq);
  // The last argument limits the entry to this label, so row 1 keeps its time.
  d.SaisirHoraire(0, HoraireDebutPlage, plus5, true);
  EXPECT_NEAR(d.Horaire(0, HoraireDebutPlage), avant[0] + cinq, 1e-6);
  EXPECT_NEAR(d.Horaire(1, HoraireDebutPlage), avant[1], 1e-6);
  // Row 0 is put back first. The shift is the difference between the old and the new time, so
  // without this the next entry would be no change at all and would carry nothing over.
  d.SaisirHoraire(0, HoraireDebutPlage, TexteHoraire(avant[0]), true);
  d.SaisirHoraire(0, HoraireDebutPlage, plus5, false);
  // The tolerance of 1e-6 day is under a tenth of a second. It absorbs the trip through text and
  // still catches an error of one minute.
  for (std::uint32_t k = 0; k < d.N(); ++k) EXPECT_NEAR(d.Horaire(k, HoraireDebutPlage), avant[k] + cinq, 1e-6) << k;
  // A cancelled entry changes nothing; an empty one clears the label.
  d.SaisirHoraire(1, HoraireFinPlage, std::nullopt, false);
  EXPECT_GT(d.Horaire(1, HoraireFinPlage), 0);
  d.SaisirHoraire(1, HoraireFinPlage, std::string(), false);
  EXPECT_EQ(d.Horaire(1, HoraireFinPlage), 0);
  // One missing label, here the end of row 1, is enough to make the times incomplete.
  EXPECT_TRUE(d.HorairesIncomplets());
}

TEST_F(ModelesSessionsConseil, DraggingTheSessionsEdgesMovesThemInCourseHoursWithinTheirRange) {
  using B = TModeleDialogueSession::TBordSession;
  TModeleDialogueSession d(Base, &Services, 0);
  // Half-hour slots (S = P = 2) from 9:00 for two course hours: rows 2 to 6.
  d.ChoisirDebut(1);
  ASSERT_EQ(d.S(), 2u);
  // F is the first row and E the row after the last: two course hours of two slots take rows 2 to
  // 5, so E is 6.
  ASSERT_EQ(std::make_pair(d.F, d.E), std::make_pair(2u, 6u));
  // The longest session allowed, in rows: with 60-minute hours, 24 hours of two slots make 48.
  // Shorter hours are still limited to 24 by the minimum.
  const std::uint32_t jour = std::min<std::uint32_t>(24, 1440 / d.L) * d.S();
  struct TCas {
    B Bord;
    std::int32_t Lignes;
    std::uint32_t F, E;
  };
  // Edges land on whole hours, a half going up: the bottom dragged by 3 reaches row 9 and settles
  // on 10, by 1 reaches 7 and settles on 8. One hour always remains, hence (2, 4) and (4, 6). The
  // top stops at row 0. A move of the whole keeps its four rows, between row 0 and the start one
  // hour after the grid day.
  for (const TCas c : {TCas{B::Bas, 3, 2, 10}, TCas{B::Bas, 1, 2, 8}, TCas{B::Bas, -10, 2, 4},
                       TCas{B::Bas, 1000, 2, 2 + jour}, TCas{B::Haut, -10, 0, 6}, TCas{B::Haut, 10, 4, 6},
                       TCas{B::Tout, 100, (d.H + 1) * 2, (d.H + 1) * 2 + 4}, TCas{B::Tout, -100, 0, 4},
                       TCas{B::Tout, 0, 2, 6}})
    EXPECT_EQ(d.PlageGlissee(c.Bord, c.Lignes), std::make_pair(c.F, c.E))
        << static_cast<int>(c.Bord) << " " << c.Lignes;
  // A drag that ends where it began returns false, so the caller can tell that nothing changed.
  EXPECT_FALSE(d.Glisser(B::Tout, 0));

  // A label set by hand stays on its row when the top rises; the new rows take the grid's times.
  const double neuf7 = (9 * 60 + 7) / 1440.0;
  // Row 0 starts at 9:00 by the grid; 9:07 is a time the grid cannot give, which makes the label
  // recognisable after the drag.
  d.SaisirHoraire(0, HoraireDebutPlage, TexteHoraire(neuf7), true);
  ASSERT_TRUE(d.Glisser(B::Haut, -2));
  // The top rises by two rows while the bottom stays: N goes from 4 to 6, and the former row 0
  // becomes row 2.
  EXPECT_EQ(std::make_tuple(d.F, d.E, d.N()), std::make_tuple(0u, 6u, 6u));
  EXPECT_EQ(d.ItemDebut(), 0u);
  EXPECT_EQ(d.Article.PlaceRelativeAZoZ, 0u);
  // The strip has one text for each course hour and one for the end. Three hours give four texts:
  // 8:00 comes from the grid for the added hour, 9:07 has followed its slot to row 2, and the last
  // is the end at 11:00.
  EXPECT_EQ(d.TextesBandeau(), (std::vector<std::string>{FormaterHeure(8.0 / 24), FormaterHeure(neuf7), FormaterHeure(10.0 / 24),
                                                         FormaterHeure(11.0 / 24)}));
  // The bottom leaves the day start; the whole move carries it.
  ASSERT_TRUE(d.Glisser(B::Bas, 2));
  EXPECT_EQ(std::make_tuple(d.F, d.E, d.Article.PlaceRelativeAZoZ), std::make_tuple(0u, 8u, 0u));
  // Eight half-hour rows from 8:00 end at 12:00; row 7 is the last one.
  EXPECT_EQ(d.TexteHoraire(7, HoraireFinPlage), FormaterHeure(12.0 / 24));
  ASSERT_TRUE(d.Glisser(B::Tout, 4));
  // The start of the day in the record is counted in grid places, P for each course hour, while F
  // counts the session's own slots. Both are 4 here because S equals P.
  EXPECT_EQ(std::make_tuple(d.F, d.E, d.Article.PlaceRelativeAZoZ), std::make_tuple(4u, 12u, 2 * d.P));
  EXPECT_EQ(d.ItemDebut(), 2u);
  EXPECT_EQ(d.TexteHoraire(0, HoraireDebutPlage), FormaterHeure(10.0 / 24));
  // The strip's row titles sit at the course-hour boundaries of the grid day and its end.
  EXPECT_EQ(d.TitreLigne(0), FormaterHeure(8.0 / 24));
  // Row 1 is in the middle of a course hour and has no title; titles come every two rows.
  EXPECT_EQ(d.TitreLigne(1), "");
  EXPECT_EQ(d.TitreLigne(2 * d.H), FormaterHeure(18.0 / 24));
  // Row 2 * H closes the grid day and still has the title 18:00. One hour further the grid knows
  // no time, so the title is empty.
  EXPECT_EQ(d.TitreLigne(2 * (d.H + 1)), "");
  // The height leaves room for the session at its latest start: (H + 1) * 2 rows above it, then
  // its own N rows. With ten hours and eight rows that is 30.
  EXPECT_EQ(d.LignesGrille(), (d.H + 1) * 2 + d.N());
  EXPECT_EQ(d.JoursGrille().size(), 5u);

  // The session is created with the rows it was dragged to.
  d.DefinirNom("Hiver");
  d.DefinirDebut(Lundi);
  d.DefinirFin(Lundi + 4);
  ASSERT_TRUE(d.Valider());
  const TypeSessionConseil a = Article(d.SessionCreee());
  // The day has the eight rows from 4 to 12, which gives 5 * 8 = 40 places over the five days.
  EXPECT_EQ(a.DureeParJour, 8u);
  EXPECT_EQ(a.PlaceRelativeAZoZ, 2 * d.P);
  EXPECT_EQ(a.PlacesDansSession, 5 * 8);
}

TEST_F(ModelesSessionsConseil, ARefusedModificationLeavesTheSessionAsItWas) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  TResultatParCode* r = nullptr;
  // One label is stored beforehand, at 0.75 (18:00), so that the undoing can be checked on the
  // labels as well as on the session's record.
  ASSERT_TRUE(CreerHoraireSession(Base, s, 0, HoraireDebutPlage, 0.75, &r));
  delete r;
  const TypeSessionConseil avant = Article(s);
  TModeleDialogueSession d(Base, &Services, s);
  EXPECT_FALSE(d.Creation());
  d.DefinirNom("Printemps");
  d.DefinirFin(Lundi + 11);
  // Item 2 of the durations is three course hours, since the first item is one hour.
  d.ChoisirDuree(2);
  // Another session takes the name meanwhile: the whole validation is undone.
  (void)Session("Printemps", Lundi, Lundi + 4);
  // The name was free when it was typed, so only the validation can find the conflict. It has new
  // dates, a new duration and new labels to write as well, and none of them may survive the
  // refusal.
  EXPECT_FALSE(d.Valider());
  const TypeSessionConseil apres = Article(s);
  // The whole record is compared, so a field that no other check reads cannot have changed
  // unnoticed.
  EXPECT_EQ(std::memcmp(&avant, &apres, sizeof avant), 0);
  ASSERT_EQ(HorairesDeSession(Base, s).size(), 1u);
  // The labels are records of their own: the same transaction must cover them, or the session
  // would come back with new times.
  EXPECT_EQ(LireHoraireSession(Base, HorairesDeSession(Base, s)[0]).Horaire, 0.75);
  // With a free name it goes through, labels and all.
  d.DefinirNom("Ete");
  ASSERT_TRUE(d.Valider());
  EXPECT_EQ(TSessionConseil::GetLibelle(Base, s), "Ete");
  EXPECT_EQ(Article(s).DateFin, Lundi + 11);
  EXPECT_EQ(Article(s).DureeParJour, 3 * d.S());
  // Each slot of the day has two labels, one for its start and one for its end.
  EXPECT_EQ(HorairesDeSession(Base, s).size(), 2u * d.N());
}

TEST_F(ModelesSessionsConseil, TheChooserListsTheSessionsAndOffersEverybodyOnTheParticipantLists) {
  {
    // Each chooser lives in its own block, because closing it has an effect on the context that
    // the following checks rely on.
    TModeleChoixSessionConseil vide(Base, &Services);
    EXPECT_TRUE(vide.Items.empty());
    EXPECT_EQ(vide.ItemChoisi, -1);
  }
  // The later session is created first, so a list that merely followed the creation order would
  // give p before h.
  const std::uint32_t p = Session("Printemps", Lundi + 7, Lundi + 11), h = Session("Hiver", Lundi, Lundi + 4);
  (void)EcrireSelectionSessions(Base, {p});
  // The chooser above showed the session's participants: the flag follows it.
  EXPECT_FALSE(ContexteSessionsConseil(Base).TousLesParticipants);
  ContexteSessionsConseil(Base).TousLesParticipants = true;
  struct TCas {
    const char* Onglet;
    const char* Affichage;
    bool Tous;
  };
  // The option is offered on the participants' lists only. The same tab on another display (PROF
  // with PLANNING) or another tab on the same display (CONS with LISTE) does not have it: tab and
  // display are tested together.
  for (const TCas c : {TCas{"PROF", "LISTE", true}, TCas{"PERSONNEL", "LISTE", true}, TCas{"RESP", "LISTE", true},
                       TCas{"ELEVE", "LISTEDELEGUE", true}, TCas{"PROF", "PLANNING", false},
                       TCas{"ELEVE", "INDISPO", false}, TCas{"CONS", "LISTE", false}}) {
    Services.Groupe = "CONS", Services.Onglet = c.Onglet, Services.Affichage = c.Affichage;
    TModeleChoixSessionConseil m(Base, &Services);
    EXPECT_EQ(m.TousActif, c.Tous) << c.Onglet << " " << c.Affichage;
    // All participants at start-up: checked where it is offered.
    EXPECT_EQ(m.TousCoche, c.Tous) << c.Onglet << " " << c.Affichage;
    // Both values are set again after each case, since a chooser may change them; every display
    // then starts with the flag raised and p current.
    ContexteSessionsConseil(Base).TousLesParticipants = true;
    ContexteSessionsConseil(Base).SessionConseilCourante = p;
  }
  Services.Onglet = "PROF", Services.Affichage = "LISTE";
  ContexteSessionsConseil(Base).TousLesParticipants = false;
  {
    TModeleChoixSessionConseil m(Base, &Services);
    ASSERT_EQ(m.Items.size(), 2u);
    EXPECT_EQ(m.Items[0], "Hiver du " + platform::FormaterDate("ddddd", Lundi) + " au " +
                              platform::FormaterDate("ddddd", Lundi + 4));
    EXPECT_EQ(m.SessionsItems, (std::vector<std::uint32_t>{h, p}));
    // The chosen item is the index of the current session p in the list, and not its number.
    EXPECT_EQ(m.ItemChoisi, 1);
    EXPECT_FALSE(m.TousCoche);
    // Choosing an item changes the context and also sends the new selection to the services, so
    // that the sessions' list follows.
    m.ChoisirItem(0);
    EXPECT_EQ(ContexteSessionsConseil(Base).SessionConseilCourante, h);
    EXPECT_EQ(Services.Selections.back(), std::vector<std::uint32_t>{h});
    m.CliquerTous();
    // For all participants there is no current session: the context goes to 0 and the selection
    // sent is empty. The chooser has to remember h by itself to be able to return to it.
    EXPECT_EQ(ContexteSessionsConseil(Base).SessionConseilCourante, 0u);
    EXPECT_TRUE(Services.Selections.back().empty());
    EXPECT_FALSE(m.ListeActive);
    EXPECT_TRUE(ContexteSessionsConseil(Base).TousLesParticipants);
  }
  // Closed in all-participants mode: its session is current again.
  EXPECT_EQ(ContexteSessionsConseil(Base).SessionConseilCourante, h);
  EXPECT_EQ(Services.Selections.back(), std::vector<std::uint32_t>{h});
  {
    TModeleChoixSessionConseil m(Base, &Services);
    m.CliquerTous();
    // The other way out of the all-participants mode, with the chooser still open: the session
    // comes back and the flag is lowered at once.
    m.CliquerSession();
    EXPECT_EQ(ContexteSessionsConseil(Base).SessionConseilCourante, h);
    EXPECT_FALSE(ContexteSessionsConseil(Base).TousLesParticipants);
  }
}

TEST_F(ModelesSessionsConseil, PeriodsAreEditedOneOrderAtATimeAndTheDefaultOnesStay) {
  TModeleEditionPeriodes m(Base, &Services);
  ASSERT_GE(m.Periodes().size(), 6u);
  const std::uint32_t t2 = TPeriodeSessionConseil::Chercher(Base, TraduireOuCle("WinPeriodeSessionConseilTrimestre2"));
  ASSERT_NE(t2, 0u);
  // With no period chosen there is nothing to validate.
  EXPECT_FALSE(m.ValidationPossible());
  // A default period is never deleted, even unused; nothing is asked.
  EXPECT_FALSE(m.Supprimer(t2));
  ASSERT_EQ(Services.Messages.size(), 1u);
  // The message may hold other text besides the reason, hence the search inside it.
  EXPECT_NE(Services.Messages[0].find(TraduireOuCle("FicPerCnsestPeriodeDefaut")), std::string::npos);
  EXPECT_TRUE(TPeriodeSessionConseil::Existe(Base, t2));
  // A new period from the creation row, selected.
  ASSERT_TRUE(m.EditerNom(0, "  Bimestre 1 "));
  const std::uint32_t b = m.PeriodeChoisie();
  EXPECT_EQ(m.Nom(b), "Bimestre 1");
  EXPECT_TRUE(m.ValidationPossible());
  // Renamed to another period's name: a beep, the message, the old name kept.
  Services.Messages.clear();
  // The name of a default period is taken like any other.
  EXPECT_FALSE(m.EditerNom(b, TraduireOuCle("WinPeriodeSessionConseilTrimestre2")));
  EXPECT_EQ(Services.Bips, 1);
  EXPECT_EQ(Services.Messages, std::vector<std::string>{TraduireOuCle("FicPerCnsNomDejaDansListe")});
  EXPECT_EQ(m.Nom(b), "Bimestre 1");
  // Used by a session: refused; once free: asked, then deleted.
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  TResultatParCode* r = nullptr;
  // The period is linked to a session through the order, without the model, which must therefore
  // look up the use in the base at the moment of deleting.
  ASSERT_TRUE(ModifierPeriodeSessionConseil(Base, s, b, &r));
  delete r;
  Services.Messages.clear();
  EXPECT_FALSE(m.Supprimer(b));
  EXPECT_NE(Services.Messages.at(0).find(TraduireOuCle("FicPerCnsestUtilisee")), std::string::npos);
  // The refusal comes before the confirmation, so nothing is asked about a period that cannot go.
  EXPECT_TRUE(Services.Questions.empty());
  // Deleting the session takes away the last use of the period, which can then be deleted.
  ASSERT_TRUE(SupprimerSessionConseil(Base, s, true, &r));
  delete r;
  EXPECT_TRUE(m.Supprimer(b));
  EXPECT_EQ(Services.Questions.size(), 1u);
  EXPECT_FALSE(TPeriodeSessionConseil::Existe(Base, b));
  // The deleted period was the chosen one, so the choice goes back to 0 and cannot be validated.
  EXPECT_EQ(m.PeriodeChoisie(), 0u);
  // In consultation nothing is edited or chosen.
  Services.Consulte = true;
  // The period exists, but the selection is ignored in consultation and validation stays
  // impossible.
  m.Selectionner(t2);
  EXPECT_FALSE(m.ValidationPossible());
  EXPECT_FALSE(m.EditerNom(0, "Bimestre 2"));
}

TEST_F(ModelesSessionsConseil, TheClosingDateDialogIsPulledInsideTheMainWindow) {
  const TRectangleEcran principale{100, 50, 1100, 850}, ecran{0, 0, 1920, 1080};
  struct TCas {
    int X, Y, AttenduX, AttenduY;
  };
  // The dialog measures 240 by 260. At (1050, 820) it would end at (1290, 1080), outside the
  // window that ends at (1100, 850), so it is pulled back to (860, 590). At (1050, 200) only the
  // width exceeds and y is kept. (0, 0) lies outside the main window and gives the middle of the
  // screen, (840, 410).
  for (const TCas c : {TCas{300, 200, 300, 200}, TCas{1050, 820, 1100 - 240, 850 - 260}, TCas{1050, 200, 860, 200},
                       TCas{0, 0, (1920 - 240) / 2, (1080 - 260) / 2}}) {
    const auto [x, y] = PlacerDialogueDate(c.X, c.Y, 240, 260, principale, ecran);
    EXPECT_EQ(x, c.AttenduX) << c.X << "," << c.Y;
    EXPECT_EQ(y, c.AttenduY) << c.X << "," << c.Y;
  }
}

TEST_F(ModelesSessionsConseil, DeletingASessionWithPlacedCouncilsTellsHowMany) {
  TModeleListeSessionsConseil liste(Base, &Services);
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  (void)Conseil(s, PlaceConseilNonPlace, EC_NonPlace);
  (void)Conseil(s, 2, EC_Pose);
  // Of the two councils one is placed. One is enough to refuse, without asking anything.
  EXPECT_FALSE(liste.Supprimer(s));
  ASSERT_EQ(Services.Messages.size(), 1u);
  const std::string un = Services.Messages[0];
  EXPECT_NE(un.find(TraduireOuCle("FicListeSessionEtConseilUnConseilPlace")), std::string::npos) << un;
  // For a single council the message is a sentence of its own and contains no number.
  EXPECT_EQ(un.find_first_of("0123456789"), std::string::npos) << un;
  (void)Conseil(s, 4, EC_Impose);
  (void)Conseil(s, 6, EC_ToujoursPose);
  // Imposed and always-placed councils count as placed too: with the first one that makes three,
  // and the waiting council is left out.
  EXPECT_FALSE(liste.Supprimer(s));
  EXPECT_NE(Services.Messages.at(1).find("3 " + TraduireOuCle("FicListeSessionEtConseilConseilsPlaces")), std::string::npos);
  EXPECT_TRUE(Services.Questions.empty());
  EXPECT_TRUE(TSessionConseil::Existe(Base, s));
  EXPECT_EQ(liste.TexteExtraction(), "0 / 0") << "no current session";
  liste.SelectionChangee({s});
  // The extraction counts every council of the session, the waiting one included, hence 4 and not
  // 3.
  EXPECT_EQ(liste.TexteExtraction(), "4 / 4");
}

TEST_F(ModelesSessionsConseil, AClosingDateIsOfferedWithinTheYearAndNoDateOnlyWhenOneIsSet) {
  TModeleListeSessionsConseil liste(Base, &Services);
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t c = Conseil(s, PlaceConseilNonPlace, EC_NonPlace);
  // Starts at true so that the check below proves the call wrote false.
  bool aucune = true;
  // A council without a closing date is offered the first day of the year, with its time of day
  // removed.
  EXPECT_EQ(liste.ClotureAChoisir(c, aucune), std::floor(Grille.DebutAnnee));
  EXPECT_FALSE(aucune) << "a council without date cannot be given none";
  ASSERT_TRUE(liste.EditerCloture(c, Lundi + 0.4));
  liste.SelectionChangee({s});
  EXPECT_EQ(liste.TexteConseil(c, "7"), platform::FormaterDate("dd/mm/yy", Lundi));
  // The date entered had a time of day (0.4); what is offered afterwards is the whole day.
  EXPECT_EQ(liste.ClotureAChoisir(c, aucune), Lundi);
  EXPECT_TRUE(aucune);
  // A date of 0 means no closing date, and the column is empty again.
  ASSERT_TRUE(liste.EditerCloture(c, 0));
  EXPECT_EQ(liste.TexteConseil(c, "7"), "");
}

TEST_F(ModelesSessionsConseil, TheCouncilsAreSortedOnTheirColumnWithoutAnyOrder) {
  TModeleListeSessionsConseil liste(Base, &Services);
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  // The durations are 3, 1 and 2 slots, so that the order by duration and the order by place put
  // the waiting council at different ranks.
  const std::uint32_t long_ = Conseil(s, 4, EC_Pose, 3), court = Conseil(s, 0, EC_Pose, 1),
                      attente = Conseil(s, PlaceConseilNonPlace, EC_NonPlace, 2);
  liste.SelectionChangee({s});
  liste.TrierConseils("6");
  // Column 6 sorts on the duration: 1, 2, 3.
  EXPECT_EQ(liste.Conseils(), (std::vector<std::uint32_t>{court, attente, long_}));
  liste.TrierConseils("4");
  // Column 4 sorts on the place: 0, then 4, then the council that has none.
  EXPECT_EQ(liste.Conseils(), (std::vector<std::uint32_t>{court, long_, attente})) << "not placed last";
  // A column with no rule: every council at the largest value.
  liste.TrierConseils("Inconnue");
  for (const std::uint32_t c : liste.Conseils()) {
    TypeConseilDeClasse a;
    ASSERT_TRUE(TConseilDeClasse::Lire(Base, c, a));
    // The sort value is kept in the council's record. 2147483647 is the largest signed 32-bit
    // value; a shared value gives an unknown column no order of its own.
    EXPECT_EQ(a.ValeurTri, 2147483647);
  }
  // The column's name is remembered even when no rule is known for it.
  EXPECT_EQ(ContexteSessionsConseil(Base).ColonneTriConseils, "Inconnue");
}

TEST_F(ModelesSessionsConseil, MovingTheDatesCarriesThePlacedCouncilsOrRefusesForAnImposedOne) {
  TModeleListeSessionsConseil liste(Base, &Services);
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  // A place is the day's index times n plus the slot in that day, both counted from 0: with four
  // slots a day, Friday's second slot is 4 * 4 + 1 = 17.
  const std::uint32_t n = Article(s).DureeParJour;
  // Tuesday's first slot and Friday's second.
  const std::uint32_t mardi = Conseil(s, n, EC_Pose), vendredi = Conseil(s, 4 * n + 1, EC_Pose);
  // Tuesday's council is unavailable on its Wednesday, a teacher on Monday and Tuesday's first slots.
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerIndisponibiliteConseil(Base, mardi, 2 * n, 3 * n - 1, &r)) << (r != nullptr ? r->Message() : "");
  delete r;
  TypeIndisponibiliteParticipantConseil prof;
  // The range runs over all of Monday and includes place n, Tuesday's first slot. It crosses a day
  // boundary on purpose, so that moving the start has to cut it.
  prof.SessionConseil = s, prof.PlaceDebut = 0, prof.PlaceFin = n;
  prof.GenreParticipant = GPC_Professeur, prof.ParticipantConseil = Professeur;
  r = nullptr;
  ASSERT_TRUE(CreerIndisponibiliteParticipantConseilSurModele(Base, prof, &r)) << (r != nullptr ? r->Message() : "");
  delete r;
  // The session now starts on Tuesday: Tuesday is its day 0; Friday, its day 3, stays.
  ASSERT_TRUE(liste.EditerDebut(s, Lundi + 1));
  // Removing Monday takes n from each place: n becomes 0 and 4 * n + 1 becomes 3 * n + 1. The
  // weekday and the time stay the same, only the numbering changes.
  EXPECT_EQ(CoursDuConseil(mardi).Place, 0u);
  EXPECT_EQ(CoursDuConseil(vendredi).Place, 3 * n + 1);
  // The unavailabilities keep their days: Wednesday is now day 1, Monday's part is gone.
  EXPECT_EQ(TIndisponibiliteConseil::PlagesDeConseil(Base, mardi), (std::vector<TPlagePlaces>{{n, 2 * n - 1}}));
  const std::vector<std::uint32_t> participants = TIndisponibiliteParticipantConseil::DeSession(Base, s);
  ASSERT_EQ(participants.size(), 1u);
  TypeIndisponibiliteParticipantConseil lu;
  ASSERT_TRUE(TIndisponibiliteParticipantConseil::LireArticle(Base, participants.front(), lu));
  // The range 0 to n loses its n places of Monday. What is left is Tuesday's first slot, now place
  // 0.
  EXPECT_EQ(std::pair(lu.PlaceDebut, lu.PlaceFin), std::pair(0u, 0u));
  // Ending on Thursday leaves Friday's council out: asked, then un-placed.
  Services.Reponse = true;
  // The session now runs from Tuesday to Thursday, places 0 to 3 * n - 1, and Friday's council at
  // 3 * n + 1 no longer fits.
  ASSERT_TRUE(liste.EditerFin(s, Lundi + 3));
  EXPECT_EQ(Services.Questions.size(), 1u);
  EXPECT_EQ(CoursDuConseil(vendredi).Etat, EC_NonPlace);
  EXPECT_EQ(CoursDuConseil(vendredi).Place, PlaceConseilNonPlace);
  // An imposed council outside: refused, nothing changed.
  const std::uint32_t impose = Conseil(s, 2 * n, EC_Impose);
  const TypeSessionConseil avant = Article(s);
  // The services would still answer Yes, but an imposed council is never un-placed by agreement:
  // the change is refused with a message.
  EXPECT_FALSE(liste.EditerFin(s, Lundi + 2));
  EXPECT_EQ(Services.Messages.back(), TraduireOuCle("WinAffSessionConseilModifImpossible") + "\r\n" +
                                         TraduireOuCle("WinAffSessionConseilConseilsVerouillesJoursSupp"));
  const TypeSessionConseil apres = Article(s);
  EXPECT_EQ(std::memcmp(&avant, &apres, sizeof avant), 0);
  EXPECT_EQ(CoursDuConseil(impose).Place, 2 * n);
  // The other council is checked as well, because a refusal must leave even the councils that
  // would have fitted.
  EXPECT_EQ(CoursDuConseil(mardi).Place, 0u);
}

TEST_F(ModelesSessionsConseil, StartingTheDayAnHourLaterMovesTheCouncilsAndCutsTheUnavailabilitiesAgain) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  TypeSessionConseil modele = Article(s);
  const std::uint32_t n = modele.DureeParJour, q = modele.PlacesParSequence;
  // The day is two hours of q slots, so a start one hour later cuts away exactly half of it.
  ASSERT_EQ(n, 2 * q);
  // Monday's first slot and Tuesday's second hour; a teacher busy all Monday and Tuesday's first hour.
  const std::uint32_t tot = Conseil(s, 0, EC_Pose), tard = Conseil(s, n + q, EC_Pose);
  TypeIndisponibiliteParticipantConseil prof;
  // The range covers Monday's n slots and Tuesday's first q: with q = 2, places 0 to 5.
  prof.SessionConseil = s, prof.PlaceDebut = 0, prof.PlaceFin = n + q - 1;
  prof.GenreParticipant = GPC_Professeur, prof.ParticipantConseil = Professeur;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerIndisponibiliteParticipantConseilSurModele(Base, prof, &r)) << (r != nullptr ? r->Message() : "");
  delete r;
  // The start is counted in grid places, of which one hour has PasParHeure, and not in the
  // session's slots. The length of the day does not change, so its end moves as well.
  modele.PlaceRelativeAZoZ += Grille.PasParHeure;

  // Asked for the council that leaves the day; No changes nothing.
  Services.Reponse = false;
  EXPECT_FALSE(ModifierSessionEtConseils(Base, s, modele, Services));
  ASSERT_EQ(Services.Questions.size(), 1u);
  EXPECT_EQ(Services.Questions.back(), TraduireOuCle("WinAffSessionConseilLesConseilsPlacesEnDehors") + "\r\n" +
                                           TraduireOuCle("WinAffSessionConseilContinuer"));
  // The new start must not be stored after a No, even though the question depends on it.
  EXPECT_EQ(Article(s).PlaceRelativeAZoZ, modele.PlaceRelativeAZoZ - Grille.PasParHeure);
  EXPECT_EQ(CoursDuConseil(tot).Etat, EC_Pose);

  // Yes: the early council is unplaced, the late one starts Tuesday's day, the teacher keeps
  // Monday's remaining hour only.
  Services.Reponse = true;
  ASSERT_TRUE(ModifierSessionEtConseils(Base, s, modele, Services));
  EXPECT_EQ(Article(s).PlaceRelativeAZoZ, modele.PlaceRelativeAZoZ);
  EXPECT_EQ(CoursDuConseil(tot).Etat, EC_NonPlace);
  EXPECT_EQ(CoursDuConseil(tot).Place, PlaceConseilNonPlace);
  EXPECT_EQ(CoursDuConseil(tard).Etat, EC_Pose);
  // An hour later means q slots less in each day: n + q, Tuesday's second hour, becomes n,
  // Tuesday's first slot. The early council would land before its day begins and loses its place.
  EXPECT_EQ(CoursDuConseil(tard).Place, n);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> plages;
  for (const std::uint32_t i : TIndisponibiliteParticipantConseil::DeSession(Base, s)) {
    TypeIndisponibiliteParticipantConseil lu;
    ASSERT_TRUE(TIndisponibiliteParticipantConseil::LireArticle(Base, i, lu));
    plages.emplace_back(lu.PlaceDebut, lu.PlaceFin);
  }
  // Only Monday's second hour is left, q to 2 * q - 1, which becomes 0 to q - 1. Tuesday's part
  // covered just the hour that was cut off. With q = 2 the range 0 to 5 becomes 0 to 1.
  EXPECT_EQ(plages, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, q - 1}}));

  // A locked council that would leave the day refuses the change, said as such.
  TResultatParCode* v = nullptr;
  // The council keeps its place n, Tuesday's first slot, and becomes imposed; one more hour would
  // push it out of the day.
  ASSERT_TRUE(ModifierEtatConseilPlaceEtDureeConseilCours(Base, TConseilDeClasse::CoursDe(Base, tard), EC_Impose, n, 1, &v));
  delete v;
  modele.PlaceRelativeAZoZ += Grille.PasParHeure;
  // The answer is still Yes, so what stops the change is the lock and not the question.
  EXPECT_FALSE(ModifierSessionEtConseils(Base, s, modele, Services));
  EXPECT_EQ(Services.Messages.back(), TraduireOuCle("WinAffSessionConseilModifImpossible") + "\r\n" +
                                          TraduireOuCle("WinAffSessionConseilHeuresSupp"));
  EXPECT_EQ(CoursDuConseil(tard).Place, n);
}

TEST_F(ModelesSessionsConseil, AChangeOfSlotsPerHourKeepsTheParticipantsUnavailableAtTheSameTimes) {
  ASSERT_EQ(Grille.PasParHeure, 2u);  // half-hour places from 8:00
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  // The session from 8:00 to 12:00 at four slots an hour, through the dialog.
  {
    // The dialog is closed before the cases below, each of which opens one of its own on the
    // stored session.
    TModeleDialogueSession d(Base, &Services, s);
    d.ChoisirDebut(0);
    d.ChoisirResolution(4);
    d.ChoisirDuree(3);
    ASSERT_TRUE(d.Valider()) << (Services.Messages.empty() ? "" : Services.Messages.back());
  }
  ASSERT_EQ(Article(s).PlacesParSequence, 4u);
  // Item 3 is four course hours, and at four slots an hour the day has 16.
  ASSERT_EQ(Article(s).DureeParJour, 16u);
  // Creates one unavailability of the teacher, both ends included, in slots of the resolution the
  // session has at the time of the call.
  const auto indispo = [&](std::uint32_t session, std::uint32_t debut, std::uint32_t fin) {
    TypeIndisponibiliteParticipantConseil a;
    a.SessionConseil = session, a.PlaceDebut = debut, a.PlaceFin = fin;
    a.GenreParticipant = GPC_Professeur, a.ParticipantConseil = Professeur;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerIndisponibiliteParticipantConseilSurModele(Base, a, &r)) << (r != nullptr ? r->Message() : "");
    delete r;
  };
  const auto plages = [&](std::uint32_t session) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> v;
    for (const std::uint32_t i : TIndisponibiliteParticipantConseil::DeSession(Base, session)) {
      TypeIndisponibiliteParticipantConseil lu;
      EXPECT_TRUE(TIndisponibiliteParticipantConseil::LireArticle(Base, i, lu));
      v.emplace_back(lu.PlaceDebut, lu.PlaceFin);
    }
    // Sorted so that the comparison does not depend on the order in which the base returns the
    // records.
    std::sort(v.begin(), v.end());
    return v;
  };
  (void)Lecon();
  indispo(s, 4, 7);            // Monday 9:00-10:00
  indispo(s, 16 + 5, 16 + 6);  // Tuesday 9:15-9:45
  struct TCas {
    std::uint32_t Slots;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Attendues;
  };
  // 9:00-10:00 stays so; 9:15-9:45 widens to the whole hour that holds it.
  for (const TCas& c : {TCas{2, {{2, 3}, {8 + 2, 8 + 3}}}, TCas{1, {{1, 1}, {4 + 1, 4 + 1}}}}) {
    TModeleDialogueSession d(Base, &Services, s);
    ASSERT_TRUE(d.ResolutionActive(c.Slots));
    d.ChoisirResolution(c.Slots);
    ASSERT_TRUE(d.Valider()) << c.Slots;
    EXPECT_EQ(Article(s).DureeParJour, 4 * c.Slots);
    EXPECT_EQ(plages(s), c.Attendues) << c.Slots;
  }

  // A change of dates, slots and hours refused at its last question leaves the base byte for byte:
  // the council at the first slot would leave the day that now starts an hour later.
  const std::uint32_t autre = Session("Printemps", Lundi, Lundi + 4);
  (void)Conseil(autre, 0, EC_Pose);
  indispo(autre, 0, 7);
  TypeSessionConseil modele = Article(autre);
  // Everything changes at once: one slot an hour, two a day, a start one hour later and an end on
  // Thursday. The unavailability has to be converted and cut as well, which gives the refusal
  // several kinds of record to restore.
  modele.PlacesParSequence = 1;
  modele.DureeParJour = 2;
  modele.PlaceRelativeAZoZ += Grille.PasParHeure;
  modele.DateFin = Lundi + 3;
  // The snapshot is taken after all the preparations and compared whole, so a leftover in any
  // record it covers is noticed.
  const std::vector<std::uint8_t> avant = InstantaneGenres(Base);
  Services.Questions.clear();
  Services.Reponse = false;
  EXPECT_FALSE(ModifierSessionEtConseils(Base, autre, modele, Services));
  // Exactly one question shows that the change reached the confirmation and was not refused
  // earlier for another reason.
  EXPECT_EQ(Services.Questions.size(), 1u);
  EXPECT_EQ(InstantaneGenres(Base), avant);
}

TEST_F(ModelesSessionsConseil, ACopiedDurationFollowsTheSlotsPerHour) {
  struct TCas {
    std::uint32_t Duree, Avant, Apres, Attendue;
  };
  // The duration is multiplied by the new slots per hour and divided by the old, rounded down: 2
  // at 2 an hour gives 4 at 4, and 3 at 4 gives 1 at 2. A result of 0, from no duration or from 1
  // * 1 / 2, takes the default 3. The upper limit is 8, so 10 becomes 8.
  for (const TCas c : {TCas{2, 2, 4, 4}, TCas{3, 4, 2, 1}, TCas{0, 2, 2, 3}, TCas{1, 2, 1, 3}, TCas{10, 2, 2, 8}})
    EXPECT_EQ(DureeConseilCopiee(c.Duree, c.Avant, c.Apres, 3, 8), c.Attendue) << c.Duree << " " << c.Avant << " " << c.Apres;
}

TEST_F(ModelesSessionsConseil, AnotherWeekdayForcesTheRemovalAndTheUnplacingAndGoingBackRestoresThem) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  TModeleDuplicationSession d(Base, &Services, s);
  // The proposed name starts with the translated prefix and is cut to 20 characters like any typed
  // name, so a long source name loses its end.
  EXPECT_EQ(d.Options.Nom, TexteCoupe(TraduireOuCle("FicDupliquerSessionConseilCopieDe") + " Hiver", 20));
  EXPECT_EQ(d.Options.PremierJour, Lundi);
  // The last first date leaves the session's five open days before the year's end.
  EXPECT_EQ(NombreJoursOuvresEntre(Base, d.DateMax, std::floor(Grille.FinAnnee)), 5) << d.DateMax;
  d.CocherSupprimerIndispos(true);
  EXPECT_TRUE(d.SupprimerActif && d.DepositionnerActif && d.PermuterActif);
  // Un-placing the copies takes the rotation away; keeping them placed gives it back.
  d.CocherPermuter(true);
  d.CocherDepositionner(true);
  EXPECT_FALSE(d.PermuterActif || d.Options.Permuter);
  d.CocherDepositionner(false);
  EXPECT_TRUE(d.PermuterActif && d.Options.Permuter);
  d.DefinirPremierJour(Lundi + 8);  // a Tuesday
  // The session starts on a Monday. With a copy that starts on a Tuesday the weekdays no longer
  // match, so both options are forced on and locked.
  EXPECT_TRUE(d.Options.SupprimerIndispos && d.Options.Depositionner);
  EXPECT_FALSE(d.Options.Permuter);
  EXPECT_FALSE(d.SupprimerActif || d.DepositionnerActif || d.PermuterActif);
  d.DefinirPremierJour(Lundi + 7);
  // Back on a Monday, the three options are those ticked by hand before: removal on, rotation on,
  // un-placing off. The forced values must therefore be kept apart from the user's choices.
  EXPECT_TRUE(d.Options.SupprimerIndispos && d.Options.Permuter);
  EXPECT_FALSE(d.Options.Depositionner);
  EXPECT_TRUE(d.SupprimerActif && d.DepositionnerActif && d.PermuterActif);
  EXPECT_NE(d.TexteExplication().find(platform::ParametresRegionaux()->JoursLongs[1]), std::string::npos);
}

TEST_F(ModelesSessionsConseil, TheCopyTakesTheSessionItsLabelsAndItsCouncilsPlacedOrNot) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  TResultatParCode* r = nullptr;
  // A label on the source shows further down that the copy takes the labels too.
  ASSERT_TRUE(CreerHoraireSession(Base, s, 0, HoraireDebutPlage, 0.75, &r));
  delete r;
  const std::uint32_t place = Conseil(s, 3, EC_Pose, 2), attente = Conseil(s, PlaceConseilNonPlace, EC_NonPlace);
  (void)attente;
  TModeleDuplicationSession d(Base, &Services, s);
  // A name already used keeps the dialog: nothing is copied.
  d.DefinirNom("Hiver");
  EXPECT_FALSE(d.Valider());
  EXPECT_EQ(Services.Messages.back(), TraduireOuCle("FicDupliquerSessionConseilSessionExistante"));
  d.DefinirNom("Printemps");
  d.DefinirPremierJour(Lundi + 5);  // a Saturday
  EXPECT_FALSE(d.Valider());
  EXPECT_EQ(Services.Messages.back(), TraduireOuCle("FicDupliquerSessionConseilDateCorrespondPasJourOuvre"));
  // Two refusals in a row have recorded no copied session.
  EXPECT_EQ(ContexteSessionsConseil(Base).DerniereSessionDupliquee, 0u);
  d.DefinirPremierJour(Lundi + 7);
  ASSERT_TRUE(d.Valider()) << (Services.Messages.empty() ? "" : Services.Messages.back());
  const std::uint32_t copie = ContexteSessionsConseil(Base).DerniereSessionDupliquee;
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(TSessionConseil::GetLibelle(Base, copie), "Printemps");
  EXPECT_EQ(Article(copie).DateDebut, Lundi + 7);
  // The copy has the same length as the source: a start seven days later moves the end from Lundi
  // + 4 to Lundi + 11.
  EXPECT_EQ(Article(copie).DateFin, Lundi + 11);
  EXPECT_EQ(HorairesDeSession(Base, copie).size(), 1u);
  const std::vector<std::uint32_t> copies = TConseilDeClasse::DeSession(Base, copie);
  ASSERT_EQ(copies.size(), 2u);
  std::vector<std::uint32_t> places;
  for (const std::uint32_t c : copies) places.push_back(CoursDuConseil(c).Place);
  std::sort(places.begin(), places.end());
  // The constant for no place is larger than any place used here, so it comes last after sorting.
  // Place 3 is kept since the copy starts on the same weekday with the same slots.
  EXPECT_EQ(places, (std::vector<std::uint32_t>{3, PlaceConseilNonPlace}));
  EXPECT_EQ(CoursDuConseil(place).Place, 3u) << "the source is left as it was";
  // Un-placed on request: state 4, no place.
  TModeleDuplicationSession e(Base, &Services, s);
  e.DefinirNom("Ete");
  e.CocherDepositionner(true);
  ASSERT_TRUE(e.Valider());
  for (const std::uint32_t c : TConseilDeClasse::DeSession(Base, ContexteSessionsConseil(Base).DerniereSessionDupliquee)) {
    EXPECT_EQ(CoursDuConseil(c).Etat, EC_NonPlace);
    EXPECT_EQ(CoursDuConseil(c).Place, PlaceConseilNonPlace);
  }
}

// A session whose councils all need the first teacher, who is unavailable at slot 5 and at
// slots 10 and 11 (four slots a day):
// - day 0: a at 0 (imposed), b at 1, c at 2 (always placed) rotate to b 0, c 1, a 2;
// - day 1: d at 4, e at 6 for two slots: e cannot move up past slot 5;
// - day 2: g at 8 for two slots, h at 10: h moves up to 8 but g then finds no free start;
// - day 3: f alone at 12; w waits.
class RotationConseils : public ModelesSessionsConseil {
 protected:
  void SetUp() override {
    ModelesSessionsConseil::SetUp();
    s = Session("Hiver", Lundi, Lundi + 4);
    // The three councils of day 0 have three different placed states, so the tests can see whether
    // the rotation keeps each state with its council.
    a = Conseil(s, 0, EC_Impose), b = Conseil(s, 1, EC_Pose), c = Conseil(s, 2, EC_ToujoursPose);
    d = Conseil(s, 4, EC_ToujoursPose), e = Conseil(s, 6, EC_Pose, 2);
    g = Conseil(s, 8, EC_Pose, 2), h = Conseil(s, 10, EC_Impose);
    f = Conseil(s, 12, EC_Pose), w = Conseil(s, PlaceConseilNonPlace, EC_NonPlace);
    // The same teacher is linked to every council as required. Without this link the councils
    // could overlap freely, and the rotation would have nothing to prevent it.
    TTransactionCoursEtRelationPourConseil relations(Base);
    for (const std::uint32_t x : {a, b, c, d, e, g, h, f, w})
      ASSERT_NE(relations.CreerRelation(TConseilDeClasse::CoursDe(Base, x), GenreProfesseur, Professeur, true), 0u);
    TResultatParCode* r = nullptr;
    // These ranges are created after the councils are placed, so h ends up on slot 10 where its
    // teacher is unavailable. The copy test relies on this conflict.
    for (const auto& [debut, fin] : {std::pair{5u, 5u}, std::pair{10u, 11u}}) {
      TypeIndisponibiliteParticipantConseil i;
      i.SessionConseil = s, i.PlaceDebut = debut, i.PlaceFin = fin;
      i.GenreParticipant = GPC_Professeur, i.ParticipantConseil = Professeur;
      r = nullptr;
      ASSERT_TRUE(CreerIndisponibiliteParticipantConseilSurModele(Base, i, &r)) << (r != nullptr ? r->Message() : "");
      delete r;
    }
  }
  // Place and state together, so that one comparison shows both that a council moved and that its
  // state did not change.
  std::pair<std::uint32_t, std::uint8_t> Placement(std::uint32_t conseil) {
    const TypeCours cours = CoursDuConseil(conseil);
    return {cours.Place, cours.Etat};
  }
  // Copies the whole course record into a vector, as the pointer into the local variable is not
  // valid after the return. Comparing bytes also catches changes in fields that Placement does not
  // read.
  std::vector<std::uint8_t> Octets(std::uint32_t conseil) {
    const TypeCours cours = CoursDuConseil(conseil);
    const auto* p = reinterpret_cast<const std::uint8_t*>(&cours);
    return {p, p + sizeof cours};
  }
  std::uint32_t s = 0, a = 0, b = 0, c = 0, d = 0, e = 0, g = 0, h = 0, f = 0, w = 0;
};

TEST_F(RotationConseils, EachDayPutsItsFirstCouncilsLastOrStaysExactlyAsItWas) {
  // The council list's shared contents hold f: the rotation works on contents of its own.
  TypeOccupationConseils& partage = OccupationConseilsDeBase(Contexte, Base->GetNumero());
  partage.Initialiser(Base, s);
  // With f alone in the shared contents, any use of them by the rotation would show as another
  // session or other councils at the end.
  partage.AjouterConseil(f, true);
  std::vector<std::vector<std::uint8_t>> avant;
  // The councils expected to stay still are recorded in the same order as in the loop that
  // compares them.
  for (const std::uint32_t x : {d, e, g, h, f, w}) avant.push_back(Octets(x));
  // The result counts the days rotated: day 0 alone. Days 1 and 2 are tried and given up, and day
  // 3 has a single council, so there is nothing to exchange.
  EXPECT_EQ(PermuterConseilsSession(Base, s), 1u);
  using P = std::pair<std::uint32_t, std::uint8_t>;
  // All three last one slot: b moves up from 1 to 0, c from 2 to 1, and a goes behind them at 2.
  // The state does not hold a council back, since the imposed a moves as well, and each state is
  // kept.
  EXPECT_EQ(Placement(b), (P{0, EC_Pose}));
  EXPECT_EQ(Placement(c), (P{1, EC_ToujoursPose}));
  EXPECT_EQ(Placement(a), (P{2, EC_Impose}));
  // Days 1 and 2 rolled back, day 3 alone and the waiting council untouched: byte for byte.
  std::size_t i = 0;
  // On day 1, e would need slots 4 and 5, and 5 is unavailable. On day 2, once h is at 8, g has
  // only 9-10 or 10-11 left, and both touch the unavailable slots. The moves already made in those
  // days must be undone.
  for (const std::uint32_t x : {d, e, g, h, f, w}) EXPECT_EQ(Octets(x), avant[i++]) << x;
  EXPECT_EQ(partage.Session(), s);
  EXPECT_EQ(partage.Conseils(), std::vector<std::uint32_t>{f});
}

TEST_F(RotationConseils, TheCopyUnplacesTakenCouncilsThenRotatesInsideTheDuplication) {
  TModeleDuplicationSession m(Base, &Services, s);
  m.DefinirNom("Printemps");
  m.DefinirPremierJour(Lundi + 7);
  // The rotation is part of the validation here, and runs on the copy after its councils have been
  // placed.
  m.CocherPermuter(true);
  ASSERT_TRUE(m.Valider()) << (Services.Messages.empty() ? "" : Services.Messages.back());
  const std::uint32_t copie = ContexteSessionsConseil(Base).DerniereSessionDupliquee;
  const std::vector<std::uint32_t> copies = TConseilDeClasse::DeSession(Base, copie);
  ASSERT_EQ(copies.size(), 9u);
  using P = std::pair<std::uint32_t, std::uint8_t>;
  // In the order in which the sources were created: a, b, c, d, e, g, h, f, w. The comparison goes
  // by position, so a council added to the set-up needs its entry at the same rank.
  const std::vector<P> attendus = {
      {2, EC_Impose}, {0, EC_Pose}, {1, EC_ToujoursPose},  // day 0 rotated
      {4, EC_ToujoursPose}, {6, EC_Pose},                  // day 1 restored inside the copy
      {8, EC_Pose}, {PlaceConseilNonPlace, EC_NonPlace},   // h's slots are taken: un-placed, g alone
      {12, EC_Pose}, {PlaceConseilNonPlace, EC_NonPlace}};
  for (std::size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(Placement(copies[i]), attendus[i]) << i;
  // The teacher stays required in the copies.
  const TypeOccupationConseils contenu = [&] {
    // Fresh contents are filled with one copied council, because the participants' links are
    // easiest to see there: the teacher must be found, and as a required one.
    TypeOccupationConseils o(Base);
    o.Initialiser(Base, copie);
    o.AjouterConseil(copies[0], true);
    return o;
  }();
  ASSERT_NE(contenu.ParticipantDeRessource(GenreProfesseur, Professeur), nullptr);
  EXPECT_TRUE(contenu.ParticipantDeRessource(GenreProfesseur, Professeur)->EstObligatoire());
  // The source keeps its places.
  EXPECT_EQ(Placement(a), (P{0, EC_Impose}));
}

// Every order the council windows run, in consultation (mode 1), leaves every record of the
// base as it was; the same order in mode 0 (rolled back) does change the base, so each row
// tests a real write.
TEST_F(RotationConseils, EveryOrderOfTheWindowsLeavesTheBaseAsItWasInConsultation) {
  // The report pointer is used again by every order, so it is deleted and set back to null each
  // time; otherwise a report would leak or be deleted twice.
  TResultatParCode* r = nullptr;
  std::uint32_t periode = 0, horaire = 0, genant = 0;
  ASSERT_TRUE(CreerPeriodeSessionConseil(Base, "Mi-parcours", &r, 0, &periode));
  delete r, r = nullptr;
  ASSERT_TRUE(CreerHoraireSession(Base, s, 1, HoraireDebutPlage, 0.4, &r));
  delete r, r = nullptr;
  horaire = HorairesDeSession(Base, s).front();
  // Two lessons are needed: autre gets its record now, to be modified by one row, and lecon has
  // none, so that another row can create it.
  const std::uint32_t lecon = Lecon(), autre = Lecon();
  ASSERT_TRUE(CreerCoursGenantSession(Base, s, autre, true, &r, 0, &genant));
  delete r, r = nullptr;
  TypeSessionConseil modele = Article(s);
  // The three fields go together: ending on Thursday leaves four days, and at four slots a day 16
  // places.
  modele.DateFin = Lundi + 3, modele.JoursDansSession = 4, modele.PlacesDansSession = 16;
  // A session that begins when the grid day ends and lasts two hours a day: five days of 2 *
  // PasParHeure slots give 10 * PasParHeure places.
  const TValeursSessionConseil valeurs{.DateDebut = Lundi + 7, .DateFin = Lundi + 11, .PlaceRelativeAZoZ = Grille.PasParJour,
                                       .PlacesParSequence = Grille.PasParHeure, .DureeParJour = 2 * Grille.PasParHeure,
                                       .JoursDansSession = 5, .PlacesDansSession = 10 * static_cast<int>(Grille.PasParHeure)};
  TypeIndisponibiliteParticipantConseil indispo;
  indispo.SessionConseil = s, indispo.PlaceDebut = 0, indispo.PlaceFin = 0;
  indispo.GenreParticipant = GPC_Professeur, indispo.ParticipantConseil = Professeur;
  TypeIndisponibiliteConseil indispoConseil;
  // Slot 3 is the one slot of day 0 that no council occupies.
  indispoConseil.ConseilDeClasse = a, indispoConseil.PlaceDebut = 3, indispoConseil.PlaceFin = 3;
  using TOrdre = std::function<bool(std::uint8_t, TResultatParCode**)>;
  // Each row receives the mode and the report and passes them on in the order its function
  // expects. The lambdas capture by reference, so horaire, genant and periode must have been
  // filled in before the loop runs.
  const std::vector<std::pair<const char*, TOrdre>> ordres = {
      {"session", [&](auto m, auto q) { return CreerSessionConseil(Base, "Ete", valeurs, q, m); }},
      {"rename", [&](auto m, auto q) { return ModifierLibelleSessionConseil(Base, s, "Automne", q, m); }},
      {"record", [&](auto m, auto q) { return ModifierSessionConseilSurModele(Base, s, modele, q, m); }},
      {"period of session", [&](auto m, auto q) { return ModifierPeriodeSessionConseil(Base, s, periode, q, m); }},
      {"delete session", [&](auto m, auto q) { return SupprimerSessionConseil(Base, s, true, q, m); }},
      {"label", [&](auto m, auto q) { return CreerHoraireSession(Base, s, 0, HoraireDebutPlage, 0.35, q, m); }},
      {"delete labels", [&](auto m, auto q) { return SupprimerHorairesSession(Base, {horaire}, q, m); }},
      {"hindering", [&](auto m, auto q) { return CreerCoursGenantSession(Base, s, lecon, true, q, m); }},
      {"hindering all", [&](auto m, auto q) { return CreerCoursGenantsPourSession(Base, s, q, m); }},
      {"not hindering", [&](auto m, auto q) { return ModifierEstGenantCoursGenantSession(Base, genant, false, q, m); }},
      {"unplace", [&](auto m, auto q) {
         return ModifierEtatConseilPlaceEtDureeConseilCours(Base, TConseilDeClasse::CoursDe(Base, b), EC_NonPlace,
                                                            PlaceConseilNonPlace, 1, q, m);
       }},
      {"closing date", [&](auto m, auto q) { return ModifierClotureNotesConseilDeClasse(Base, a, Lundi + 1, q, m); }},
      {"participant unavailable", [&](auto m, auto q) { return CreerIndisponibiliteParticipantConseilSurModele(Base, indispo, q, m); }},
      {"council unavailable", [&](auto m, auto q) { return CreerIndisponibiliteConseilSurModele(Base, indispoConseil, q, m); }},
      {"new period", [&](auto m, auto q) { return CreerPeriodeSessionConseil(Base, "Semestre", q, m); }},
      {"rename period", [&](auto m, auto q) { return ModifierLibellePeriodeSessionConseil(Base, periode, "T1", q, m); }},
      {"delete period", [&](auto m, auto q) { return SupprimerPeriodeSessionConseil(Base, periode, true, q, m); }},
  };
  for (const auto& ligne : ordres) {
    const TOrdre& ordre = ligne.second;
    SCOPED_TRACE(ligne.first);
    // Taken again for each row, so a difference is reported under the row that caused it, which
    // SCOPED_TRACE names.
    const std::vector<std::uint8_t> avant = InstantaneGenres(Base);
    r = nullptr;
    (void)ordre(1, &r);
    delete r;
    // The value returned in consultation is not examined, only the base: what counts is that
    // nothing was written.
    EXPECT_EQ(InstantaneGenres(Base), avant);
    bool ecrit = false;
    (void)EssayerDansTransaction(Base, [&] {
      TResultatParCode* q = nullptr;
      // An order that succeeds but writes nothing does not count. Such a row would pass the
      // consultation check without testing anything.
      ecrit = ordre(0, &q) && InstantaneGenres(Base) != avant;
      delete q;
      // Returning false makes the transaction undo the write, so the next row finds the same
      // records; the delete rows in particular would otherwise remove what later rows need.
      return false;
    });
    EXPECT_TRUE(ecrit);
    EXPECT_EQ(InstantaneGenres(Base), avant);
  }
}

// The menus' questions on the current session: it exists, a council of it is not extracted,
// an extracted council of it waits to be placed (not placed or failed; a council left out of the
// extraction never does).
TEST_F(ModelesSessionsConseil, TheMenusAskWhetherTheCurrentSessionHasCouncilsLeftOutOrToPlace) {
  // Writes the extraction flag straight into the table, without an order. An ASSERT here leaves
  // only the lambda, not the test.
  const auto horsExtraction = [&](std::uint32_t conseil) {
    TypeConseilDeClasse c;
    ASSERT_TRUE(TConseilDeClasse::Lire(Base, conseil, c));
    c.EstExtrait = 0;
    ASSERT_TRUE(TypeQo::Modifier(TConseilDeClasse::Table(Base)->Curseur(), conseil, &c));
  };
  const std::uint32_t places = Session("Places", Lundi, Lundi + 4), ecarte = Session("Ecarte", Lundi, Lundi + 4),
                      attente = Session("Attente", Lundi, Lundi + 4), echec = Session("Echec", Lundi, Lundi + 4),
                      vide = Session("Vide", Lundi, Lundi + 4);
  (void)Conseil(places, 0, EC_Pose);
  (void)Conseil(places, 1, EC_Impose);
  (void)Conseil(ecarte, 0, EC_Pose);
  horsExtraction(Conseil(ecarte, PlaceConseilNonPlace, EC_NonPlace));
  (void)Conseil(attente, 0, EC_Pose);
  (void)Conseil(attente, PlaceConseilNonPlace, EC_NonPlace);
  (void)Conseil(echec, PlaceConseilNonPlace, EC_EnEchec);
  struct TCas {
    const char* Nom;
    std::uint32_t Courante;
    bool Existe, NonExtraits, APlacer;
  };
  // Number 9999 belongs to no session and must answer like 0. In "one left out" the waiting
  // council is also outside the extraction, so it counts for the second question and not for the
  // third. A failed council counts as waiting to be placed.
  for (const TCas c : {TCas{"none", 0, false, false, false}, TCas{"missing", 9999, false, false, false},
                       TCas{"empty", vide, true, false, false}, TCas{"all placed", places, true, false, false},
                       TCas{"one left out", ecarte, true, true, false}, TCas{"one waiting", attente, true, false, true},
                       TCas{"one failed", echec, true, false, true}}) {
    // The number is written directly in the context, because a selection would drop the missing
    // session before the questions could meet it.
    ContexteSessionsConseil(Base).SessionConseilCourante = c.Courante;
    EXPECT_EQ(SessionConseilCouranteExiste(Base), c.Existe) << c.Nom;
    EXPECT_EQ(ConseilsSessionCouranteNonExtraits(Base), c.NonExtraits) << c.Nom;
    EXPECT_EQ(ConseilsSessionCouranteAPlacer(Base), c.APlacer) << c.Nom;
  }
  // The menus may ask when no base is open: a null base answers no.
  EXPECT_FALSE(SessionConseilCouranteExiste(nullptr) || ConseilsSessionCouranteAPlacer(nullptr));
}

TEST_F(ModelesSessionsConseil, ACourseAlreadyAtTheWantedPriorityKeepsItsPlaceOnTheCourseSheet) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t genant = Lecon(), libre = Lecon();
  const std::uint32_t conseil = Conseil(s, PlaceConseilNonPlace, EC_NonPlace);
  TResultatParCode* r = nullptr;
  // Gives the two lessons opposite priorities whatever records exist at this point: a record
  // already there is modified, otherwise one is created, so no second record is made for the same
  // lesson.
  for (const auto& [cours, valeur] : {std::pair{genant, true}, std::pair{libre, false}}) {
    const std::uint32_t fiche = TCoursGenantSession::Chercher(Base, s, cours);
    const bool ok = fiche != 0 ? ModifierEstGenantCoursGenantSession(Base, fiche, valeur, &r)
                               : CreerCoursGenantSession(Base, s, cours, valeur, &r);
    ASSERT_TRUE(ok);
    delete r;
    r = nullptr;
  }
  // The sheet holds both lessons and the council's own course, which must be passed over although
  // it is in the list.
  Services.Fiche = {genant, libre, TConseilDeClasse::CoursDe(Base, conseil)};
  // The result counts the courses really changed. The wanted value is true and genant has it
  // already, so only libre is changed: 1.
  EXPECT_EQ(ChangerPrioriteCoursGenants(Base, s, true, true, Services), 1u);
  EXPECT_TRUE(TCoursGenantSession::CoursEstGenant(Base, libre, s));
  // Only the changed course left the sheet; the council course was never touched.
  EXPECT_EQ(Services.Retires, std::vector<std::uint32_t>{libre});
  EXPECT_TRUE(Services.Ajoutes.empty());
  // On the sessions list the changed course goes back on the sheet.
  Services.Groupe = "CONS", Services.Onglet = "CONS", Services.Affichage = "LISTE";
  Services.Retires.clear();
  // The wanted value is now false, and both lessons are at true since the previous call: 2, still
  // without the council's course.
  EXPECT_EQ(ChangerPrioriteCoursGenants(Base, s, true, false, Services), 2u);
  EXPECT_EQ(Services.Retires, (std::vector<std::uint32_t>{genant, libre}));
  EXPECT_EQ(Services.Ajoutes, (std::vector<std::uint32_t>{genant, libre}));
  EXPECT_FALSE(TCoursGenantSession::CoursEstGenant(Base, genant, s));
  Services.Consulte = true;
  // Consultation comes first: both lessons are at false and could be changed, yet the result is 0.
  EXPECT_EQ(ChangerPrioriteCoursGenants(Base, s, false, true, Services), 0u);
}

}  // namespace
}  // namespace brevanor::test
