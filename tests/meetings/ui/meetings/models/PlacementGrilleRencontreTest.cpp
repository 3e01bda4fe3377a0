// The meeting grid's hand changes over meetings made by the orders: a drop and a stretch run
// through the scheduler as one transaction each, their refusals shown.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "meetings/ui/meetings/models/PlacementGrilleRencontre.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/forecast/LiensPrevision.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/SallesProfesseursSession.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"

namespace brevanor::test {
namespace {

// Lets a test turn the confirmation setting off, while the recorded questions, the recorded
// messages and the prepared answer still come from the base services.
struct TServicesSansConfirmation : TServicesRencontresEssai {
  bool Confirmer = true;
  bool ConfirmationsActives() override { return Confirmer; }
};

class PlacementGrilleRencontreTest : public EssaiRencontres {
 protected:
  void SetUp() override {
    EssaiRencontres::SetUp();
    // Places are minutes of the day, so this session covers 1020 to 1140. The literal places in
    // the tests depend on these bounds.
    S = Session("Octobre");  // 17:00 - 19:00
  }
  void Attacher(std::uint32_t rencontre, std::uint32_t responsable) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerLien(GenreRelationRencontreResponsable, Base, rencontre, responsable, 0, &r, 0));
    delete r;
  }
  // Writes the state through the modification order, without placing the meeting, so a case can
  // start from a state of its choice.
  void Etat(std::uint32_t rencontre, std::uint8_t etat) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ModifierRencontreNumero(Base, rencontre, "Etat", etat, &r, 0));
    delete r;
  }
  std::uint32_t S = 0;
  TServicesSansConfirmation Sans;
};

TEST_F(PlacementGrilleRencontreTest, ADropGivesTheHandPlacedStateAndEndsNowherePastTheDay) {
  // Starting state, preferred state, expected state. Rows starting at 0, 3 or 4 end in the
  // preferred state; rows starting at 2 stay at 2, even when the preference is 1.
  struct Cas {
    std::uint8_t etat, preference, attendu;
  } cas[] = {{0, 3, 3}, {3, 3, 3}, {4, 3, 3}, {4, 1, 1}, {2, 3, 2}, {2, 1, 1}};
  std::uint32_t k = 0;
  for (const Cas& c : cas) {
    // Each case has its own meeting, so no state carries over from the previous row. The starts
    // run from 1020 to 1070, ten minutes apart, all with the same teacher.
    const std::uint32_t m = Rencontre(S, Ecole.Eleves[k % Ecole.Eleves.size()], Ecole.Professeurs[3], 1020 + 10 * k);
    Etat(m, c.etat);
    TPlacementGrilleRencontre p(Base, &Services, {true, false, c.preference});
    // The targets run from 1090 to 1115, clear of the starting places and inside the session. A
    // new meeting lasts 5 minutes, so the dropped ones touch without overlapping. The increment
    // comes here because the starting place above still needs the old k.
    const std::uint32_t place = 1090 + 5 * k++;
    EXPECT_TRUE(p.Deposer(m, place, nullptr)) << int(c.etat);
    EXPECT_EQ(ArticleRencontre(m).Etat, c.attendu) << int(c.etat) << " " << int(c.preference);
    EXPECT_EQ(ArticleRencontre(m).Place, place);
  }
  // A drop that would end past minute 1440 does nothing, asks nothing.
  const std::uint32_t m = Rencontre(S, Ecole.Eleves[0], Ecole.Professeurs[2]);
  // Only the questions are cleared. The messages are left, so finding them empty below also shows
  // that the six accepted drops reported nothing.
  Services.Questions.clear();
  TPlacementGrilleRencontre p(Base, &Services, {});
  // 1437 + 5 = 1442, past 1440: the drop stops before any service is called.
  EXPECT_FALSE(p.Deposer(m, 1437, nullptr));
  EXPECT_TRUE(Services.Questions.empty());
  EXPECT_TRUE(Services.Messages.empty());
  // A drop the scheduler refuses (before the session) is shown and changes nothing.
  EXPECT_FALSE(p.Deposer(m, 900, nullptr));
  // 900 lies within the day but before 1020, so this drop does reach the scheduler, and unlike the
  // previous one it leaves a message.
  EXPECT_EQ(Services.Messages.back(), TraduireOuCle("WinGrilleRencontrePlacementImpossible"));
  EXPECT_EQ(ArticleRencontre(m).Place, PlaceRencontreAucune);
}

