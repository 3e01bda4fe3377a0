// A series on several workers, each on its own copy of the base: the same file as one worker,
// and an interruption that keeps the complete runs before the first incomplete one. These
// tests also form the program the thread sanitizer runs (scripts/tsan.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/RamasseMiettes.h"
#include "engine/search/MultiCalcul.h"
#include "engine/search/OutilsMultiCalcul.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// Several workers, each on its own copy: the same file as one worker, and an interruption
// that keeps the complete runs before the first incomplete one.
TEST_F(SerieEssai, PlusieursTravailleursDonnentLeMemeFichier) {
  const TEtatSerieEssai avant = Etat();
  (void)Lancer(TIssueMultiCalcul::Termine, 3, 1, "un");
  for (const std::size_t travailleurs : {2u, 3u}) {
    SCOPED_TRACE(testing::Message() << travailleurs << " workers");
    suivi.Reinitialiser();
    (void)Lancer(TIssueMultiCalcul::Termine, 3, travailleurs, "plusieurs");
    EXPECT_EQ(OctetsResultats("plusieurs"), OctetsResultats("un"));
    EXPECT_EQ(suivi.Numeros, (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(Etat(), avant);
  }
  for (const std::uint32_t k : {1u, 2u, 3u}) {
    SCOPED_TRACE(testing::Message() << "3 workers interrupted during run " << k);
    suivi.Reinitialiser(k);
    const TFichierResultats lu = Lancer(TIssueMultiCalcul::Interrompu, k - 1, 3, "plusieurs");
    const std::vector<std::uint8_t> un = OctetsResultats("un"), plusieurs = OctetsResultats("plusieurs");
    ASSERT_EQ(lu.Resultats.size(), k - 1);
    EXPECT_TRUE(std::equal(plusieurs.begin() + TailleDebutResultats, plusieurs.end(), un.begin() + TailleDebutResultats))
        << "the records kept are those of the first runs";
    EXPECT_EQ(Etat(), avant);
  }
}

// A fuller school on three workers: more courses than places for some resources, a class part
// with its class, so that runs fail courses and displace others; the file of one worker.
TEST_F(SerieEssai, UneEcolePleineSurTroisTravailleurs) {
  for (std::uint32_t i = 0; i < 10; ++i)
    (void)CoursCalcul(1 + i % 4, {{GenreProfesseur, i % 3 == 0 ? prof2 : prof},
                                  {i % 4 == 1 ? GenrePartieDeClasse : GenreClasse, i % 4 == 1 ? partie : classe}});
  const TEtatSerieEssai avant = Etat();
  OuvrirRamasseMiettes();
  const int enAttente = NombreDansRamasseMiettes();
  suivi.LaisserDesRefus = true;
  const TFichierResultats un = Lancer(TIssueMultiCalcul::Termine, 3, 1, "un");
  ASSERT_EQ(un.Resultats.size(), 3u);
  EXPECT_GT(un.Resultats[0].Echecs, 0) << "the teacher has more hours than the grid";
  // The temporary objects that the runs leave (the refusals of the orders they tried) are
  // freed with each run: a long series keeps nothing for a collector that never runs
  // between its calculations.
  EXPECT_GT(suivi.RefusLaisses, 0u);
  EXPECT_EQ(NombreDansRamasseMiettes(), enAttente);
  suivi.LaisserDesRefus = false;
  suivi.Reinitialiser();
  (void)Lancer(TIssueMultiCalcul::Termine, 3, 3, "plusieurs");
  EXPECT_EQ(OctetsResultats("plusieurs"), OctetsResultats("un"));
  EXPECT_EQ(Etat(), avant);
}

}  // namespace
