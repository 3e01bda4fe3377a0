// The counters of the violations by kind, interval overlap, range names and the text line
// of a violation.
#include <gtest/gtest.h>

#include <array>

#include "model/timetable/CompteursDiagnostic.h"

namespace brevanor {
namespace {

// Checks that adding and then subtracting the same amounts restores the counters for the counting
// kinds, and shows at the end that the kind made of flags has no such inverse.
TEST(CompteursDiagnostic, AjouterPuisRetrancherRendLesCompteurs) {
  struct Cas {
    TypeDiagnostic genre;
    std::size_t taille;
  };
  for (const Cas& cas : {Cas{DiagMaximumHoraireRessourceJourneeAB, 1}, Cas{DiagSuccessionMatiere, 1},
                         Cas{DiagPicOccupation, 1}, Cas{DiagPlageHoraireGarantie, 21}, Cas{DiagDemiJourneeTravaillee, 21},
                         Cas{DiagJoursEcourtesGarantis, 14}, Cas{DiagRecreation, 0}, Cas{DiagJourFerie, 0}}) {
    SCOPED_TRACE(static_cast<int>(cas.genre));
    EXPECT_EQ(TailleCompteurs(cas.genre), cas.taille);
    // The arrays hold 24 bytes, more than the largest shape listed (21), so a write past the
    // kind's size lands in a cell the loop below compares with its old value.
    std::array<std::uint8_t, 24> compteurs{}, montants{};
    for (std::size_t i = 0; i < compteurs.size(); ++i) {
      // The cast wraps the seed: cell 0 starts at 250, cell 1 at 257 - 256 = 1, cell 2 at 8. The
      // amounts run from 3 to 26 and are never zero, so a cell skipped by mistake shows.
      compteurs[i] = static_cast<std::uint8_t>(i * 7 + 250);
      montants[i] = static_cast<std::uint8_t>(i + 3);
    }
    const auto avant = compteurs;
    AjouterCompteurs(cas.genre, compteurs.data(), montants.data());
    // Only the kind's shape changes.
    for (std::size_t i = 0; i < compteurs.size(); ++i)
      EXPECT_EQ(compteurs[i], i < cas.taille ? static_cast<std::uint8_t>(avant[i] + montants[i]) : avant[i]);
    RetrancherCompteurs(cas.genre, compteurs.data(), montants.data());
    EXPECT_EQ(compteurs, avant);
  }
  // The set kind: union, then the amounts' flags cleared whatever they were.
  std::uint32_t drapeaux = 0b1010, montant = 0b0110;
  // 1010 | 0110 = 1110, then clearing 0110 leaves 1000 and not the initial 1010: the flag held by
  // both sides is lost.
  AjouterCompteurs(DiagDemiPensionPasDeService, &drapeaux, &montant);
  EXPECT_EQ(drapeaux, 0b1110u);
  RetrancherCompteurs(DiagDemiPensionPasDeService, &drapeaux, &montant);
  EXPECT_EQ(drapeaux, 0b1000u);
}

TEST(CompteursDiagnostic, ComparaisonParGenre) {
  TypeCompteursViolation a, b;
  a.Compteurs[0] = -1;
  a.Compteurs[1] = 5;
  a.Compteurs[3] = 2;
  b.Compteurs[1] = 4;
  EXPECT_TRUE(CompteursInferieursOuEgaux(DiagMaximumHoraireMatiereSoirQ, a, b));  // first only: -1 <= 0
  EXPECT_FALSE(CompteursInferieursOuEgaux(DiagPlageHoraireGarantie, a, b));      // second: 5 > 4
  EXPECT_FALSE(CompteursInferieursOuEgaux(DiagJoursEcourtesGarantis, a, b));
  b.Compteurs[1] = 5;
  EXPECT_TRUE(CompteursInferieursOuEgaux(DiagPlageHoraireGarantie, a, b));
  EXPECT_FALSE(CompteursInferieursOuEgaux(DiagDemiJourneeTravaillee, a, b));  // fourth: 2 > 0
  // b's first counter (0) is above a's (-1), so a plain comparison of that counter would fail; for
  // these kinds it does not decide the answer.
  for (TypeDiagnostic g : {DiagSuccessionMatiere, DiagSitesIncompatiblesDureeTrajet, DiagDemiPensionPasDeService,
                           DiagPicOccupation, DiagAucun})
    EXPECT_TRUE(CompteursInferieursOuEgaux(g, b, a));
}

TEST(CompteursDiagnostic, IntervallesEtPlages) {
  // The arguments are start and length, the end being excluded: 10+5 stops at 15, where the other
  // begins. An empty interval meets nothing, even inside another.
  EXPECT_FALSE(IntervallesSeChevauchent(10, 5, 15, 3));
  EXPECT_TRUE(IntervallesSeChevauchent(10, 5, 14, 3));
  EXPECT_TRUE(IntervallesSeChevauchent(14, 3, 10, 5));
  EXPECT_FALSE(IntervallesSeChevauchent(10, 0, 10, 5));
  EXPECT_FALSE(IntervallesSeChevauchent(10, 5, 12, 0));
  // In 32 bits the end 4294967290 + 10 would wrap to 4 and the overlap would be missed.
  EXPECT_TRUE(IntervallesSeChevauchent(4294967290u, 10, 4294967295u, 1));  // no wrap-around
  EXPECT_EQ(NomPlage(0), "BUG!");
  EXPECT_EQ(NomPlage(4), "journée");
  EXPECT_EQ(NomPlage(6), "superposition");
  EXPECT_EQ(NomPlage(7), "BUG!");
}

TEST(CompteursDiagnostic, UneViolationEnTexte) {
  TypeViolation v;
  v.GenreRessource = 9;  // no such kind
  v.NumeroRessource = 12;
  v.PremierJour = 1;
  v.DernierJour = 3;
  v.GenrePlage = 2;
  v.Diagnostic = DiagMaximumHoraireMatiereJourneeQ;
  v.Matiere = 77;
  EXPECT_EQ(DiagnosticEnTexte(v), "diag 25 ??? 12 jours 1-3 plage soir contmat 77");
  v.Diagnostic = DiagPicOccupation;
  EXPECT_EQ(DiagnosticEnTexte(v), "diag 45 ??? 12 jours 1-3 plage soir");
  // The copy then differs by Matiere alone, a field the text of this diagnostic does not print;
  // equality still counts it.
  TypeViolation w = v;
  EXPECT_TRUE(ViolationsEgales(v, w));
  w.Matiere = 78;
  EXPECT_FALSE(ViolationsEgales(v, w));
}

}  // namespace
}  // namespace brevanor
