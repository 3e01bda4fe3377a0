// The consumptions of intermediate values over a set of weeks at once, against the same
// consumptions made one week after the other: the same capacities left at every week, the same
// refusals and causes, at the edges of the 32-bit values as on ordinary capacities.
#include <gtest/gtest.h>

#include <string>

#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/ValeursIntermediaires.h"
#include "engine/constraints/ValeursPlaces.h"

using namespace brevanor;

namespace {
TDimensionsGrille grilleConsommations() {
  TDimensionsGrille d;
  EXPECT_TRUE(DimensionsGrille(2, 10, 2, d));
  return d;
}

// Place values and their intermediate values, for one walk.
struct TCasCapacites {
  TEtatEvaluation Etat;
  TValeursPlaces Valeurs;
  TValeursIntermediaires* Vi;
  explicit TCasCapacites(const TDimensionsGrille& g) : Valeurs(Etat, g), Vi(Valeurs.ValeursIntermediaires()) {}
};

constexpr std::int32_t plusPetit = -2147483647 - 1;
}  // namespace

// A place's consumption and refusal over a set of weeks: each week's capacity less the amount,
// saturated as a single week's is (a frozen value stays, the lowest amount consumes everything, a
// negative amount adds up to the maximum, a large one stops at the minimum), the weeks out of
// the set left as they were, and the weeks left below 1 refused; whether the ordinary
// capacities of the line sit beside an edge value on a week of the set, on a week out of it, or
// on none.
TEST(ConsommationsCapacites, ConsommationSurSemainesSatureCommeSemaineParSemaine) {
  const TDimensionsGrille grille = grilleConsommations();
  const std::int32_t bords[] = {ValeurFigee,       ValeurMinimale, ValeurMinimale + 1, plusPetit,
                                ValeurMaximale,    ValeurMaximale - 1, -3, 0};
  const std::int32_t montants[] = {1, 0, 2, -2, plusPetit, 2147483647, -2147483647, 5};
  // Weeks 3, 8, 21, 22 and 45 to 48 out of the set; the edge value at week 9 (in it) or 21 (out).
  const TMotSemaines hors = MotSemaine(3) | MotSemaine(8) | MotSemaine(21) | MotSemaine(22) | MotSemaine(45) |
                            MotSemaine(46) | MotSemaine(47) | MotSemaine(48);
  const TMotSemaines semaines = MotAnnee & ~hors;
  const TValeursIntermediaires::TCauseSemaines causes[] = {{DiagOccupe, MotAnnee}};
  std::size_t refus = 0, libres = 0;
  for (const std::int32_t montant : montants)
    for (const std::int32_t bord : bords)
      for (const std::int32_t semaineBord : {0, 9, 21}) {
        TCasCapacites un(grille), groupe(grille);
        // Capacities 1 to 4 by week, the edge value at its week.
        const auto capacite = [&](std::int32_t w) { return w == semaineBord ? bord : 1 + w % 4; };
        for (TCasCapacites* c : {&un, &groupe})
          for (std::int32_t w = 1; w <= 52; ++w) c->Vi->SetValeur(w, 12, capacite(w));
        PourChaqueSemaine(semaines, [&](std::int32_t w) {
          un.Vi->ConsommerEtInterdire(w, 12, 1, nullptr, montant, DiagOccupe, 1, true);
        });
        ASSERT_TRUE(groupe.Vi->ConsommationGroupeePermise());
        groupe.Vi->ConsommerEtInterdireSurSemaines(semaines, 12, 1, nullptr, montant, causes, 1, true);
        const std::string cas = std::to_string(montant) + " " + std::to_string(bord) + " " + std::to_string(semaineBord);
        for (std::int32_t w = 1; w <= 52; ++w) {
          // The week-by-week walk's value, worked out here too.
          const std::int32_t attendu =
              MotContient(semaines, w)
                  ? AjouterSature(capacite(w), montant == plusPetit ? ValeurMaximale : -montant)
                  : capacite(w);
          EXPECT_EQ(un.Vi->Valeur(w, 12), attendu) << cas << " week " << w;
          EXPECT_EQ(groupe.Vi->Valeur(w, 12), attendu) << cas << " week " << w;
          EXPECT_EQ(groupe.Valeurs.EstLibre(w, 12), !MotContient(semaines, w) || attendu >= 1) << cas << " week " << w;
          EXPECT_EQ(un.Valeurs.Causes(w, 12).Bits, groupe.Valeurs.Causes(w, 12).Bits) << cas << " week " << w;
          (groupe.Valeurs.EstLibre(w, 12) ? libres : refus) += 1;
        }
        for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p)
          EXPECT_EQ(un.Valeurs.SemainesInterdites(p), groupe.Valeurs.SemainesInterdites(p)) << cas << " " << p;
      }
  EXPECT_GT(refus, 0u);
  EXPECT_GT(libres, 0u);
}
