// The optimiser: the verdict on a solution (128-bit comparisons, the single resource, the other
// kind's tolerated loss), the rule after a pass, the escalation of a run with a scripted search,
// the weights by rank, and the debug options it reads.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/search/EtatCalcul.h"
#include "engine/search/Optimiseur.h"
#include "engine/search/OptionsDebugCalcul.h"
#include "engine/search/OutilsStrategies.h"
#include "model/timetable/weeks/OrdreVerrouCompactage.h"

using namespace brevanor;
using namespace brevanor::test;

TEST(Optimiseur, LesEcartsSeComparentSur128Bits) {
  // Squares of scores above 2^32 / 2 no longer fit a signed 64-bit value, and the tolerated
  // percentage multiplies them again.
  const TEcartsScore classe = EcartsScore(4000000000u, 4000000000u, 3000000000u, false);
  EXPECT_TRUE(classe.D1 == 0);
  EXPECT_TRUE(classe.D2 == static_cast<TEntier128>(7000000000000000000LL));
  EXPECT_TRUE(classe.D3 == static_cast<TEntier128>(9000000000000000000ULL));
  const TEcartsScore profs = EcartsScore(1, 2, 2, false);
  EXPECT_TRUE(AccepterEcarts(profs, classe, 78)) << "78 x 9e18 >= 100 x 7e18";
  EXPECT_FALSE(AccepterEcarts(profs, classe, 77));
  // Ignoring equity takes the scores as they are.
  const TEcartsScore brut = EcartsScore(5, 7, 4, true);
  EXPECT_TRUE(brut.D1 == -2 && brut.D2 == 1 && brut.D3 == 4);
  // A class with two parts weighs twice against their sum.
  const TEcartsScore c = EcartsClasseEtParties({8, 4, 40}, {{-4, 0, 10}, {0, 4, 10}});
  EXPECT_TRUE(c.D1 == 3 && c.D2 == 3 && c.D3 == 25);
}

