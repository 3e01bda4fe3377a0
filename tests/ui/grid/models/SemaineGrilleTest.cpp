// The week grid's rules as values: the separator between two steps, the row titles of the
// hour and sequence modes, the card-line tables and the reader of their configuration.
#include <gtest/gtest.h>

#include <numeric>

#include "ui/grid/models/SemaineGrille.h"

using namespace brevanor;

namespace {

TEST(SemaineGrille, SeparatorsCountTheHoursFromTheShiftedAfternoon) {
  constexpr auto P = TTraitPas::Plein, D = TTraitPas::Demi, T = TTraitPas::Tiers;
  struct {
    int cellules, decale;
    std::vector<TTraitPas> attendus;  // steps 0, 1, 2 ...
  } const cas[] = {
      {2, 0, {P, D, P, D, P, D}},
      {4, 0, {P, T, D, T, P}},
      {1, 0, {P, P, P}},
      // A shifted afternoon from step 9: rows 9 and 11 are hour lines, 10 a half line.
      {2, 9, {P, D, P, D, P, D, P, D, P, P, D, P, D}},
  };
  for (const auto& c : cas)
    for (std::size_t i = 0; i < c.attendus.size(); ++i)
      EXPECT_EQ(TraitPas(static_cast<int>(i), c.cellules, c.decale), c.attendus[i])
          << c.cellules << " " << c.decale << " step " << i;
}

TEST(SemaineGrille, HourTitlesEndWithTheEndOfTheLastPlace) {
  std::array<std::vector<THoraireTitre>, 2> h;
  h[0] = {{"08h00", true}, {"08h30", false}, {"09h00", true}};
  h[1] = {{"08h30", true}, {"09h00", true}, {"09h30", true}};
  const std::vector<TTitreLigne> t = TitresHoraires(3, h);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0], (TTitreLigne{"08h00", TGenreTitreLigne::Horaire, 0, 0, 0}));
  EXPECT_EQ(t[1], TTitreLigne{});  // not shown
  EXPECT_EQ(t[2], (TTitreLigne{"09h00", TGenreTitreLigne::Horaire, 0, 2, 0}));
  EXPECT_EQ(t[3], (TTitreLigne{"09h30", TGenreTitreLigne::Horaire, 1, 2, 0}));
  // Labels the settings never stored give empty titles, still N + 1 of them.
  const std::vector<TTitreLigne> vides = TitresHoraires(5, {});
  ASSERT_EQ(vides.size(), 6u);
  for (const TTitreLigne& v : vides) EXPECT_EQ(v, TTitreLigne{});
}

// The rows that carry a sequence name, with the sequence each carries.
std::vector<std::pair<int, int>> semaineRangsSequences(const std::vector<TTitreLigne>& t) {
  std::vector<std::pair<int, int>> r;
  for (std::size_t j = 0; j < t.size(); ++j)
    if (t[j].Genre == TGenreTitreLigne::Sequence) {
      EXPECT_EQ(t[j].Texte, "S" + std::to_string(t[j].Sequence));
      r.emplace_back(static_cast<int>(j), t[j].Sequence);
    }
  return r;
}

TEST(SemaineGrille, SequenceNamesStandInTheMiddleOfTheirHour) {
  std::vector<std::string> noms;
  for (int k = 0; k < 10; ++k) noms.push_back("S" + std::to_string(k));
  using V = std::vector<std::pair<int, int>>;
  // Two steps per hour: rows 1, 3, 5 ...; a sequence the base does not have shows nothing.
  EXPECT_EQ(semaineRangsSequences(TitresSequences(8, 2, 0, {noms.begin(), noms.begin() + 3})),
            (V{{1, 0}, {3, 1}, {5, 2}}));
  // A shifted afternoon from step 9: the afternoon's hours start at 9, their names at 10, 12 ...
  EXPECT_EQ(semaineRangsSequences(TitresSequences(20, 2, 9, noms)),
            (V{{1, 0}, {3, 1}, {5, 2}, {7, 3}, {10, 4}, {12, 5}, {14, 6}, {16, 7}, {18, 8}}));
  // An afternoon starting on an hour shifts nothing; four steps per hour name row 2, 6 ...
  EXPECT_EQ(semaineRangsSequences(TitresSequences(8, 2, 4, noms)), (V{{1, 0}, {3, 1}, {5, 2}, {7, 3}}));
  EXPECT_EQ(semaineRangsSequences(TitresSequences(12, 4, 10, noms)), (V{{2, 0}, {6, 1}}));
  EXPECT_TRUE(TitresSequences(0, 2, 0, noms).empty());
}