TEST_F(PlacementGrilleRencontreTest, ADropOnAGuardiansOtherMeetingAlwaysAsks) {
  const std::uint32_t e = Ecole.Eleves[0];
  TypeResponsablesEleve re;
  ASSERT_NE(TResponsablesEleve::PourEleve(Base, e, &re), 0u);
  // The two meetings have different teachers, so the teacher cannot be the clash. They share the
  // student and, once attached, the guardian.
  const std::uint32_t autre = Rencontre(S, e, Ecole.Professeurs[0], 1030);
  const std::uint32_t m = Rencontre(S, e, Ecole.Professeurs[1]);
  Attacher(autre, re.Responsable1);
  Attacher(m, re.Responsable1);
  // With confirmations off and the answer set to no, a recorded question proves that this one does
  // not depend on the setting.
  Sans.Confirmer = false;
  Sans.Reponse = false;
  TPlacementGrilleRencontre p(Base, &Sans, {});
  EXPECT_FALSE(p.Deposer(m, 1030, nullptr));
  ASSERT_EQ(Sans.Questions.size(), 1u);
  EXPECT_EQ(Sans.Questions[0], TraduireOuCle("WinGrilleRencontreDepositionnement") + "\r\n" +
                                   TraduireOuCle("WinGrilleRencontreConfirmPlace"));
  EXPECT_EQ(ArticleRencontre(m).Place, PlaceRencontreAucune);
  // Yes: the meeting takes the place, the other leaves it. A free place is not asked.
  Sans.Reponse = true;
  EXPECT_TRUE(p.Deposer(m, 1030, nullptr));
  EXPECT_EQ(ArticleRencontre(m).Place, 1030u);
  EXPECT_EQ(ArticleRencontre(autre).Place, PlaceRencontreAucune);
  EXPECT_TRUE(p.Deposer(m, 1050, nullptr));
  // Three drops but two questions: the refused one and the accepted one at 1030 each asked, the
  // one at the free minute 1050 did not.
  EXPECT_EQ(Sans.Questions.size(), 2u);
}

TEST_F(PlacementGrilleRencontreTest, AStretchIsOneTransactionAndARefusalPutsEverythingBack) {
  const std::uint32_t p0 = Ecole.Professeurs[0];
  const std::uint32_t m = Rencontre(S, Ecole.Eleves[0], p0, 1030);
  (void)Rencontre(S, Ecole.Eleves[1], p0, 1040);
  // Both results are whole lengths, not minutes to add. Forwards, the teacher's next meeting at
  // 1040 leaves 1040 - 1030 = 10. Backwards, the end stays at 1030 + 5 = 1035 and the start can go
  // back to 1020, which gives 15.
  EXPECT_EQ(LongueurMaximaleRencontre(Base, m, +1), 10);
  EXPECT_EQ(LongueurMaximaleRencontre(Base, m, -1), 15);  // back to 17:00, the clock hour
  TPlacementGrilleRencontre p(Base, &Services, {});
  // The start stretched earlier: the meeting moves and lengthens.
  EXPECT_TRUE(p.ChangerDuree(m, 1025, 10, nullptr));
  // The end has not moved: 1030 + 5 and 1025 + 10 are both 1035.
  EXPECT_EQ(ArticleRencontre(m).Place, 1025u);
  EXPECT_EQ(ArticleRencontre(m).Duree, 10u);
  EXPECT_EQ(ArticleRencontre(m).Etat, EtatRencontrePlacee);
  // Placed again past the session's end: refused, its length, place and state come back.
  EXPECT_FALSE(p.ChangerDuree(m, 1135, 12, nullptr));
  // A length of 12 is allowed in itself; it is the placement that fails, since 1135 + 12 = 1147 is
  // past 1140. The old length read back below shows that the new one was undone along with the
  // place.
  EXPECT_EQ(Services.Messages.size(), 1u);
  EXPECT_EQ(ArticleRencontre(m).Place, 1025u);
  EXPECT_EQ(ArticleRencontre(m).Duree, 10u);
  EXPECT_EQ(ArticleRencontre(m).Etat, EtatRencontrePlacee);
  // Outside 3 to 30 minutes nothing is tried.
  EXPECT_FALSE(p.ChangerDuree(m, 1025, 2, nullptr));
  EXPECT_FALSE(p.ChangerDuree(m, 1025, 31, nullptr));
  // Still the single message of the refused placement: a length out of range is turned down
  // silently.
  EXPECT_EQ(Services.Messages.size(), 1u);
}