TEST(Optimiseur, LeVerdictSurUneSolution) {
  const std::uint32_t t1 = 11, t2 = 12, k = 21;
  struct Cas {
    const char* Nom;
    std::vector<TEcartRessource> Ecarts;
    std::uint32_t Seule;
    std::int32_t Perte;
    bool Attendu;
  } const cas[] = {
      {"the teachers' total improves", {{0, t1, {0, 0, 9}}, {0, t2, {-10, -10, 9}}}, 0, 0, true},
      {"the chosen teacher does not improve", {{0, t1, {0, 0, 9}}, {0, t2, {-10, -10, 9}}}, t1, 0, false},
      {"the chosen teacher improves", {{0, t1, {-1, -1, 9}}, {0, t2, {0, 0, 9}}}, t1, 0, true},
      {"the chosen teacher improves, the others lose more", {{0, t1, {-1, -1, 9}}, {0, t2, {5, 5, 9}}}, t1, 0, false},
      {"no improvement", {{0, t1, {0, 0, 9}}}, 0, 100, false},
      {"classes worse beyond their tolerance", {{0, t1, {-10, -10, 9}}, {2, k, {20, 20, 100}}}, 0, 10, false},
      {"classes worse within their tolerance", {{0, t1, {-10, -10, 9}}, {2, k, {20, 20, 100}}}, 0, 20, true},
      {"classes better than at the start", {{0, t1, {-10, -10, 9}}, {2, k, {20, -1, 100}}}, 0, 0, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(AccepterSolution(c.Ecarts, 0, c.Seule, c.Perte), c.Attendu);
  }
  // Optimising classes: the single class decides the same way.
  EXPECT_FALSE(AccepterSolution({{2, k, {0, 0, 1}}, {2, 22, {-5, -5, 1}}}, 2, k, 0));
  EXPECT_TRUE(AccepterSolution({{2, k, {0, 0, 1}}, {2, 22, {-5, -5, 1}}}, 2, 0, 0));
}

TEST(Optimiseur, LaRegleApresUnePasse) {
  struct Cas {
    std::uint32_t Ameliorations, Etudies;
    std::uint8_t Options;
    TSuitePasse Attendue;
  } const cas[] = {
      {6, 100, 3, {true, 3, false}},    // 6 >= 100 div 20 + 1
      {5, 100, 3, {false, 11, false}},  // one more displacement below depth 1
      {5, 100, 11, {false, 15, false}},  // and one more at depth 1
      {5, 100, 15, {false, 3, true}},   // then one level more
      {0, 3, 3, {false, 11, false}},    // a few courses: one improvement is needed
      {1, 3, 3, {true, 3, false}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Ameliorations << " of " << c.Etudies << ", options " << int(c.Options));
    const TSuitePasse s = SuiteDePasse(c.Ameliorations, c.Etudies, c.Options);
    EXPECT_EQ(s.MemeReglage, c.Attendue.MemeReglage);
    EXPECT_EQ(s.Options, c.Attendue.Options);
    EXPECT_EQ(s.MonterNiveau, c.Attendue.MonterNiveau);
  }
}

TEST(Optimiseur, LesPoidsSuiventLeRangDesCriteres) {
  TParametresOptimisation p{};
  p[GenreMoteurProfesseur].PoidsTrous = 1;
  const TParametresOptimisation r = FixerPoidsCriteres(true, p, {2, 0, 1});
  EXPECT_EQ(r[GenreMoteurClasse].PoidsCoursIsoles, 6);
  EXPECT_EQ(r[GenreMoteurClasse].PoidsDemiJourneesLibres, 4);
  EXPECT_EQ(r[GenreMoteurClasse].PoidsTrous, 2);
  EXPECT_EQ(r[GenreMoteurPartie], r[GenreMoteurClasse]);
  EXPECT_EQ(r[GenreMoteurProfesseur], p[GenreMoteurProfesseur]);
}

TEST(Optimiseur, LesOptionsDeDebogageSontBornees) {
  struct Cas {
    const char* Nom;
    std::int64_t Valeur;
    std::uint32_t TOptionsDebug::*Champ;
    std::uint32_t Attendu;
  } const cas[] = {
      {"placementauto.passes_resoluteur", 5, &TOptionsDebug::PassesResoluteur, 5},
      {"placementauto.passes_resoluteur", 0, &TOptionsDebug::PassesResoluteur, 2},
      {"placementauto.passes_resoluteur", 101, &TOptionsDebug::PassesResoluteur, 2},
      {"placementauto.delai_max_reevaluation", 9, &TOptionsDebug::DelaiMaxReevaluation, 50},
      {"placementauto.delai_max_reevaluation", 10000, &TOptionsDebug::DelaiMaxReevaluation, 10000},
      {"placementauto.timeout_resoluteur", 86400001, &TOptionsDebug::TimeoutResoluteur, 300000},
      {"placementauto.timeout_placement", -1, &TOptionsDebug::TimeoutPlacement, 30000},
      {"DureeMaxOptimisation", 604800, &TOptionsDebug::DureeMaxOptimisation, 604800},
      {"DureeMaxOptimisation", 604801, &TOptionsDebug::DureeMaxOptimisation, 0},
      {"PeriodeEvaluationOptimisation", 0, &TOptionsDebug::PeriodeEvaluationOptimisation, 60},
      // A result file's count is read as 16 bits.
      {"multicalcul.limite_calculs", 65535, &TOptionsDebug::LimiteCalculs, 65535},
      {"multicalcul.limite_calculs", 65536, &TOptionsDebug::LimiteCalculs, 500},
      {"multicalcul.limite_calculs", 0, &TOptionsDebug::LimiteCalculs, 500},
      {"multicalcul.travailleurs", 0, &TOptionsDebug::TravailleursMultiCalcul, 0},
      {"multicalcul.travailleurs", 1025, &TOptionsDebug::TravailleursMultiCalcul, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Nom << " = " << c.Valeur);
    TOptionsDebug o;
    o.*c.Champ = 7;
    EXPECT_TRUE(FixerOptionDebugCalcul(o, c.Nom, c.Valeur));
    EXPECT_EQ(o.*c.Champ, c.Attendu);
  }
  TOptionsDebug o;
  EXPECT_TRUE(FixerOptionDebugCalcul(o, "optimisation.parametres_amelioration", 0));
  EXPECT_FALSE(o.UtiliserGenantsIndirects);
  EXPECT_FALSE(FixerOptionDebugCalcul(o, "placementauto.inconnue", 3));
}

namespace {

class OptimiseurEssai : public CalculEssai {
 protected:
  // A course placed at the place, with its own teacher.
  std::uint32_t CoursPlace(std::uint32_t place) {
    const std::uint32_t c = CoursCalcul(1, {{GenreProfesseur, AjouterRessource(GenreProfesseur)}});
    EXPECT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, place)));
    Etat(c, EC_Pose);
    return c;
  }
};

}  // namespace