TEST(SemaineGrille, CardLineDefaultsKeepRowThreeAndEntryThree) {
  TLignesCartes t;
  for (auto& ligne : t) ligne.fill(99);
  LignesCartesParDefaut(t);
  EXPECT_EQ(t[0], (std::array<std::uint8_t, 9>{0, 2, 4, 99, 5, 6, 7, 8, 1}));
  EXPECT_EQ(t[1], (std::array<std::uint8_t, 9>{0, 1, 4, 99, 5, 6, 7, 8, 2}));
  EXPECT_EQ(t[2], t[1]);
  EXPECT_EQ(t[3], (std::array<std::uint8_t, 9>{99, 99, 99, 99, 99, 99, 99, 99, 99}));
  EXPECT_EQ(t[4], (std::array<std::uint8_t, 9>{0, 1, 2, 99, 5, 6, 7, 8, 4}));
  TLignesCartes copie{};
  CopierLignesCartes(t, copie);
  EXPECT_EQ(copie[0], (std::array<std::uint8_t, 9>{0, 2, 4, 99, 5, 6, 7, 8, 0}));
  EXPECT_EQ(copie[3], (std::array<std::uint8_t, 9>{}));
}

TEST(SemaineGrille, TheSiteLineLeavesTheRowsThatLeadWithIt) {
  TLignesCartes copie{};
  copie[0] = {5, 2, 4, 3, 1, 6, 7, 8, 0};
  copie[2] = {0, 1, 4, 3, 5, 6, 7, 8, 0};
  copie[4] = {0, 1, 2, 3, 5, 6, 7, 8, 0};
  TLignesCartes t{};
  t[0] = {5, 2, 4, 3, 1, 6, 7, 8, 9};
  t[1] = {5, 1, 4, 3, 2, 6, 7, 8, 0};  // row 1 is never changed
  t[2] = {1, 5, 4, 3, 2, 6, 7, 8, 9};
  t[4] = {0, 1, 2, 3, 5, 6, 7, 8, 4};  // the site line further down: kept
  const TLignesCartes avant = t;
  RetirerLigneSiteDe(t, copie);
  // a = entry 2; then entries 1 .. 7 of the copy that are neither a, 0 nor 5.
  EXPECT_EQ(t[0], (std::array<std::uint8_t, 9>{0, 4, 2, 3, 1, 6, 7, 8, 9}));
  EXPECT_EQ(t[1], avant[1]);
  EXPECT_EQ(t[2], (std::array<std::uint8_t, 9>{0, 4, 1, 3, 6, 7, 8, 8, 9}));
  EXPECT_EQ(t[4], avant[4]);
}

TEST(SemaineGrille, TheConfigurationSkipsKindsOutsideTheTableAndShortRecords) {
  std::array<TLignesCartes, 2> tables{};
  for (auto& table : tables) LignesCartesParDefaut(table);
  const auto defauts = tables;
  std::vector<std::uint8_t> octets(TailleConfigurationLignesCartes);
  for (std::size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<std::uint8_t>(i % 9);
  // A short record changes nothing.
  EXPECT_FALSE(LireConfigurationLignesCartes({octets.data(), octets.size() - 1}, tables));
  EXPECT_EQ(tables, defauts);
  EXPECT_FALSE(LireConfigurationLignesCartes({}, tables));
  octets[1] = 9;             // setting 0, view 0, kind 1: skipped
  octets[45 + 9 + 2] = 255;  // setting 1, view 1, kind 2: skipped
  ASSERT_TRUE(LireConfigurationLignesCartes(octets, tables));
  EXPECT_EQ(tables[0][0], (std::array<std::uint8_t, 9>{0, 2, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(tables[1][1], (std::array<std::uint8_t, 9>{0, 1, 4, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(tables[1][4], (std::array<std::uint8_t, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
