// The combinations of accomplices to displace within a budget.
#include <gtest/gtest.h>

#include <vector>

#include "engine/search/RechercheComplices.h"

using namespace brevanor;

namespace {
using TListeCombinaisons = std::vector<std::vector<std::uint32_t>>;

TListeCombinaisons complicesCombiner(TCoursComplices& complices, std::int32_t budget) {
  complices.Combiner(budget);
  TListeCombinaisons r;
  for (std::size_t i = 0; i < complices.NombreCombinaisons(); ++i) r.push_back(complices.Combinaison(i));
  return r;
}
}  // namespace

// Two violations: 5 or 6 resolves the first, 7 or the group 8 and 9 the second. Lighter
// combinations first (weight 10 - course), fewer courses before any weight.
TEST(CoursComplices, CombinaisonsDansLeBudgetLesPlusLegeresDAbord) {
  TCoursComplices complices([](std::uint32_t c) { return 10 - static_cast<std::int32_t>(c); });
  complices.AjouterComplices({{5, 6}, {}});
  complices.AjouterComplices({{7}, {8, 9}});
  complices.AjouterComplices({{5, 6}, {}});  // listed once
  ASSERT_EQ(complices.Complices.size(), 2u);
  EXPECT_EQ(complicesCombiner(complices, 3), (TListeCombinaisons{{6, 7}, {5, 7}, {6, 8, 9}, {5, 8, 9}}));
  EXPECT_EQ(complices.Combinaisons[0].PoidsMax, 4);
  EXPECT_EQ(complices.Combinaisons[0].PoidsTotal, 7);
  // The group no longer fits; one course cannot resolve both.
  EXPECT_EQ(complicesCombiner(complices, 2), (TListeCombinaisons{{6, 7}, {5, 7}}));
  EXPECT_TRUE(complicesCombiner(complices, 1).empty());
  EXPECT_TRUE(complicesCombiner(complices, 0).empty());
}

// A course chosen for one violation also resolves another that names it; equal weights keep
// the order of the enumeration.
TEST(CoursComplices, UnCoursChoisiResoutAussiLesSuivantesEtLesEgauxGardentLeurOrdre) {
  TCoursComplices complices([](std::uint32_t) { return 3; });
  complices.AjouterComplices({{5}, {}});
  complices.AjouterComplices({{4, 5}, {}});
  EXPECT_EQ(complicesCombiner(complices, 1), (TListeCombinaisons{{5}}));
  EXPECT_EQ(complicesCombiner(complices, 2), (TListeCombinaisons{{5}, {4, 5}}));
  complices.Complices.clear();
  EXPECT_EQ(complices.Combiner(4), 0u);
}

#include <map>

#include "engine/OutilsAssouplissements.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/softenings/GestionViolations.h"
#include "engine/constraints/softenings/ViolationsPotentielles.h"
#include "engine/search/RechercheMeilleurePlace.h"

namespace {
// The potential violations of the softened values, by place.
class TPotentiellesComplicesEssai : public IViolationsPotentiellesDesPlaces {
 public:
  std::span<const TViolationPotentielle> PotentiellesALaPlace(std::uint32_t place) const override {
    const auto it = Places.find(place);
    return it != Places.end() ? std::span<const TViolationPotentielle>(it->second)
                              : std::span<const TViolationPotentielle>{};
  }
  TJeuDAssouplissements* JeuAssouplissements() const override { return nullptr; }
  std::map<std::uint32_t, std::vector<TViolationPotentielle>> Places;
};

// A teacher with two courses placed on the first day (places of 10 steps a day).
struct TComplicesEssai : essai::TEcoleAssouplie {
  std::uint32_t Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
  TGestionViolationsTmp Temporaire{Source()};
  std::uint32_t Cours(std::uint32_t place, std::uint32_t duree, std::uint8_t etat = EtatPose) {
    TCoursMoteur c = essai::CoursRegle(place, duree, etat, MotAnnee);
    c.DomainePotentiel = MotAnnee;
    const std::uint32_t n = Ecole.AjouterCours(c);
    Ecole.Lier(n, GenreMoteurProfesseur, Prof);
    return n;
  }
  TViolationPotentielle Potentielle(std::uint8_t diagnostic, std::uint32_t maitre = 0, std::uint32_t esclave = 0) const {
    TEnregistrementViolation e;
    e.Diagnostic = diagnostic;
    e.GenreRessource = GenreMoteurProfesseur;
    e.NumeroRessource = Prof;
    e.GenreViolation = PlageJournee;
    e.Semaines = MotAnnee;
    e.PremierePlace = 10;
    e.NombrePlaces = 10;
    e.PlaceSituee = 50;
    e.Mots[0] = maitre;
    e.Mots[1] = esclave;
    return CreerViolationPotentielle(e);
  }
};
}  // namespace

