// The cascades of a council session: the arithmetic of a change of hours (signed, so that a day
// starting earlier moves councils later), the hour, date and school-year cascades on a base,
// the window procedures' refusals and questions, and the fitting of the sessions into new
// school-year dates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meetings/councils/BaseConseilsRencontresEssai.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/ProceduresGenres.h"

namespace brevanor::test {
namespace {

using P = TPlagePlaces;
using Plages = std::vector<TPlagePlaces>;

TEST(DecalageHoraireSession, TheShiftIsSignedAndRoundedDown) {
  // Four places to a sequence of six steps, the day starting three steps in: 4 * 3 / 6 = 2.
  EXPECT_EQ(DecalageHoraire(3, 9, 4, 3, 6).Decalage, 1);
  EXPECT_EQ(DecalageHoraire(3, 9, 4, 3, 6).PlacesParJour, 6u);
  EXPECT_EQ(DecalageHoraire(1, 9, 4, 3, 6).Decalage, -1);
  EXPECT_EQ(DecalageHoraire(5, 4, 4, 3, 6).PlacesParJour, 0u);
}

TEST(DecalageHoraireSession, CouncilsKeepTheirStateWhileTheyFitTheirDay) {
  const THorairesSession plusTard{1, 6}, plusTot{-1, 8};
  struct Cas {
    TConseilHoraire Avant;
    THorairesSession H;
    TConseilHoraire Apres;
  };
  const Cas cas[] = {
      {{EC_Pose, 10, 3}, plusTard, {EC_Pose, 7, 3}},
      {{EC_Pose, 14, 2}, plusTard, {EC_NonPlace, PlaceConseilNonPlace, 2}},
      {{EC_Impose, 8, 1}, plusTard, {EC_NonPlace, PlaceConseilNonPlace, 1}},  // place 0 of day 1: before the start
      {{EC_ToujoursPose, 0, 2}, plusTot, {EC_ToujoursPose, 1, 2}},
      {{EC_NonPlace, PlaceConseilNonPlace, 8}, plusTard, {EC_NonPlace, PlaceConseilNonPlace, 6}},
      {{EC_Pose, 33, 1}, plusTard, {EC_NonPlace, PlaceConseilNonPlace, 1}},  // day 4 of a session of 4 days
  };
  for (const Cas& c : cas) {
    const TConseilHoraire a = DeplacerConseilHoraire(c.Avant, 8, 4, c.H);
    EXPECT_EQ(a, c.Apres) << c.Avant.Place << " for " << c.Avant.Duree;
  }
}

TEST(DecalageHoraireSession, RunsAreCutAgainDayByDay) {
  const THorairesSession h{1, 6};
  EXPECT_EQ(RedecouperPlageHoraire({2, 9}, 8, 4, h), (Plages{{1, 5}, {6, 6}}));
  EXPECT_EQ(RedecouperPlageHoraire({0, 0}, 8, 4, h), Plages{});        // before the new start
  EXPECT_EQ(RedecouperPlageHoraire({7, 8}, 8, 4, h), Plages{});        // past the new end, then before the start
  EXPECT_EQ(RedecouperPlageHoraire({16, 40}, 8, 4, h), (Plages{{12, 17}, {18, 23}}));  // days past the session
  EXPECT_EQ(RedecouperPlageHoraire({0, 3}, 8, 4, {-1, 8}), (Plages{{1, 4}}));
}

TEST(DecalageHoraireSession, ANewResolutionCoversTheSameTimesRoundedOutwards) {
  // Days of 16 places at 4 a sequence (four sequences).
  struct Cas {
    P Avant;
    std::uint32_t Q;
    P Apres;
  };
  const Cas cas[] = {
      {{4, 7}, 2, {2, 3}},     // the second sequence, at 2 a sequence
      {{4, 7}, 1, {1, 1}},     // and at 1
      {{5, 6}, 2, {2, 3}},     // a quarter past to a quarter to: the whole sequence
      {{5, 5}, 1, {1, 1}},
      {{15, 17}, 2, {7, 8}},   // across the night: the last half of day 0, the first of day 1
      {{20, 23}, 6, {30, 35}}, // finer: exact
      {{1, 1}, 6, {1, 2}},     // the second quarter: a place and a half at 6, widened to two
  };
  for (const Cas& c : cas) {
    const TResolutionConvertie r = ConvertirResolution(c.Avant, 16, 4, c.Q);
    EXPECT_EQ(r.Plage, c.Apres) << c.Avant.Debut << "-" << c.Avant.Fin << " at " << c.Q;
    EXPECT_EQ(r.PlacesParJour, 4 * c.Q);
  }
  // The hour cascade converts, then cuts: the day now starts one sequence later and holds two.
  const THorairesSession h = DecalageHoraire(2, 4, 1, 4, 4, 4);
  EXPECT_EQ(h.Decalage, 1);
  EXPECT_EQ(RedecouperPlageHoraire({5, 22}, 16, 2, h), (Plages{{0, 1}, {2, 2}}));
  // A council at a quarter past the second sequence for half a sequence takes that whole sequence.
  EXPECT_EQ(DeplacerConseilHoraire({EC_Pose, 5, 2}, 16, 2, h), (TConseilHoraire{EC_Pose, 0, 1}));
  EXPECT_EQ(DeplacerConseilHoraire({EC_NonPlace, PlaceConseilNonPlace, 6}, 16, 2, h),
            (TConseilHoraire{EC_NonPlace, PlaceConseilNonPlace, 2}));
}

class CascadesSessionEssai : public BaseConseilsRencontresEssai {};

// The session's days of four places start one place later and hold two (the grid's steps per
// sequence are the session's places per sequence, and its day starts two steps in).
TEST_F(CascadesSessionEssai, TheHourCascadeMovesCouncilsAndCutsRuns) {
  const std::uint32_t q = grille.PasParHeure;
  const std::uint32_t garde = ConseilPlace(5, 2), coupe = ConseilPlace(0, 1), tard = ConseilPlace(6, 2);
  IndispoConseil(garde, 2, 5);
  const std::uint32_t professeur = AjouterRessource(GenreProfesseur);
  IndispoParticipant(professeur, 8, 8);
  IndispoParticipant(professeur, 12, 17);
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(TraiterSessionSurModificationPlageHoraire(base, session, 3, 5, q, &r, 1), r),
            TTroisCodes{});
  EXPECT_EQ(CoursDuConseil(garde).Place, 5u);  // checking only
  ASSERT_EQ(CodesApresAppel(TraiterSessionSurModificationPlageHoraire(base, session, 3, 5, q, &r), r), TTroisCodes{});
  EXPECT_EQ(CoursDuConseil(garde).Etat, EC_Pose);
  EXPECT_EQ(CoursDuConseil(garde).Place, 2u);
  EXPECT_EQ(CoursDuConseil(coupe).Etat, EC_NonPlace);
  EXPECT_EQ(CoursDuConseil(coupe).Place, PlaceConseilNonPlace);
  EXPECT_EQ(CoursDuConseil(tard).Etat, EC_NonPlace);
  EXPECT_EQ(RunsConseil(garde), (Plages{{1, 1}, {2, 2}}));
  EXPECT_EQ(RunsParticipant(professeur), (Plages{{6, 7}, {8, 8}}));
}

// The same hours at twice the places per sequence, as a peer may order it: councils and both
// kinds of unavailabilities keep their times, at twice the places.
TEST_F(CascadesSessionEssai, TheHourCascadeTakesEverythingToANewResolution) {
  const std::uint32_t q = grille.PasParHeure;
  const std::uint32_t conseil = ConseilPlace(5, 2);
  IndispoConseil(conseil, 2, 5);
  const std::uint32_t professeur = AjouterRessource(GenreProfesseur);
  IndispoParticipant(professeur, 12, 17);
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(TraiterSessionSurModificationPlageHoraire(base, session, 4, 12, 2 * q, &r), r),
            TTroisCodes{});
  EXPECT_EQ(CoursDuConseil(conseil).Etat, EC_Pose);
  EXPECT_EQ(CoursDuConseil(conseil).Place, 10u);
  EXPECT_EQ(CoursDuConseil(conseil).Duree, 4u);
  EXPECT_EQ(RunsConseil(conseil), (Plages{{4, 7}, {8, 11}}));
  EXPECT_EQ(RunsParticipant(professeur), (Plages{{24, 31}, {32, 35}}));
}