// Every attempt fails; the first five passes run out of budget: the options go 3, 11, 15,
// then back to 3 one level deeper, and the run ends after the first pass whose budget held.
TEST_F(OptimiseurEssai, LEscaladeDesOptionsPuisDuNiveau) {
  for (const std::uint32_t p : {0u, 4u, 12u}) CoursPlace(p);
  std::uint32_t essais = 0;
  strategies->ScriptRecherche = [&](TRechercheScriptee& r, std::uint32_t) {
    if (++essais <= 15) r.Epuise = true;
    return false;
  };
  TPossede<TOptimiseurZOK> optimiseur(Creer<TOptimiseurZOK>(contexte, 0, nullptr));
  (void)optimiseur->PreparerOptimisation();
  EXPECT_TRUE(optimiseur->PresqueComplet);
  EXPECT_TRUE(optimiseur->Optimiser(MotAnnee, 1, 0, false));
  EXPECT_EQ(strategies->StrategiesRecherche, (std::vector<std::uint8_t>{1}));
  ASSERT_EQ(strategies->Essais.size(), 18u);
  const std::vector<std::pair<int, std::uint32_t>> attendu{{3, 2}, {11, 2}, {15, 2}, {3, 3}, {11, 3}, {15, 3}};
  for (std::size_t passe = 0; passe < attendu.size(); ++passe) {
    SCOPED_TRACE(passe + 1);
    for (std::size_t i = 0; i < 3; ++i) {
      const TEssaiRecherche& e = strategies->Essais[passe * 3 + i];
      EXPECT_EQ(e.Options, attendu[passe].first);
      EXPECT_EQ(e.Profondeur, attendu[passe].second);
    }
  }
  EXPECT_EQ(EtatCalcul(contexte, 0).NiveauxDeResolution().Niveau(1), 3u);
  EXPECT_EQ(EtatCalcul(contexte, 0).NiveauxDeResolution().Strategie(), 0) << "the run ends its strategy";
  EXPECT_EQ(Moteur().ContexteCalcul, CalculOptimisation);
}

// Without indirect hindering courses the search starts with no option; a solution that moves
// nothing is not an improvement.
TEST_F(OptimiseurEssai, SansGenantsIndirectsEtSansAmelioration) {
  CoursPlace(0);
  ContexteEvaluation(contexte, 0)->Etat().OptionsDebug.UtiliserGenantsIndirects = false;
  strategies->ScriptRecherche = [](TRechercheScriptee&, std::uint32_t) { return true; };
  TPossede<TOptimiseurZOK> optimiseur(Creer<TOptimiseurZOK>(contexte, 0, nullptr));
  (void)optimiseur->PreparerOptimisation();
  EXPECT_TRUE(optimiseur->Optimiser(MotAnnee, 1, 0, false));
  ASSERT_EQ(strategies->Essais.size(), 1u);
  EXPECT_EQ(strategies->Essais[0].Options, 0);
}

// The courses to study: placed, with a teacher, by decreasing total score, the higher number
// first among equal totals; a course without teacher does not appear.
TEST_F(OptimiseurEssai, LesCoursAEtudierParScoreDecroissant) {
  const std::uint32_t a = CoursPlace(0);
  const std::uint32_t b = CoursPlace(4);
  const std::uint32_t sansProf = CoursCalcul(1, {{GenreClasse, classe}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(sansProf, 8)));
  TPossede<TOptimiseurZOK> optimiseur(Creer<TOptimiseurZOK>(contexte, 0, nullptr));
  (void)optimiseur->PreparerOptimisation();
  EXPECT_EQ(optimiseur->ListerCoursAEtudier(MotAnnee, 1, {}, optimiseur->StatsCourantes()),
            (std::vector<std::uint32_t>{b, a}));
  EXPECT_EQ(optimiseur->ListerCoursAEtudier(MotAnnee, 1, {b}, optimiseur->StatsCourantes()),
            (std::vector<std::uint32_t>{a}));
  EXPECT_EQ(optimiseur->ListerCoursAEtudier(MotAnnee, 2, {}, optimiseur->StatsCourantes()),
            (std::vector<std::uint32_t>{sansProf}));
}

