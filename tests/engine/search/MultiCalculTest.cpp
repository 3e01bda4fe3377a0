// A series of automatic placements over a small school of two days: the walk of the
// combinations, the estimate of the time left, one record per run in the order of the walk,
// the base left byte for byte as it was (tables, options, no stamp), an interruption during
// run k leaving k - 1 records under a count of k - 1, and the limit of runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/search/MultiCalcul.h"
#include "engine/search/OutilsMultiCalcul.h"
#include "engine/search/PiloteCalcul.h"
#include "netbase/Transactions.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

TEST(MultiCalcul, LeParcoursSuitLOrdreDesCriteresEtLeurNombre) {
  TCriteresMultiCalcul criteres;
  for (std::size_t n = 1; n <= NombreCriteresMultiCalcul; ++n) {
    criteres.Critere(n).Debut = criteres.Critere(n).Fin = static_cast<std::int32_t>(n);
    criteres.Critere(n).Pas = 1;
  }
  criteres.Critere(1).Fin = 3;   // 1, 3 by 2
  criteres.Critere(1).Pas = 2;
  criteres.Critere(9).Debut = 9;  // an end below the start: 9, 6 by 3
  criteres.Critere(9).Fin = 5;
  criteres.Critere(9).Pas = 3;
  std::vector<std::pair<std::int32_t, std::int32_t>> vus;
  ParcourirCombinaisons(criteres, [&](const TCombinaisonCriteres& c) {
    EXPECT_EQ(c[4], 5);
    vus.emplace_back(c[0], c[8]);
    return true;
  });
  const std::vector<std::pair<std::int32_t, std::int32_t>> attendus{{1, 9}, {1, 6}, {3, 9}, {3, 6}};
  EXPECT_EQ(vus, attendus);
  EXPECT_EQ(criteres.NombreCombinaisonsCriteres(), 4);

  int visites = 0;
  ParcourirCombinaisons(criteres, [&](const TCombinaisonCriteres&) { return ++visites < 3; });
  EXPECT_EQ(visites, 3) << "the walk stops when the visitor says so";

  TCriteresMultiCalcul standard;
  standard.InitialiserCriteresStandard(OptionsCalculParDefautPays(), OptionsCalculParDefautPays());
  visites = 0;
  ParcourirCombinaisons(standard, [&](const TCombinaisonCriteres&) { return ++visites > 0; });
  EXPECT_EQ(visites, 72);
}

TEST(MultiCalcul, TexteDuTempsRestant) {
  struct Cas {
    std::int64_t Centiemes;
    std::uint32_t Prevus, Commences;
    const char* Attendu;
  } const cas[] = {
      {6000, 2, 1, "01mn"},             // one minute per run, one left
      {6000 * 15, 4, 1, "45mn"},
      {360000, 3, 1, "2h00mn"},         // an hour per run, two left
      {360000 + 6000 * 5, 2, 1, "1h05mn"},
      {5999, 2, 1, ""},                 // below a minute: nothing shown
      {6000, 2, 2, ""},                 // nothing left
      {100, 2, 0, ""},                  // no run yet
      {2999, 5, 3, ""},                 // 1,999.3 hundredths: under a minute
      {9000, 5, 3, "01mn"},             // 6,000 hundredths exactly
      {8999, 5, 3, ""},                 // 5,999.3 rounds to 5,999
      {8999 * 1000, 5, 1000, ""},       // more started than planned
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Centiemes << " " << c.Prevus << " " << c.Commences);
    EXPECT_EQ(TexteTempsRestant(c.Centiemes, c.Prevus, c.Commences), c.Attendu);
  }
  // A year of hundredths times 65,534 runs left still fits.
  EXPECT_EQ(TexteTempsRestant(3153600000LL, 65535, 1), "574077840h00mn");
}