// The window's change of hours: refused while a locked council would leave its day; a council
// that is not locked is asked about, No changing nothing and Yes running the cascade.
TEST_F(CascadesSessionEssai, TheWindowRefusesOrAsksBeforeAChangeOfHours) {
  const std::uint32_t q = grille.PasParHeure;
  const std::uint32_t premier = ConseilPlace(0, 1, EC_Impose);
  struct TQuestions : IQuestionsSessionConseil {
    void Refuser(const std::string&) override { ++refus; }
    bool Demander(const std::string&) override {
      ++questions;
      return reponse;
    }
    int refus = 0, questions = 0;
    bool reponse = false;
  } reponses;
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(ModifierPlageHoraireSessionConseil(base, session, 3, 6, q, &reponses, &r));
  EXPECT_EQ(reponses.refus, 1);
  EXPECT_EQ(CoursDuConseil(premier).Etat, EC_Impose);
  ASSERT_EQ(CodesApresAppel(ModifierEtatConseilCoursConseil(base, TConseilDeClasse::CoursDe(base, premier), EC_Pose, &r),
                            r),
            TTroisCodes{});
  EXPECT_FALSE(ModifierPlageHoraireSessionConseil(base, session, 3, 6, q, &reponses, &r));
  EXPECT_EQ(reponses.questions, 1);
  EXPECT_EQ(CoursDuConseil(premier).Place, 0u);
  reponses.reponse = true;
  EXPECT_TRUE(ModifierPlageHoraireSessionConseil(base, session, 3, 6, q, &reponses, &r));
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(CoursDuConseil(premier).Etat, EC_NonPlace);
}

