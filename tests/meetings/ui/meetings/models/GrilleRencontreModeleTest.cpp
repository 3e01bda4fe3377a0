// The meeting grid's rules as values: places, columns, strips and blocks, drags, stretches,
// hand-placed states and cell colours.
#include <gtest/gtest.h>

#include <algorithm>

#include "meetings/ui/meetings/models/GrilleRencontreModele.h"
#include "model/timetable/Contraintes.h"

namespace brevanor::test {
namespace {

// Places are minutes of the day. Outside the planning they count from the start of the clock hour:
// a 17:45 session starts at 1065, so its rows count from 1020 and 1065 gives 45. In the planning
// they count from the session, so 1154 gives 89. The end is exclusive: 1155, which is 1065 + 90,
// already gives 1440, the value for no place, as does 1064.
TEST(GrilleRencontreModele, RelativePlacesCountFromTheClockHourOrFromTheSessionInThePlanning) {
  struct Cas {
    std::uint32_t place;
    bool planning;
    std::uint32_t relative;
  } cas[] = {
      {1065, false, 45}, {1065, true, 0}, {1154, false, 134}, {1154, true, 89},
      {1064, false, 1440}, {1155, false, 1440}, {1155, true, 1440}, {5000, false, 1440},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(RelativeDePlace(c.place, 1065, 90, c.planning), c.relative) << c.place << " " << c.planning;
    // 1440 stands for several places at once, so it has no way back; the round trip is checked
    // only for places within the session.
    if (c.relative != 1440) EXPECT_EQ(PlaceDeRelative(c.relative, 1065, c.planning), c.place);
  }
}

// Each expected triple holds the column's first place, then its first and last usable ones, all
// counted from the clock hour. A session takes one column per clock hour it touches: 17:45 to
// 19:15 touches three, while 17:00 to 19:00 takes two because the end minute is not part of it.
TEST(GrilleRencontreModele, EachHourColumnKeepsOnlyTheSessionsMinutesUsable) {
  struct Cas {
    std::uint32_t debut, duree;
    std::vector<TPlacesJourneeRencontre> colonnes;
  } cas[] = {
      // 17:45 - 19:15: rows 45-59, 0-59, 0-14.
      {1065, 90, {{0, 45, 59}, {60, 60, 119}, {120, 120, 134}}},
      // 17:45 - 18:15.
      {1065, 30, {{0, 45, 59}, {60, 60, 74}}},
      // 17:00 - 19:00, ending on the hour: the last column to its last row.
      {1020, 120, {{0, 0, 59}, {60, 60, 119}}},
      // Within one hour.
      {1030, 20, {{0, 10, 29}}},
  };
  for (const Cas& c : cas) {
    const std::int32_t n = NombreColonnesHeuresSession(c.debut, c.duree);
    // This has to stop the test on a mismatch, since the loop below indexes the expected columns
    // up to n.
    ASSERT_EQ(n, static_cast<std::int32_t>(c.colonnes.size())) << c.debut;
    for (std::int32_t i = 1; i <= n; ++i)
      EXPECT_EQ(PlacesJournee(i, 60, n, c.debut, c.duree, false), c.colonnes[static_cast<std::size_t>(i - 1)])
          << c.debut << " column " << i;
  }
  // The planning is one column as long as the session and counted from its start, so no row is
  // left unusable at either end.
  EXPECT_EQ(PlacesJournee(1, 90, 1, 1065, 90, true), (TPlacesJourneeRencontre{0, 0, 89}));
}

// The width is the visible columns times the column width of the size code, plus 45. With code 2,
// 9 columns are held to 4 and 0 columns also give 4; with code 7 a single column is raised to 2,
// giving 2 * 200 + 45 = 445.
TEST(GrilleRencontreModele, TheDisplaySizeGivesTheVisibleHourColumnsAndTheWidthAsked) {
  struct Cas {
    std::int32_t code, colonnes, visibles, largeur;
  } cas[] = {{2, 3, 3, 3 * 465 + 45}, {2, 0, 4, 4 * 465 + 45}, {2, 9, 4, 4 * 465 + 45}, {6, 9, 6, 6 * 145 + 45},
             {7, 1, 2, 2 * 200 + 45}, {9, 5, 5, 5 * 200 + 45}, {-1, 1, 2, 2 * 5 + 45}};
  for (const Cas& c : cas) {
    // The visible count gets a code already held to 0 to 7, whereas the width below gets the raw
    // one and must hold it itself: 9 has to give the 200-pixel columns of code 7.
    EXPECT_EQ(ColonnesVisiblesGrilleRencontre(std::clamp(c.code, 0, 7), c.colonnes), c.visibles) << c.code;
    EXPECT_EQ(LargeurNecessaireGrilleRencontre(c.code, c.colonnes), c.largeur) << c.code << " " << c.colonnes;
  }
}

TJourneeRencontreModele Journee(std::int32_t colonne = 1) {
  // A 10:00 - 11:00 session, hour column at 10:00.
  TJourneeRencontreModele j;
  // The session fills its clock hour, so all rows 0 to 59 are usable and the places in the tests
  // below equal row numbers.
  j.Disposer(PlacesJournee(colonne, 60, 1, 600, 60, false), 60, false);
  return j;
}

// Each triple is a meeting's number, start row and length. Meetings 7 (rows 0 to 9) and 9 (rows 5
// to 14) share rows, so they make one block of 15 rows; meetings that only touch, such as rows 0
// to 4 and 5 to 9, share none and stay apart.
TEST(GrilleRencontreModele, OverlappingMeetingsMakeOneBlockBackToBackOnesOneEach) {
  TJourneeRencontreModele j = Journee();
  j.Reconstruire({{7, 0, 10}, {9, 5, 10}});
  ASSERT_EQ(j.Blocs().size(), 1u);
  EXPECT_EQ(j.Blocs()[0], (TBlocJourneeRencontre{0, 15, {7, 9}}));
  // Three back to back.
  j.Reconstruire({{1, 0, 5}, {2, 5, 5}, {3, 10, 5}});
  ASSERT_EQ(j.Blocs().size(), 3u);
  EXPECT_EQ(j.Blocs()[2], (TBlocJourneeRencontre{10, 5, {3}}));
  // A meeting not placed, or past the usable places, is not recorded; no row past the strip is
  // written.
  j.Reconstruire({{4, 1440, 5}, {5, 59, 5}, {6, 58, 30}});
  ASSERT_EQ(j.Blocs().size(), 1u);
  // Meeting 6 asks for 30 rows from 58 and is cut to the two left, 58 and 59. The start on row 59
  // leaves no block.
  EXPECT_EQ(j.Blocs()[0], (TBlocJourneeRencontre{58, 2, {6}}));
}

TEST(GrilleRencontreModele, AnIncrementalAddOverAnotherMeetingGivesTheBlockARebuildGives) {
  TJourneeRencontreModele j = Journee();
  j.Reconstruire({{7, 0, 10}, {3, 30, 5}});
  j.Ajouter({9, 5, 10});
  ASSERT_EQ(j.Blocs().size(), 2u);
  EXPECT_EQ(j.Blocs()[0], (TBlocJourneeRencontre{0, 15, {7, 9}}));
  EXPECT_EQ(j.Blocs()[1], (TBlocJourneeRencontre{30, 5, {3}}));
  // A strip rebuilt in one go serves as the reference: adding or removing one meeting must end in
  // the same blocks, whatever the path taken.
  TJourneeRencontreModele complet = Journee();
  complet.Reconstruire({{7, 0, 10}, {3, 30, 5}, {9, 5, 10}});
  EXPECT_EQ(j.Blocs(), complet.Blocs());
  // A meeting that chains two blocks joins them; its removal splits them again.
  j.Ajouter({4, 14, 17});
  ASSERT_EQ(j.Blocs().size(), 1u);
  // Meeting 4 covers rows 14 to 30, so it shares row 14 with the first block and row 30 with
  // meeting 3. The joined block runs from 0 to 34, and its members are listed by number, not by
  // start.
  EXPECT_EQ(j.Blocs()[0], (TBlocJourneeRencontre{0, 35, {3, 4, 7, 9}}));
  j.Retirer({4, 14, 17});
  EXPECT_EQ(j.Blocs(), complet.Blocs());
  j.Retirer({9, 5, 10});
  EXPECT_EQ(j.Blocs()[0], (TBlocJourneeRencontre{0, 10, {7}}));
  EXPECT_EQ(j.BlocDe(9), nullptr);
}

TEST(GrilleRencontreModele, SeparatorsFallOnQuartersAndFiveMinuteMarks) {
  EXPECT_EQ(SeparateurGrilleRencontre(0, 7, 0, 15), TSeparateurRencontre::Plein);
  EXPECT_EQ(SeparateurGrilleRencontre(1, 15, 0, 15), TSeparateurRencontre::Plein);
  // Row 10 is a multiple of five but not a quarter, hence a half line; row 11 is neither and gets
  // a third. Column 0 had a full line even on row 7, which is no mark.
  EXPECT_EQ(SeparateurGrilleRencontre(1, 10, 0, 15), TSeparateurRencontre::Demi);
  EXPECT_EQ(SeparateurGrilleRencontre(1, 11, 0, 15), TSeparateurRencontre::Tiers);
  // The planning of a 17:05 session: its row 10 is 17:15.
  EXPECT_EQ(SeparateurGrilleRencontre(1, 10, 5, 15), TSeparateurRencontre::Plein);
  EXPECT_EQ(SeparateurGrilleRencontre(1, 15, 1, 1), TSeparateurRencontre::Tiers);
}

TEST(GrilleRencontreModele, DragsSnapWithinTheColumnAndAcrossNoClockHour) {
  const TPlacesJourneeRencontre premiere = PlacesJournee(1, 60, 3, 1065, 90, false);
  // The second argument is the row of the block under the pointer, taken off to find the block's
  // start: 50 - 2 = 48. The result is not rounded to a five-minute mark.
  EXPECT_EQ(LigneGlisseeGrille(50, 2, premiere, 5), 48);
  EXPECT_EQ(LigneGlisseeGrille(10, 0, premiere, 5), 45);   // raised to the first usable row
  // The last start that keeps 5 minutes within rows 45 to 59 is 59 - 5 + 1 = 55. For 20 minutes no
  // start fits in these 15 rows, hence the empty result below.
  EXPECT_EQ(LigneGlisseeGrille(59, 0, premiere, 5), 55);   // kept inside the hour
  EXPECT_EQ(LigneGlisseeGrille(50, 0, premiere, 20), std::nullopt);  // cannot fit: stays
  // Planning of a 10:00 - 12:00 session: a 10-minute block at 10:55 goes to 11:00.
  const TPlacesJourneeRencontre planning = PlacesJournee(1, 120, 1, 600, 120, true);
  EXPECT_EQ(LigneGlisseePlanning(55, 0, planning, 10, 600), 60);
  EXPECT_EQ(LigneGlisseePlanning(20, 0, planning, 10, 600), 20);
  // ... or to 10:50 when 11:00 is past the last start (a 10:00 - 11:05 session).
  const TPlacesJourneeRencontre court = PlacesJournee(1, 65, 1, 600, 65, true);
  // Starting at 60 the block would end at 70, past the 65 minutes of the session, so it falls back
  // to the start that ends on the hour, 60 - 10 = 50.
  EXPECT_EQ(LigneGlisseePlanning(55, 0, court, 10, 600), 50);
}

TEST(GrilleRencontreModele, StretchesStayWithinThreeToThirtyMinutesAndTheFreeMinutes) {
  // The third flag needs the last argument to exceed the first: 10 against 3 allows it, 10 against
  // 10 does not. A 3-minute meeting is already at the minimum, so nothing can shorten it.
  EXPECT_EQ(EtirementsPossibles(3, 3, 10), (std::array<bool, 4>{false, false, true, false}));
  EXPECT_EQ(EtirementsPossibles(10, 30, 10), (std::array<bool, 4>{true, true, false, true}));
  // The top edge moved 4 rows up lengthens and moves the start; never below 3 minutes.
  EXPECT_EQ(Etirer(true, 20, 10, -4, 30, 30), (TEtirement{16, 14}));
  // Moving the top edge keeps the end at row 30. Nine rows down would leave one minute, so the
  // start stops at 27. The bottom edge keeps the start instead, and its 50 minutes are cut to the
  // 18 allowed.
  EXPECT_EQ(Etirer(true, 20, 10, 9, 30, 30), (TEtirement{27, 3}));
  EXPECT_EQ(Etirer(false, 20, 10, 40, 30, 18), (TEtirement{20, 18}));
  // 10:20 - 10:30 with the teacher busy from 10:40: up to 20 after, 30 before (10:00 limit).
  std::vector<std::uint32_t> occupation(1440, 0);
  MarquerOccupation(occupation, 5, 640, 10);
  occupation[641] |= 1u << 29;  // a flag bit does not free or take a minute
  EXPECT_TRUE(MinuteOccupee(occupation[641]));
  EXPECT_FALSE(MinuteOccupee(1u << 29));
  // The result is the whole length, not the gain: from 620 up to the busy minute 640 is 20.
  // Upwards it is measured from the fixed end, 630 - 600 = 30.
  EXPECT_EQ(LongueurMaximale(+1, 3, 620, 10, 600, 120, occupation), 20);
  EXPECT_EQ(LongueurMaximale(-1, 3, 620, 10, 600, 120, occupation), 30);
  // The clock hour and the session bound it: 10:50 - 10:55 reaches 11:00 only.
  EXPECT_EQ(LongueurMaximale(+1, 3, 650, 5, 600, 120, {}), 10);
  EXPECT_EQ(LongueurMaximale(-1, 3, 605, 5, 605, 120, {}), 5);
  // A meeting without a place has no neighbour or hour to bound it, so only the 30-minute ceiling
  // remains.
  EXPECT_EQ(LongueurMaximale(+1, 4, 1440, 5, 600, 120, occupation), 30);
}

// States 0, 3 and 4 take the preferred state. State 1 stays whatever is preferred, state 2 yields
// only to a preference of 1, and an unknown preference such as 7 counts as 3.
TEST(GrilleRencontreModele, HandPlacedStatesAndTheMovingBlockOfALockedMeeting) {
  struct Cas {
    std::uint8_t etat, preference, attendu;
  } cas[] = {{0, 3, 3}, {3, 3, 3}, {4, 3, 3}, {0, 1, 1}, {4, 1, 1}, {2, 3, 2}, {2, 1, 1}, {1, 3, 1}, {4, 7, 3}};
  for (const Cas& c : cas) EXPECT_EQ(EtatPoseALaMain(c.etat, c.preference), c.attendu) << int(c.etat) << int(c.preference);
  EXPECT_FALSE(BlocDeplacementPermis(1, false));
  EXPECT_TRUE(BlocDeplacementPermis(1, true));
  EXPECT_TRUE(BlocDeplacementPermis(2, false));
}

// Outside the session the colour is the button face, even under the moving block. Inside it, pause
// and unavailability together give grey with the second field set, which stays set under a block.
// A moving block keeps its light colour only while no cause goes beyond the soft one: adding
// DiagOccupe turns it grey.
TEST(GrilleRencontreModele, CellColoursFollowTheMinuteFlagsAndTheMovingBlocksCauses) {
  const std::uint32_t pause = 1u << 30, indispo = 1u << 29;
  struct Cas {
    std::uint32_t minute, drapeaux;
    bool bloc;
    std::vector<std::uint32_t> causes;
    TCouleurCaseRencontre attendu;
  } cas[] = {
      {1064, 0, false, {}, {clBtnFace, false}},
      {1155, 0, true, {}, {clBtnFace, false}},
      {1065, 0, false, {}, {clGray, false}},
      {1070, indispo, false, {}, {CouleurIndisponibleRencontre, false}},
      {1070, pause, false, {}, {CouleurPauseRencontre, false}},
      {1070, pause | indispo, false, {}, {clGray, true}},
      {1070, 0, true, {}, {0xF0FBFF, false}},
      {1070, 0, true, {DiagIndisponibiliteSoupleCours}, {0xFFFF80, false}},
      {1070, 0, true, {DiagIndisponibiliteSoupleCours, DiagOccupe}, {clGray, false}},
      {1070, pause | indispo, true, {DiagIndisponibiliteDureRessource}, {clGray, true}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CouleurCaseRencontre(c.minute, 1065, 90, c.drapeaux, c.bloc, c.causes), c.attendu) << c.minute;
}

TEST(GrilleRencontreModele, BlockLinesSitInTheMiddleOfTheRowsNarrowedToTheirTextOrShrunkToFit) {
  // A text is as wide as 8 pixels a character a point and as tall as its size.
  const TMesureTexteBloc mesure = [](const std::string& t, std::int32_t taille) {
    return std::pair<std::int32_t, std::int32_t>(static_cast<std::int32_t>(t.size()) * taille, taille);
  };
  using L = TLigneInfoBlocRencontre;
  // h is the height of a row, voulues the lines wanted and n the rows the meeting covers. In the
  // first case (20 - 4) / 2 = 8 rows of 10 pixels put the first line at 80, and an 8-point text
  // centred in its row starts at 81. "aaaa" is 32 wide, plus 4 on each side, hence 30 to 70.
  struct Cas {
    const char* quoi;
    TRect bloc;
    std::int32_t h, voulues, n;
    std::array<std::string, 5> textes;
    std::vector<L> lignes;
  } cas[] = {
      {"four lines wanted over 20 rows start 8 rows down; an empty rank takes no room",
       {0, 0, 100, 200}, 10, 4, 20, {"aaaa", "bb", "", "ccc", ""},
       {L{0, {30, 81, 70, 89}, 8}, L{1, {38, 91, 62, 99}, 8}, L{3, {34, 101, 66, 109}, 8}}},
      {"a 3-minute meeting shows its ranks 0 to 2 only, from its top",
       {0, 0, 100, 30}, 10, 4, 3, {"a", "b", "c", "d", ""},
       {L{0, {42, 1, 58, 9}, 8}, L{1, {42, 11, 58, 19}, 8}, L{2, {42, 21, 58, 29}, 8}}},
      {"a text wider than the block shrinks the font until it fits, not below 6 points",
       {0, 0, 50, 200}, 10, 3, 10, {"aaaaaaa", "aaaaaaaaaaaa", "", "", ""},
       {L{0, {0, 31, 50, 38}, 7}, L{1, {0, 42, 50, 48}, 6}}},
      {"a text taller than its row shrinks the font, not below 6 points",
       {0, 0, 100, 100}, 5, 3, 10, {"ab", "", "", "", ""}, {L{0, {38, 15, 62, 20}, 6}}},
      {"no line starts below the block", {0, 0, 100, 25}, 10, 3, 5, {"a", "b", "c", "d", "e"},
       {L{0, {42, 11, 58, 19}, 8}, L{1, {42, 21, 58, 29}, 8}}},
  };
  // The shrinking case compares the text without its side margins: 7 characters at 7 points are 49
  // wide and fit in 50. Twelve characters would still need 72 at 6 points, so the size stops there
  // and the rectangle is held to the block.
  for (const Cas& c : cas) EXPECT_EQ(DisposerLignesInfoBloc(c.bloc, c.h, c.voulues, c.n, c.textes, 8, mesure), c.lignes) << c.quoi;
  // The font follows the row height in points, held to 7 to 8.
  const std::pair<std::int32_t, std::int32_t> tailles[] = {{0, 7}, {5, 7}, {9, 7}, {10, 8}, {11, 8}, {30, 8}};
  for (const auto& [hauteur, taille] : tailles)
    EXPECT_EQ(TaillePoliceBlocRencontre(hauteur), taille) << hauteur;
}

}  // namespace
}  // namespace brevanor::test