// One series in the caller's thread: one record per run, the runs' criteria in the order of
// the walk, the file's count equal to them, and the base as it was.
TEST_F(SerieEssai, UneSerieEnregistreChaqueCalculEtLaisseLaBaseIntacte) {
  const TEtatSerieEssai avant = Etat();
  const TFichierResultats lu = Lancer(TIssueMultiCalcul::Termine, 3);
  ASSERT_EQ(lu.Resultats.size(), 3u);
  EXPECT_TRUE(lu.Entete.EcritParSerie);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(lu.Resultats[i].Criteres[0], static_cast<std::int32_t>(i + 1)) << "run " << i + 1;
    EXPECT_EQ(lu.Resultats[i].Criteres[8], 9);
    EXPECT_EQ(lu.Resultats[i].Echecs, 0) << "every course of the small school is placed";
  }
  EXPECT_EQ(suivi.Numeros, (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_EQ(Etat(), avant) << "tables, options and stamps as before the series";

  // The last run done by hand on the base itself, then rolled back, gives the same record:
  // the copy is the base, and every run starts from its state.
  TResultatCalcul attendu;
  {
    TTransactionGardee transaction(base->DebuterTransaction(false));
    const std::unique_ptr<IEspaceMultiCalcul> surLaBase = EspaceSurLaBase(contexte, 0);
    TCombinaisonCriteres derniere{};
    for (std::size_t n = 1; n <= NombreCriteresMultiCalcul; ++n) derniere[n - 1] = static_cast<std::int32_t>(n);
    derniere[0] = 3;
    ASSERT_TRUE(ExecuterCalculDeSerie(*surLaBase, criteres, derniere, nullptr, MotAnnee, attendu));
    std::uint32_t places = 0;
    ParcourirCoursIndex0(base, [&](std::uint32_t, const TypeCours& c) { places += c.Etat == EC_Pose ? 1 : 0; });
    EXPECT_EQ(places, 8u);
    EXPECT_EQ(base->Infos().OptionsCalculs[1], 3) << "criterion 1 written into its option";
    EXPECT_EQ(base->Infos().OptionsCalculs[9], -9) << "criterion 9 negated";
    transaction.Annuler();
  }
  EXPECT_EQ(lu.Resultats[2], attendu);
  EXPECT_EQ(Etat(), avant);
  EXPECT_FALSE(Moteur().Collecte);

  // The same series again gives the same file: every run starts afresh.
  const std::vector<std::uint8_t> premier = OctetsResultats();
  suivi.Reinitialiser();
  (void)Lancer(TIssueMultiCalcul::Termine, 3);
  EXPECT_EQ(OctetsResultats(), premier);
}

// Interrupted during run k: k - 1 records and a count of k - 1, the base as it was.
TEST_F(SerieEssai, UneInterruptionGardeLesCalculsComplets) {
  const TEtatSerieEssai avant = Etat();
  for (const std::uint32_t k : {1u, 2u, 3u}) {
    SCOPED_TRACE(testing::Message() << "interrupted during run " << k);
    suivi.Reinitialiser(k);
    const TFichierResultats lu = Lancer(TIssueMultiCalcul::Interrompu, k - 1);
    EXPECT_EQ(lu.Resultats.size(), k - 1);
    EXPECT_GT(suivi.Sondages, 0u) << "the driver polled the request";
    EXPECT_EQ(Etat(), avant);
  }
}

TEST_F(SerieEssai, PlusDeCalculsQueLaLimiteNeLancentRien) {
  moteurBase->Etat().OptionsDebug.LimiteCalculs = 2;
  const TEtatSerieEssai avant = Etat();
  const TBilanMultiCalcul bilan = LancerMultiCalcul(contexte, 0, Emplacement(), criteres, &suivi, Parametres(1));
  EXPECT_EQ(bilan.Issue, TIssueMultiCalcul::TropDeCalculs);
  EXPECT_EQ(bilan.Ecrits, 0u);
  EXPECT_FALSE(std::filesystem::exists(Emplacement().Chemin()));
  EXPECT_EQ(Etat(), avant);
  moteurBase->Etat().OptionsDebug.LimiteCalculs = 3;
  EXPECT_EQ(LancerMultiCalcul(contexte, 0, Emplacement(), criteres, &suivi, Parametres(1)).Issue,
            TIssueMultiCalcul::Termine);
}

}  // namespace