TEST_F(CascadesSessionEssai, TheDateCascadeShiftsCouncilsAndRuns) {
  const std::uint32_t mercredi = ConseilPlace(13), lundi = ConseilPlace(5);
  IndispoConseil(mercredi, 2, 13);
  IndispoConseil(lundi, 16, 19);
  const std::uint32_t professeur = AjouterRessource(GenreProfesseur);
  IndispoParticipant(professeur, 4, 17);
  IndispoParticipant(professeur, 1, 3);
  TResultatParCode* r = nullptr;
  // Three open days later (Friday, Monday and Tuesday leave) and one earlier at the end
  // (Thursday leaves): Wednesday alone.
  ASSERT_EQ(CodesApresAppel(TraiterSessionSurModificationPlageDates(base, session, vendredi + 5, vendredi + 5, false,
                                                                    &r),
                            r),
            TTroisCodes{});
  EXPECT_EQ(CoursDuConseil(mercredi).Place, 1u);
  EXPECT_EQ(CoursDuConseil(mercredi).Etat, EC_Pose);
  EXPECT_EQ(CoursDuConseil(lundi).Etat, EC_NonPlace);
  EXPECT_EQ(RunsConseil(mercredi), (Plages{{0, 1}}));
  EXPECT_EQ(RunsConseil(lundi), Plages{});
  EXPECT_EQ(RunsParticipant(professeur), (Plages{{0, 3}}));
  const TypeSessionConseil s = Session();
  EXPECT_EQ(s.DateDebut, vendredi + 5);
  EXPECT_EQ(s.DateFin, vendredi + 5);
  EXPECT_EQ(s.JoursDansSession, 1);
  EXPECT_EQ(s.PlacesDansSession, 4);
}

TEST_F(CascadesSessionEssai, AnEarlierStartMovesEverythingLater) {
  const std::uint32_t conseil = ConseilPlace(1);
  IndispoConseil(conseil, 2, 3);
  TResultatParCode* r = nullptr;
  // Thursday before the Friday: one open day more at the start.
  ASSERT_EQ(CodesApresAppel(TraiterSessionSurModificationPlageDates(base, session, vendredi - 1, vendredi + 6, false,
                                                                    &r),
                            r),
            TTroisCodes{});
  EXPECT_EQ(CoursDuConseil(conseil).Place, 5u);
  EXPECT_EQ(RunsConseil(conseil), (Plages{{6, 7}}));
  EXPECT_EQ(Session().PlacesDansSession, 24);
}

// A locked council passed straight to the councils' order never wraps below place 0.
TEST_F(CascadesSessionEssai, ALockedCouncilOnARemovedDayIsRefusedByTheWindowAndUnplacedByTheYear) {
  const std::uint32_t verrouille = ConseilPlace(1, 1, EC_Impose);
  struct TQuestions : IQuestionsSessionConseil {
    void Refuser(const std::string& t) override { refus.push_back(t); }
    bool Demander(const std::string& t) override {
      questions.push_back(t);
      return reponse;
    }
    std::vector<std::string> refus, questions;
    bool reponse = false;
  } q;
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(ModifierPlageDatesSessionConseil(base, session, vendredi + 3, vendredi + 6, false, true, &q, &r));
  EXPECT_EQ(q.refus.size(), 1u);
  EXPECT_NE(q.refus[0].find("\r\n"), std::string::npos);
  EXPECT_EQ(Session().DateDebut, vendredi);
  EXPECT_EQ(CoursDuConseil(verrouille).Etat, EC_Impose);

  // Not locked: the question first; No changes nothing, Yes unplaces it.
  ASSERT_EQ(CodesApresAppel(ModifierEtatConseilCoursConseil(base, TConseilDeClasse::CoursDe(base, verrouille), EC_Pose, &r), r),
            TTroisCodes{});
  EXPECT_FALSE(ModifierPlageDatesSessionConseil(base, session, vendredi + 3, vendredi + 6, false, true, &q, &r));
  EXPECT_EQ(q.questions.size(), 1u);
  EXPECT_EQ(Session().DateDebut, vendredi);
  ASSERT_EQ(CodesApresAppel(ModifierEtatConseilCoursConseil(base, TConseilDeClasse::CoursDe(base, verrouille), EC_Impose, &r), r),
            TTroisCodes{});

  ASSERT_EQ(CodesApresAppel(AdapterSessionsAuxDatesAnneeScolaire(base, vendredi + 3, grille.FinAnnee, &r), r),
            TTroisCodes{});
  EXPECT_EQ(CoursDuConseil(verrouille).Etat, EC_NonPlace);
  EXPECT_EQ(CoursDuConseil(verrouille).Place, PlaceConseilNonPlace);
  EXPECT_EQ(Session().DateDebut, vendredi + 3);
  EXPECT_EQ(Session().PlacesDansSession, 16);
}