// A search that throws mid-run: the attempt is rolled back and the run's switches come back.
TEST_F(OptimiseurEssai, UneRechercheQuiLeveRemetTout) {
  const std::uint32_t c = CoursPlace(0);
  const TypeCours avant = Lire(c);
  std::size_t demarres = 0;
  strategies->ScriptRecherche = [&](TRechercheScriptee&, std::uint32_t cours) -> bool {
    demarres = ContexteEvaluation(contexte, 0)->GestionViolations()->CalculsDemarres();
    Deposer(cours);
    throw std::runtime_error("facade en panne");
  };
  const TypeDiagnostics causesAvant = Moteur().CausesTolerees;
  TPossede<TOptimiseurZOK> optimiseur(Creer<TOptimiseurZOK>(contexte, 0, nullptr));
  (void)optimiseur->PreparerOptimisation();
  EXPECT_THROW((void)optimiseur->Optimiser(MotAnnee, 1, 0, false), std::runtime_error);
  EXPECT_EQ(demarres, 1u) << "started for the run";
  EXPECT_EQ(ContexteEvaluation(contexte, 0)->GestionViolations()->CalculsDemarres(), 0u)
      << "the violation manager stopped";
  EXPECT_EQ(Lire(c).Etat, avant.Etat);
  EXPECT_EQ(Lire(c).Place, avant.Place);
  EXPECT_EQ(Moteur().CausesTolerees, causesAvant);
  EXPECT_EQ(BloquerCompactage(contexte, 0), 1) << "the compaction lock released";
  (void)DebloquerCompactage(contexte, 0);
  EXPECT_FALSE(Moteur().Collecte);
  EXPECT_EQ(EtatCalcul(contexte, 0).NiveauxDeResolution().Strategie(), 0);
}

// The displays' calls of an optimisation, in their order: the course list's selection
// emptied and the statistics displays' refresh mode read; at the end the course displays hold
// their refresh while the list is sorted with mode 6, then are released; the mode is put back
// (a display changed it during the run), the statistics refresh and the displays too. A search
// that throws still puts the mode back.
TEST_F(OptimiseurEssai, LesAffichagesSontAppelesDansLOrdre) {
  CoursPlace(0);
  strategies->ScriptRecherche = [](TRechercheScriptee&, std::uint32_t) { return false; };
  TJournalAffichagesEssai journal;
  journal.Brancher(Moteur(), EtatCalcul(contexte, 0));
  Moteur().TraiterMessagesEnAttente = [&] { journal.Mode = 9; };
  TPossede<TOptimiseurZOK> optimiseur(Creer<TOptimiseurZOK>(contexte, 0, nullptr));
  (void)optimiseur->PreparerOptimisation();
  EXPECT_TRUE(optimiseur->Optimiser(MotAnnee, 1, 0, false));
  EXPECT_EQ(journal.Appels, (std::vector<std::string>{"selection 7", "lire mode", "suspendre", "trier 6", "liberer",
                                                      "mode 3", "statistiques", "affichages"}));
  journal.Appels.clear();
  strategies->ScriptRecherche = [](TRechercheScriptee&, std::uint32_t) -> bool { throw std::runtime_error("panne"); };
  EXPECT_THROW((void)optimiseur->Optimiser(MotAnnee, 1, 0, false), std::runtime_error);
  EXPECT_EQ(journal.Appels, (std::vector<std::string>{"selection 7", "lire mode", "mode 3"}));
  Moteur().TraiterMessagesEnAttente = nullptr;
  TJournalAffichagesEssai::Debrancher(Moteur(), EtatCalcul(contexte, 0));
}

// On a real base: a teacher's gap closed. With strategy 1 the teachers' total decides; with
// strategy 4 the chosen teacher, left as he was, refuses the same solution.
TEST_F(OptimiseurEssai, LeProfesseurChoisiDoitSAmeliorer) {
  const std::uint32_t t1 = AjouterRessource(GenreProfesseur), t2 = AjouterRessource(GenreProfesseur);
  std::vector<std::uint32_t> cours;
  for (const auto& [t, p] : {std::pair{t1, 0u}, std::pair{t1, 3u}, std::pair{t2, 10u}, std::pair{t2, 13u}}) {
    const std::uint32_t c = CoursCalcul(1, {{GenreProfesseur, t}});
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, p)));
    cours.push_back(c);
  }
  TPossede<TOptimiseurZOK> optimiseur(Creer<TOptimiseurZOK>(contexte, 0, nullptr));
  optimiseur->Parametres = FixerPoidsCriteres(false, optimiseur->Parametres, {1, 2, 0});
  (void)optimiseur->PreparerOptimisation();
  // The second course of t2 comes next to its first one.
  Deposer(cours[3]);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(cours[3], 11)));
  const std::vector<std::uint32_t> touches{cours[0], cours[3]};
  optimiseur->Strategie = 1;
  EXPECT_TRUE(optimiseur->EstAmelioration(touches));
  optimiseur->Strategie = 4;
  optimiseur->RessourceSeule = t1;
  EXPECT_FALSE(optimiseur->EstAmelioration(touches));
  optimiseur->RessourceSeule = t2;
  EXPECT_TRUE(optimiseur->EstAmelioration(touches));
}
