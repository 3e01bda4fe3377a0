#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/ValeursPlaces.h"

using namespace brevanor;

namespace {
constexpr std::int32_t lignesPlusPetit = -2147483647 - 1;

// The values a line is tried with for an amount: ordinary ones, each reserved value, and the
// values on either side of where the sum with the amount leaves the exact range.
std::vector<std::int32_t> lignesBords(std::int32_t montant) {
  std::vector<std::int32_t> bords = {7,           -3,           0,           1,
                                     ValeurFigee, lignesPlusPetit, ValeurMaximale, ValeurMinimale};
  for (const std::int64_t limite : {std::int64_t{ValeurMaximale} - montant, std::int64_t{ValeurFigee} - montant})
    for (std::int64_t k = -1; k <= 1; ++k)
      if (const std::int64_t v = limite + k; v >= lignesPlusPetit && v <= ValeurMaximale)
        bords.push_back(static_cast<std::int32_t>(v));
  return bords;
}

const TMotSemaines lignesSansQuelques = MotAnnee & ~(MotSemaine(1) | MotSemaine(30) | MotSemaine(31) | MotSemaine(52));
}  // namespace

// An amount added to a line over a set of weeks gives week by week the saturating sum on the
// weeks of the set and leaves the other weeks as they were; the weeks answered are those of
// the set left below 1. Each amount meets a line of ordinary values and lines with one week at
// an edge (a reserved value, or one step on either side of the sum's overflow), at the start,
// inside or at the end of the year, in the set or out of it.
TEST(LignesValeurs, AdditionDUneLigneCommeSemaineParSemaine) {
  const std::int32_t montants[] = {0, 1, 5, -4, -1, 2147483647, 2147483646, -2147483647, lignesPlusPetit};
  const TMotSemaines ensembles[] = {MotAnnee, lignesSansQuelques, MotSemaine(30), MotSemaine(2) | MotSemaine(51),
                                    TMotSemaines{0}};
  for (const TMotSemaines semaines : ensembles)
    for (const std::int32_t montant : montants)
      for (const std::int32_t bord : lignesBords(montant))
        for (const std::size_t semaine : {0u, 29u, 51u}) {
          std::array<std::int32_t, 52> ligne{}, attendu{};
          TMotSemaines basses = 0;
          for (std::size_t i = 0; i < 52; ++i) {
            const auto w = static_cast<std::int32_t>(i + 1);
            ligne[i] = i == semaine ? bord : static_cast<std::int32_t>(i % 9) - 4;
            attendu[i] = MotContient(semaines, w) ? AjouterSature(ligne[i], montant) : ligne[i];
            if (MotContient(semaines, w) && attendu[i] < 1) basses |= MotSemaine(w);
          }
          const std::string cas = std::to_string(montant) + " " + std::to_string(bord) + " week " +
                                  std::to_string(semaine + 1) + " set " + std::to_string(semaines);
          EXPECT_EQ(AjouterLigneSurSemaines(ligne.data(), semaines, montant), basses) << cas;
          EXPECT_EQ(ligne, attendu) << cas;
        }
}

// Bits past week 52 (and bit 0) of the set change nothing and are never answered.
TEST(LignesValeurs, AdditionIgnoreLesBitsHorsDeLAnnee) {
  const TMotSemaines horsAnnee = ~MotAnnee;
  std::array<std::int32_t, 52> ligne{}, attendu{};
  for (std::size_t i = 0; i < 52; ++i) ligne[i] = static_cast<std::int32_t>(i % 5) - 1;
  attendu = ligne;
  EXPECT_EQ(AjouterLigneSurSemaines(ligne.data(), horsAnnee, -3), TMotSemaines{0});
  EXPECT_EQ(ligne, attendu);
  TMotSemaines basses = 0;
  for (std::size_t i = 0; i < 52; ++i) {
    attendu[i] = ligne[i] - 3;
    if (attendu[i] < 1) basses |= MotSemaine(static_cast<std::int32_t>(i + 1));
  }
  EXPECT_EQ(AjouterLigneSurSemaines(ligne.data(), horsAnnee | MotAnnee, -3), basses);
  EXPECT_EQ(ligne, attendu);
}

// The minimum of a place over a set of weeks finds the lowest week wherever it lies (each week
// of the year in turn, so each of the four weeks read together): over the whole year, over the
// year less that week (the next lowest), and over that week with one other; a frozen week out
// of the set is not met, one in the set is answered as it stands.
TEST(LignesValeurs, MinimumDeChaqueSemaineDeLAnnee) {
  TEtatEvaluation etat;
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(1, 4, 2, grille));
  TValeursPlaces valeurs(etat, grille);
  for (std::int32_t basse = 1; basse <= 52; ++basse) {
    const std::int32_t autre = basse == 52 ? 1 : basse + 1;
    for (std::int32_t w = 1; w <= 52; ++w) valeurs.SetValeur(w, 2, 100 + (w * 13) % 17);
    valeurs.SetValeur(basse, 2, -5);
    valeurs.SetValeur(autre, 2, -4);
    EXPECT_EQ(valeurs.MinimumSurSemaines(MotAnnee, 2), -5) << basse;
    EXPECT_EQ(valeurs.MinimumSurSemaines(MotAnnee & ~MotSemaine(basse), 2), -4) << basse;
    EXPECT_EQ(valeurs.MinimumSurSemaines(MotSemaine(basse) | MotSemaine(autre == 1 ? 2 : 1), 2), -5) << basse;
    valeurs.SetValeur(autre, 2, ValeurFigee);
    EXPECT_EQ(valeurs.MinimumSurSemaines(MotAnnee & ~MotSemaine(autre), 2), -5) << basse;
    EXPECT_EQ(valeurs.MinimumSurSemaines(MotAnnee, 2), ValeurFigee) << basse;
  }
}

