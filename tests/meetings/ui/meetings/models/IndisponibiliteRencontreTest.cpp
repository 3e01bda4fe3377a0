// The unavailability grid's rules: the dragged zone, the minutes a stroke writes, the cell
// colours, and strokes written on a base through the orders.
#include <gtest/gtest.h>

#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "meetings/ui/meetings/models/IndisponibiliteRencontre.h"
#include "model/courses/TablesComposition.h"
#include "model/meetings/DisponibilitesRencontre.h"

namespace brevanor::test {
namespace {

constexpr TColor rouge = 0x0000FF;

TEST(IndisponibiliteRencontre, AStrokeWritesItsHoursRowsToTheLastRowsFifthMinuteWithinTheSession) {
  struct Cas {
    std::int32_t ancre, courant;
    std::uint32_t debut, duree;
    std::uint16_t premiere, derniere;
    std::size_t nombre;
  };
  // Offsets count from the clock hour of the session's start (10:00 here unless said).
  const Cas cas[] = {
      {10, 20, 600, 120, 610, 624, 15},       // rows of 10:10 to 10:20: 10:10 to 10:24
      {20, 10, 600, 120, 610, 624, 15},       // dragged upwards alike
      {70, 15, 600, 120, 610, 679, 20},       // two hours, rows 10 and 15 of each: 10:10-10:19, 11:10-11:19
      {40, 55, 585, 30, 585, 599, 15},        // session 9:45-10:15 counts from 9:00: none before 9:45
      {50, 50, 600, 55, 650, 654, 5},         // the last cell of a session ending 10:55
      {55, 55, 600, 55, 0, 0, 0},             // past the session's end: nothing
  };
  for (const Cas& c : cas) {
    const auto m = MinutesTrait(c.ancre, c.courant, c.debut, c.duree);
    ASSERT_EQ(m.size(), c.nombre) << c.ancre << " " << c.courant;
    if (m.empty()) continue;
    EXPECT_EQ(m.front(), c.premiere) << c.ancre << " " << c.courant;
    EXPECT_EQ(m.back(), c.derniere) << c.ancre << " " << c.courant;
  }
  EXPECT_TRUE(DansZoneTiree(10, 75, 72));
  EXPECT_TRUE(DansZoneTiree(75, 10, 15));
  EXPECT_FALSE(DansZoneTiree(10, 75, 5));    // row above
  EXPECT_FALSE(DansZoneTiree(10, 75, 130));  // column after
  // A press must lie in the session's window: 17:45-19:15 counts from 17:00.
  EXPECT_FALSE(AncreDansSession(40, 1065, 90));
  EXPECT_TRUE(AncreDansSession(45, 1065, 90));
  EXPECT_TRUE(AncreDansSession(130, 1065, 90));
  EXPECT_FALSE(AncreDansSession(135, 1065, 90));
}

TEST(IndisponibiliteRencontre, ACellShowsItsPauseItsUnavailabilityOrTheRunningStroke) {
  const TTraitEnCours aucun;
  const std::uint32_t d = 1065, l = 90;
  struct Cas {
    std::uint32_t minute, drapeaux;
    std::uint8_t genre;
    TTraitEnCours trait;
    TCaseIndisponibilite attendu;
  };
  const Cas cas[] = {
      {1060, 0, 1, aucun, {clBtnFace, false}},  // 17:40, before the session
      {1155, 0, 2, aucun, {clBtnFace, false}},  // 19:15, its end
      {1070, 0, 2, aucun, {clGray, false}},
      {1070, MasqueSession, 1, aucun, {CouleurPauseSessionRencontre, false}},
      {1070, MasqueSession, 2, aucun, {CouleurPauseAutreRencontre, false}},
      {1070, MasqueElement | MasqueTous, 3, aucun, {rouge, false}},
      {1070, MasqueElement, 3, aucun, {clGray, true}},  // one of two guardians
      {1070, MasqueElement, 3, {true, true, clGray}, {clGray, false}},
      {1070, MasqueSession, 2, {true, true, clGray}, {CouleurPauseAutreRencontre, false}},
      {1070, MasqueSession, 1, {true, true, clGray}, {clGray, false}},
      {1070, 0, 2, {true, false, rouge}, {clGray, false}},  // outside the zone
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CaseIndisponibilite(c.minute, d, l, c.drapeaux, c.genre, c.trait, rouge), c.attendu)
        << c.minute << " " << c.drapeaux << " " << int(c.genre);
  // The brush: a pause on the sessions' tab erases, a free minute paints pauses; elsewhere an
  // unavailable minute erases and a free one paints red.
  EXPECT_EQ(CouleurPinceauIndisponibilite(1, MasqueSession, rouge), clGray);
  EXPECT_EQ(CouleurPinceauIndisponibilite(1, 0, rouge), CouleurPauseSessionRencontre);
  EXPECT_EQ(CouleurPinceauIndisponibilite(2, MasqueElement, rouge), clGray);
  EXPECT_EQ(CouleurPinceauIndisponibilite(2, MasqueSession, rouge), rouge);
  EXPECT_EQ(GenreIndisponibiliteAffichage(4), GER_Responsable);
  EXPECT_EQ(GenreIndisponibiliteAffichage(17), GER_Responsable);
  EXPECT_EQ(GenreIndisponibiliteAffichage(2), GER_Professeur);
  EXPECT_EQ(GenreIndisponibiliteAffichage(11), GER_SessionRencontre);
}

TEST(IndisponibiliteRencontre, TheGapCombosOfferNoneThenOneToTenMinutesAndTheWidthsFollowTheGenre) {
  const auto choix = ChoixDureesInterRencontres();
  ASSERT_EQ(choix.size(), 11u);
  EXPECT_EQ(choix[0], "Aucune");
  EXPECT_EQ(choix[1], "1 mn");
  EXPECT_EQ(choix[10], "10 mn");
  EXPECT_EQ(LargeurNecessaireIndisponibilite(2, 7, false), 1140);
  EXPECT_EQ(LargeurNecessaireIndisponibilite(4, 3, true), 560);
  EXPECT_EQ(LargeurNecessaireIndisponibilite(11, 3, true), 425);
  EXPECT_EQ(LargeurNecessaireIndisponibilite(11, 3, false), 525);
  EXPECT_EQ(LargeurNecessaireIndisponibilite(11, 8, false), 0);
}

class IndisponibiliteRencontreTest : public EssaiRencontres {};

TEST_F(IndisponibiliteRencontreTest, PaintingTwoTeachersMakesTheirRecordsAndErasingEveryMinuteDeletesThem) {
  const std::uint32_t s = Session("Soirée", 600, 120);
  const std::uint32_t p1 = Ecole.Professeurs[0], p2 = Ecole.Professeurs[1];
  TResultatParCode* r = nullptr;
  // p2 already has 11:00 unavailable: his record is extended, p1's made.
  TIndisponibiliteRencontre onze{};
  TMethodesIndisponibiliteRencontre::DefinirIndisponible(onze, 660, true);
  ASSERT_TRUE(CreerDisponibiliteRencontre(Base, s, p2, GER_Professeur, onze, &r, 0));
  const auto minutes = MinutesTrait(10, 20, 600, 120);
  ASSERT_TRUE(AppliquerTraitIndisponibilite(Base, s, GER_Professeur, {p1, p2}, minutes, false, &r));
  for (const std::uint32_t p : {p1, p2}) {
    const auto e = TDisponibiliteRencontre::Ensemble(Base, s, GER_Professeur, p);
    EXPECT_FALSE(TMethodesIndisponibiliteRencontre::Indisponible(e, 609));
    EXPECT_TRUE(TMethodesIndisponibiliteRencontre::Indisponible(e, 610));
    EXPECT_TRUE(TMethodesIndisponibiliteRencontre::Indisponible(e, 624));
    EXPECT_FALSE(TMethodesIndisponibiliteRencontre::Indisponible(e, 625));
  }
  EXPECT_TRUE(TMethodesIndisponibiliteRencontre::Indisponible(TDisponibiliteRencontre::Ensemble(Base, s, 2, p2), 660));
  // Erasing the stroke: p1's record is gone, p2 keeps 11:00; a guardian without record is
  // left alone.
  ASSERT_TRUE(AppliquerTraitIndisponibilite(Base, s, GER_Professeur, {p1, p2}, minutes, true, &r));
  EXPECT_EQ(TDisponibiliteRencontre::Chercher(Base, s, GER_Professeur, p1), 0u);
  ASSERT_NE(TDisponibiliteRencontre::Chercher(Base, s, GER_Professeur, p2), 0u);
  EXPECT_TRUE(TMethodesIndisponibiliteRencontre::Indisponible(TDisponibiliteRencontre::Ensemble(Base, s, 2, p2), 660));
  EXPECT_FALSE(TMethodesIndisponibiliteRencontre::Indisponible(TDisponibiliteRencontre::Ensemble(Base, s, 2, p2), 610));
  ASSERT_TRUE(AppliquerTraitIndisponibilite(Base, s, GER_Responsable, {Ecole.Responsables[0]}, minutes, true, &r));
  EXPECT_EQ(TDisponibiliteRencontre::Chercher(Base, s, GER_Responsable, Ecole.Responsables[0]), 0u);
  delete r;
}

}  // namespace
}  // namespace brevanor::test