TEST_F(PlacementGrilleRencontreTest, AStripRecordsItsPersonsPlacedMeetingsAtTheirRelativePlaces) {
  const std::uint32_t p0 = Ecole.Professeurs[0];
  const std::uint32_t a = Rencontre(S, Ecole.Eleves[0], p0, 1030);
  const std::uint32_t b = Rencontre(S, Ecole.Eleves[1], p0);
  (void)Rencontre(S, Ecole.Eleves[1], Ecole.Professeurs[1], 1030);
  const TSessionGrille s = SessionGrille(Base, S);
  ASSERT_TRUE(s.Existe());
  const std::vector<TRencontreJournee> v = RencontresDeJournee(Base, s, GenreJourneeProfesseur, p0, 0, false);
  // The third meeting shares a student with b but has another teacher, so it must stay out of this
  // teacher's strip.
  ASSERT_EQ(v.size(), 2u);
  // Places here count from the session's start: 1030 - 1020 = 10. The meeting without a place
  // carries 1440, the length of a day, which no minute of the strip can equal.
  for (const TRencontreJournee& r : v) EXPECT_EQ(r.Place, r.Numero == a ? 10u : 1440u) << r.Numero;
  EXPECT_TRUE(JourneeConcerneRencontre(Base, GenreJourneeProfesseur, p0, 0, b));
  // The same number under another kind designates another person, so the kind must always go with
  // it.
  EXPECT_FALSE(JourneeConcerneRencontre(Base, GenreJourneeResponsables, p0, 0, b));
  // The moving block's causes: a free minute has none, a minute of another meeting of the
  // teacher is occupied.
  TPlacementGrilleRencontre p(Base, &Services, {});
  // The evaluation of the moving meeting comes first; the causes are then asked minute by minute,
  // in minutes of the day and not relative to the session.
  ASSERT_TRUE(p.Evaluer(b));
  EXPECT_TRUE(p.Causes(1100).empty());
  const std::vector<std::uint32_t> c = p.Causes(1030);
  // Searched for rather than compared with the whole list, because a minute may have several
  // causes.
  EXPECT_NE(std::ranges::find(c, std::uint32_t{DiagOccupe}), c.end());
  // A minute beyond the day must give a cause, or an empty list would pass it off as free.
  EXPECT_FALSE(p.Causes(1500).empty());
}

TEST_F(PlacementGrilleRencontreTest, ABlocksLinesFollowTheRanksTheRoomAndTheGuardiansStudents) {
  const std::uint32_t p = Ecole.Professeurs[0], e = Ecole.Eleves[0];
  TypeResponsablesEleve re;
  ASSERT_NE(TResponsablesEleve::PourEleve(Base, e, &re), 0u);
  const std::uint32_t m = Rencontre(S, e, p, 1030);
  Attacher(m, re.Responsable1);
  Attacher(m, re.Responsable2);
  TypeRencontre r = ArticleRencontre(m);
  const std::string eleve = NomPrenomEleve(Base, e) + " (" + NomClasseRencontre(Base, r.PointeurClasse) + ")";
  const std::string responsables =
      CiviliteNomResponsable(Base, re.Responsable1) + ", " + CiviliteNomResponsable(Base, re.Responsable2);
  // The teachers' grid's defaults: student, guardians, subject (none here), room.
  const std::array<std::optional<std::size_t>, 5> professeurs{2, 3, 0, 4, std::nullopt};
  // Each position in the array is a row of the block and its value selects the content: 0 the
  // subject, 1 the teacher, 2 the student, 3 the guardians, 4 the room. An empty optional leaves
  // the row unused.
  TLignesBlocRencontre l = LignesBlocRencontre(Base, m, 2, 0, professeurs);
  using TTextes = std::array<std::string, 5>;
  EXPECT_EQ(l.Textes, (TTextes{eleve, responsables, "", "", ""})) << "by rank, an empty rank kept";
  // Student, guardians and subject count, the last even with an empty text. The room counts only
  // once the teacher has one, hence 4 further down.
  EXPECT_EQ(l.Voulues, 3);
  TResultatParCode* refus = nullptr;
  ASSERT_TRUE(AffecterSalleDuProfesseurPourSessionRencontre(Base, p, S, Ecole.Salles[0], &refus, 0));
  delete refus;
  l = LignesBlocRencontre(Base, m, 2, 0, professeurs);
  EXPECT_EQ(l.Voulues, 4);
  const std::string salle = TRelationSessionRencontreProfSalle::NomSalleDuProfesseur(Base, p, S);
  // With an empty name, the comparison below would pass even if the room's row were missing.
  ASSERT_FALSE(salle.empty());
  EXPECT_EQ(l.Textes, (TTextes{eleve, responsables, "", salle, ""}));
  // The guardians' grid: a guardian with one student in the session shows no student line.
  const std::array<std::optional<std::size_t>, 5> parents{1, 2, 0, 4, std::nullopt};
  l = LignesBlocRencontre(Base, m, 3, re.Responsable1, parents);
  const std::string professeur = TAccesProfesseurs::GetCivilite(Base, p).empty()
                                     ? TAccesProfesseurs::GetNom(Base, p)
                                     : TAccesProfesseurs::GetCivilite(Base, p) + " " + TAccesProfesseurs::GetNom(Base, p);
  // The student's row stays blank in second position and the room keeps the fourth: rows are not
  // closed up.
  EXPECT_EQ(l.Textes, (TTextes{professeur, "", "", salle, ""})) << "the teacher's civility and name";
}

}  // namespace
}  // namespace brevanor::test