TEST_F(CascadesSessionEssai, TheSchoolYearFitsTheSessionsIntoTheNewYear) {
  TResultatParCode* r = nullptr;
  std::uint32_t unJour = 0;
  const TValeursSessionConseil v{.DateDebut = vendredi + 7, .DateFin = vendredi + 7, .PlaceRelativeAZoZ = 2,
                                 .PlacesParSequence = grille.PasParHeure, .DureeParJour = 4,
                                 .JoursDansSession = 1, .PlacesDansSession = 4};
  ASSERT_EQ(CodesApresAppel(CreerSessionConseil(base, "Un jour", v, &r, 0, &unJour), r), TTroisCodes{});
  const std::uint32_t fin = ConseilPlace(18, 2), garde = ConseilPlace(2);
  IndispoConseil(fin, 10, 19);
  const std::uint32_t professeur = AjouterRessource(GenreProfesseur);
  IndispoParticipant(professeur, 2, 5, unJour);
  // The same first day: the sessions keep their days, their places counted again.
  const double debutAnnee = grille.DebutAnnee;
  ASSERT_EQ(CodesApresAppel(TraiterSessionsSurChangementAnneeScolaire(base, true, false, debutAnnee, &r), r),
            TTroisCodes{});
  EXPECT_TRUE(TSessionConseil::Existe(base, unJour));
  EXPECT_EQ(Session(unJour).PlacesDansSession, 4);
  EXPECT_EQ(RunsParticipant(professeur, unJour), (Plages{{2, 3}}));
  EXPECT_EQ(CoursDuConseil(garde).Etat, EC_Pose);

  // Depositionner unplaces every council.
  ASSERT_EQ(CodesApresAppel(TraiterSessionSurChangementAnneeScolaire(base, session, true, true, debutAnnee, &r), r),
            TTroisCodes{});
  EXPECT_EQ(CoursDuConseil(garde).Etat, EC_NonPlace);
  EXPECT_EQ(RunsConseil(fin), (Plages{{10, 19}}));

  // A start shifted past the clipped end deletes the session; not keeping deletes them all.
  ASSERT_EQ(CodesApresAppel(TraiterSessionSurChangementAnneeScolaire(base, session, true, false, debutAnnee - 400, &r),
                            r),
            TTroisCodes{});
  EXPECT_FALSE(TSessionConseil::Existe(base, session));
  EXPECT_TRUE(TSessionConseil::Existe(base, unJour));
  ASSERT_EQ(CodesApresAppel(TraiterSessionsSurChangementAnneeScolaire(base, false, false, debutAnnee, &r), r),
            TTroisCodes{});
  EXPECT_FALSE(TSessionConseil::Existe(base, unJour));
}

TEST_F(CascadesSessionEssai, ASchoolYearOfFewerPlacesCutsCouncilsAndRuns) {
  const std::uint32_t fin = ConseilPlace(14, 2), garde = ConseilPlace(2);
  IndispoConseil(fin, 10, 15);
  IndispoConseil(garde, 16, 18);
  TResultatParCode* r = nullptr;
  // Through the councils' array order directly: twelve places left.
  std::vector<std::uint32_t> conseils{fin, garde};
  ASSERT_EQ(CodesApresAppel(ExecuterSurTableauGenre(GenreConseilDeClasse, base,
                                                    "TOrdreTraiterTableauConseilsSurChangementAnneeScolaire",
                                                    conseils, &r, 0,
                                                    [](TOrdreDBReseauModal* o) {
                                                      o->SetBooleen(0, false);
                                                      o->SetCardinal(1, 12);
                                                    }),
                            r),
            TTroisCodes{});
  EXPECT_EQ(CoursDuConseil(fin).Etat, EC_NonPlace);
  EXPECT_EQ(CoursDuConseil(garde).Etat, EC_Pose);
  EXPECT_EQ(RunsConseil(fin), (Plages{{10, 11}}));
  EXPECT_EQ(RunsConseil(garde), Plages{});
}

}  // namespace
}  // namespace brevanor::test
