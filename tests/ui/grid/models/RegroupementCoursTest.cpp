#include "ui/grid/models/RegroupementCours.h"

#include <gtest/gtest.h>

#include <map>

using namespace brevanor;

namespace {

// A strip of `nombre` places from `premiere`, `ppj` steps a day, with courses laid at
// (course, offset, length); periods by course (default: weekly).
struct JourneeRegroupement {
  std::deque<TTableauIndices> cours;
  std::map<std::uint32_t, std::uint8_t> periodes;
  TPlacesJournee places;
  JourneeRegroupement(std::int32_t nombre, std::int32_t premiere, std::uint32_t ppj) : cours(nombre) {
    places.Cours = &cours;
    places.PremierePlace = premiere;
    places.PlacesParJour = ppj;
    places.Periode = [this](std::uint32_t c) {
      auto it = periodes.find(c);
      return it == periodes.end() ? std::uint8_t{2} : it->second;
    };
  }
  void Poser(std::uint32_t c, std::int32_t offset, std::int32_t longueur, std::uint8_t periode = 2) {
    periodes[c] = periode;
    for (std::int32_t p = offset; p < offset + longueur; ++p) (void)cours[p].Inserer(c);
  }
};

}  // namespace

TEST(RegroupementCours, CoursChevauchantsUneCarteDUnJour) {
  JourneeRegroupement j(10, 0, 10);
  j.Poser(1, 2, 2);  // steps 2-3
  j.Poser(2, 3, 2);  // steps 3-4
  j.Poser(3, 5, 1);  // step 5
  // From any place of the run the group is the same, found back and forth.
  for (std::int32_t depart : {2, 3, 4}) {
    TGroupeCours g = RegrouperCours(j.places, depart, 2);
    EXPECT_EQ(g.Debut, 2) << depart;
    EXPECT_EQ(g.Longueur, 3) << depart;
    EXPECT_EQ(g.Cours, (std::vector<std::uint32_t>{1, 2})) << depart;
  }
  auto plages = PlagesDesCartes(j.places, 0, 10, true, 2);
  ASSERT_EQ(plages.size(), 2u);
  EXPECT_EQ(plages[0].Debut, 2);
  EXPECT_EQ(plages[0].Longueur, 3);
  EXPECT_EQ(plages[1].Debut, 5);
  EXPECT_EQ(plages[1].Longueur, 1);
  EXPECT_EQ(plages[1].Cours, (std::vector<std::uint32_t>{3}));
  // An empty place gives an empty group of no length.
  EXPECT_TRUE(RegrouperCours(j.places, 7, 2).Cours.empty());
  EXPECT_EQ(RegrouperCours(j.places, 7, 2).Longueur, 0);
}

TEST(RegroupementCours, LeDernierPasDUnJourEtLePremierDuSuivantNeSeRejoignentPas) {
  // A strip covering the week (3 days of 4 steps); one course over the last step of day 0
  // and another over the first of day 1, and one course running across the day break.
  JourneeRegroupement j(12, 0, 4);
  j.Poser(1, 3, 1);
  j.Poser(2, 4, 1);
  j.Poser(3, 7, 2);  // steps 3 of day 1 and 0 of day 2: the same course, still two cards
  auto plages = PlagesDesCartes(j.places, 0, 12, true, 2);
  ASSERT_EQ(plages.size(), 4u);
  EXPECT_EQ(plages[0].Debut, 3);
  EXPECT_EQ(plages[0].Longueur, 1);
  EXPECT_EQ(plages[1].Debut, 4);
  EXPECT_EQ(plages[1].Longueur, 1);
  EXPECT_EQ(plages[2].Debut, 7);
  EXPECT_EQ(plages[2].Longueur, 1);
  EXPECT_EQ(plages[3].Debut, 8);
  // Searched from the first step of a day the walk does not step back into the previous day.
  EXPECT_EQ(RegrouperCours(j.places, 4, 2).Debut, 4);
  // A strip of the second day (first place 4): its offset 0 is a day's first step.
  JourneeRegroupement jour(4, 4, 4);
  jour.Poser(1, 0, 4);
  EXPECT_EQ(RegrouperCours(jour.places, 2, 2).Debut, 0);
  EXPECT_EQ(RegrouperCours(jour.places, 2, 2).Longueur, 4);
}

TEST(RegroupementCours, QuinzainesSeparees) {
  JourneeRegroupement j(10, 0, 10);
  j.Poser(1, 2, 2, 0);  // first fortnight
  j.Poser(2, 2, 1, 1);  // second fortnight
  // Split: one card per half, in half order.
  auto plages = PlagesDesCartes(j.places, 0, 10, true, 2);
  ASSERT_EQ(plages.size(), 2u);
  EXPECT_EQ(plages[0].Demi, 0);
  EXPECT_EQ(plages[0].Cours, (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(plages[0].Longueur, 2);
  EXPECT_EQ(plages[1].Demi, 1);
  EXPECT_EQ(plages[1].Cours, (std::vector<std::uint32_t>{2}));
  EXPECT_EQ(plages[1].Longueur, 1);
  // Not split: one card of both.
  auto ensemble = PlagesDesCartes(j.places, 0, 10, false, 2);
  ASSERT_EQ(ensemble.size(), 1u);
  EXPECT_EQ(QuinzaineDesCours(j.places, ensemble[0].Cours), 2);
  // A weekly course among them keeps the card whole.
  j.Poser(3, 3, 1, 2);
  EXPECT_EQ(PlagesDesCartes(j.places, 0, 10, true, 2).size(), 1u);
  // Gathered for one half, the other half's courses are left out and link nothing.
  EXPECT_EQ(RegrouperCours(j.places, 2, 1).Cours, (std::vector<std::uint32_t>{2}));
  EXPECT_EQ(RegrouperCours(j.places, 3, 1).Cours, (std::vector<std::uint32_t>{3}));
  EXPECT_EQ(RegrouperCours(j.places, 2, 0).Cours, (std::vector<std::uint32_t>{1, 3}));
}

TEST(RegroupementCours, PlagesHorsJournee) {
  JourneeRegroupement j(4, 8, 4);
  j.Poser(1, 0, 1);
  // Before the strip's first place, or a strip of negative first place: no card.
  EXPECT_TRUE(PlagesDesCartes(j.places, 7, 4, true, 2).empty());
  j.places.PremierePlace = -1;
  EXPECT_TRUE(PlagesDesCartes(j.places, 0, 4, true, 2).empty());
  j.places.PremierePlace = 8;
  ASSERT_EQ(PlagesDesCartes(j.places, 8, 4, true, 2).size(), 1u);
}

TEST(RegroupementCours, ActiviteEtDemiSousPointeur) {
  // Strips 1..5, two lines shown from line index 1: strips 2 and 3 active.
  std::vector<bool> actives;
  for (int k = 1; k <= 5; ++k) actives.push_back(JourneeActiveApresDefilement(k, 1, 2));
  EXPECT_EQ(actives, (std::vector<bool>{false, true, true, false, false}));
  struct Cas {
    std::uint8_t quinzaine;
    double fraction;
    std::uint8_t attendu;
  } cas[] = {{2, 0.75, 1}, {2, 0.25, 0}, {2, 0.5, 0}, {0, 0.9, 0}, {1, 0.1, 1}};
  for (const Cas& c : cas) EXPECT_EQ(DemiSousPointeur(c.quinzaine, c.fraction), c.attendu) << c.fraction;
  EXPECT_EQ(SemaineDeDate(100.0, 100.0), 1);
  EXPECT_EQ(SemaineDeDate(113.5, 100.0), 2);
}