// The teacher's day over its maximum: the courses already there form the group; a pair
// gives its partner alone; a cause outside the set retains nothing.
TEST(CoursComplices, AnalyseDesViolationsDUnePlace) {
  TComplicesEssai e;
  const std::uint32_t a = e.Cours(10, 2);
  const std::uint32_t b = e.Cours(13, 2);
  const std::uint32_t c = e.Cours(0, 2, EtatNonPlace);
  TPotentiellesComplicesEssai valeurs;
  valeurs.Places[16] = {e.Potentielle(DiagMaximumHoraireRessourceJourneeAB)};
  TCoursComplices complices([](std::uint32_t) { return 1; });
  const TypeDiagnostics causes = CausesAssouplissablesRecherche;
  ASSERT_TRUE(complices.Analyser(e.Temporaire, c, MotAnnee, false, 2, 16, valeurs, causes));
  ASSERT_EQ(complices.Complices.size(), 1u);
  // Each course's absence leaves the violation on its weeks: only both together resolve it.
  EXPECT_TRUE(complices.Complices[0].Alternatives.empty());
  EXPECT_EQ(complices.Complices[0].Groupe, (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(complices.Combiner(1), 0u);
  ASSERT_EQ(complices.Combiner(2), 1u);
  EXPECT_EQ(complices.Combinaison(0), (std::vector<std::uint32_t>{a, b}));

  TComplicesEssai paire;
  const std::uint32_t maitre = paire.Cours(10, 2);
  const std::uint32_t cours = paire.Cours(0, 2, EtatNonPlace);
  TPotentiellesComplicesEssai trajet;
  trajet.Places[13] = {paire.Potentielle(DiagSitesIncompatiblesDureeTrajet, maitre, cours)};
  ASSERT_TRUE(complices.Analyser(paire.Temporaire, cours, MotAnnee, false, 2, 13, trajet, causes));
  ASSERT_EQ(complices.Complices.size(), 1u);
  EXPECT_EQ(complices.Complices[0].Alternatives, std::vector<std::uint32_t>{maitre});
  EXPECT_FALSE(complices.Analyser(paire.Temporaire, cours, MotAnnee, false, 2, 13, trajet,
                                  TypeDiagnostics::De({DiagPicOccupation})));
  EXPECT_TRUE(complices.Complices.empty());
}

// Cause by cause, who stands in the way: the courses of the teacher's full day under its
// cause, the pair's partner under the other; a cause left out of the set gives nothing, and
// the sets of an earlier call are emptied.
TEST(CoursComplices, LesComplicesParCause) {
  TComplicesEssai e;
  const std::uint32_t a = e.Cours(10, 2);
  const std::uint32_t b = e.Cours(13, 2);
  const std::uint32_t c = e.Cours(0, 2, EtatNonPlace);
  TPotentiellesComplicesEssai valeurs;
  valeurs.Places[16] = {e.Potentielle(DiagMaximumHoraireRessourceJourneeAB),
                        e.Potentielle(DiagSitesIncompatiblesDureeTrajet, b, c)};
  TComplicesParCause resultat;
  resultat[DiagPicOccupation] = {99};
  const TypeDiagnostics deux =
      TypeDiagnostics::De({DiagMaximumHoraireRessourceJourneeAB, DiagSitesIncompatiblesDureeTrajet});
  ASSERT_TRUE(TCoursComplices::ComplicesParCause(e.Temporaire, c, MotAnnee, deux, resultat, 2, 16, valeurs));
  EXPECT_EQ(resultat[DiagMaximumHoraireRessourceJourneeAB], (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(resultat[DiagSitesIncompatiblesDureeTrajet], std::vector<std::uint32_t>{b});
  for (std::uint32_t cause = 0; cause < NombreDiagnostics; ++cause) {
    if (!deux.Contient(cause)) {
      EXPECT_TRUE(resultat[cause].empty()) << cause;
    }
  }

  TComplicesEssai f;
  const std::uint32_t seul = f.Cours(0, 2, EtatNonPlace);
  (void)f.Cours(10, 2);
  TPotentiellesComplicesEssai jour;
  jour.Places[16] = {f.Potentielle(DiagMaximumHoraireRessourceJourneeAB)};
  EXPECT_FALSE(TCoursComplices::ComplicesParCause(f.Temporaire, seul, MotAnnee,
                                                  TypeDiagnostics::De({DiagSitesIncompatiblesDureeTrajet}), resultat,
                                                  2, 16, jour));
  for (const std::vector<std::uint32_t>& ensemble : resultat) EXPECT_TRUE(ensemble.empty());
}
