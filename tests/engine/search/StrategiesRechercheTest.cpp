// The engine's strategies over the real best-place search, on the placement base of two days
// of ten steps: a run over all courses that has nothing failed searches nothing, a one-course
// run that displaces a course, the failure reasons a run leaves (9, or 0 when the budget ran
// out) and the lists of failed courses, the step-by-step search that leaves the base as it
// was, the moves of strategies 10, 6 and 14, every entry point putting its run's switches back
// when an exception passes, the automatic placement driver over these strategies, and the walk
// of the courses by number that the counts of the runs read.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/search/EtatCalcul.h"
#include "engine/search/OutilsStrategies.h"
#include "engine/search/PiloteCalcul.h"
#include "engine/search/RaisonsEchec.h"
#include "engine/search/RechercheMeilleurePlace.h"
#include "engine/search/StrategiesRecherche.h"
#include "model/timetable/weeks/OrdreVerrouCompactage.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// The progress of a placement run as the window would show it.
class TProgressionStrategiesEssai : public TObjetInterfacable, public IProgressionPlacement {
  BV_CLASSE(TProgressionStrategiesEssai)

 public:
  TProgressionStrategiesEssai() : TObjetInterfacable(nullptr, false) {}
  bool EstInterrompu() override { return false; }
  void SignalerTentative(std::uint32_t numero, std::uint32_t maximum) override {
    Tentatives.emplace_back(numero, maximum);
  }
  void SignalerCompteurs(std::uint32_t, std::uint32_t echecs, std::uint32_t, std::uint32_t, std::uint32_t) override {
    Compteurs.push_back(echecs);
  }
  void SignalerCoursTraite() override { ++Traites; }

  std::vector<std::pair<std::uint32_t, std::uint32_t>> Tentatives;
  std::vector<std::uint32_t> Compteurs;
  int Traites = 0;
};

// A minimiser that gives one course once.
class TMinimiseurStrategiesEssai : public IMinimiseurPermanences {
 public:
  explicit TMinimiseurStrategiesEssai(std::uint32_t cours) : Cours(cours) {}
  std::uint32_t NombreCoursATraiter() override { return 1; }
  TMotSemaines Semaines() override { return MotAnnee; }
  std::uint32_t CoursSuivant(bool) override { return std::exchange(Cours, 0); }
  void EnregistrerAmelioration(std::uint32_t cours) override { Ameliores.push_back(cours); }
  void Progresser(std::uint32_t, std::uint32_t) override {}
  IInterruptible* Interruption() override { return nullptr; }
  IAmeliorationOptim* Acceptation() override { return nullptr; }
  std::uint32_t Cours;
  std::vector<std::uint32_t> Ameliores;
};

// The failed-course solver's linked courses, as a list.
class TCoursLiesStrategiesEssai : public ICoursLiesSolveur {
 public:
  void CoursLies(std::vector<std::uint32_t>& cours) override { cours = Lies; }
  std::vector<std::uint32_t> Lies;
};

// The base with the engine's own strategies installed in place of the scripted ones.
class StrategiesMoteurEssai : public CalculEssai {
 protected:
  void SetUp() override {
    CalculEssai::SetUp();
    moteur = std::make_shared<TStrategiesPlacement>(contexte, 0);
    InstallerStrategiesPlacement(contexte, 0, moteur);
  }
  bool Placer1(std::uint8_t strategie, std::uint32_t cours, std::vector<std::uint32_t>& deplaces,
               std::uint32_t passesMax = 1, IProgressionPlacement* progression = nullptr) {
    return moteur->PlacerCoursSelonStrategie(strategie, 0, progression, passesMax, cours, deplaces, {}, MotAnnee);
  }
  void Echouer(std::uint32_t c, std::uint8_t raison = 0) { (void)EchecUnCours(Facade(), c, raison); }
  // The teacher's day 0 held by an imposed course, the class's day 1 by a course that may move
  // to day 0; the course of both needs that one displaced.
  void DeuxJoursOccupes() {
    a = CoursCalcul(10, {{GenreProfesseur, prof}});
    b = CoursCalcul(10, {{GenreClasse, classe}});
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(a, 0)));
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(b, 10)));
    Etat(a, EC_Impose);
    Etat(b, EC_Pose);
    c = CoursCalcul(5, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  }

  std::shared_ptr<TStrategiesPlacement> moteur;
  std::uint32_t a = 0, b = 0, c = 0;
};

}  // namespace
BV_DEFINIR_CLASSE(TProgressionStrategiesEssai, TObjetInterfacable, IProgressionPlacement, IInterruptible)

TEST_F(StrategiesMoteurEssai, LeMoteurInstalleSesStrategiesALOuverture) {
  InstallerStrategiesPlacement(contexte, 0, nullptr);
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  EXPECT_NE(dynamic_cast<TStrategiesPlacement*>(&StrategiesPlacement(contexte, 0)), nullptr);
}

// With nothing failed at the end of the last run, a run over all courses makes no pass; a run
// that starts from one failed course places it and records that nothing is left failed.
TEST_F(StrategiesMoteurEssai, UnCalculSurTousLesCoursSansEchecNeChercheRien) {
  const std::uint32_t x = CoursCalcul(2, {{GenreProfesseur, prof}});
  TPossede<TProgressionStrategiesEssai> progression(Creer<TProgressionStrategiesEssai>());
  EtatCalcul(contexte, 0).EchecsDuDernierCalcul = 0;
  std::vector<std::uint32_t> deplaces;
  EXPECT_TRUE(moteur->PlacerCoursSelonStrategie(8, 0, progression.get(), 0, 0, deplaces, {}, MotAnnee));
  EXPECT_EQ(Lire(x).Etat, EC_NonPlace);
  EXPECT_TRUE(deplaces.empty());
  EXPECT_TRUE(progression->Tentatives.empty()) << "no pass";

  Echouer(x);
  EtatCalcul(contexte, 0).EchecsDuDernierCalcul = 1;
  progression->Compteurs.clear();
  EXPECT_TRUE(moteur->PlacerCoursSelonStrategie(8, 0, progression.get(), 0, 0, deplaces, {}, MotAnnee));
  EXPECT_EQ(Lire(x).Etat, EC_Pose);
  EXPECT_EQ(deplaces, std::vector<std::uint32_t>{x});
  EXPECT_EQ(progression->Tentatives, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, 0}}));
  EXPECT_EQ(EtatCalcul(contexte, 0).EchecsDuDernierCalcul, 0u);
  EXPECT_EQ(progression->Compteurs.front(), 1u) << "one failed course at the start";
  EXPECT_EQ(progression->Compteurs.back(), 0u) << "none at the end";
  EXPECT_EQ(Moteur().ContexteCalcul, CalculPlacementStrategie);
}

// The walk by number visits the records of the walk by index 0, ascending, after each kind of
// change of the course table: a placement, a failure, a course deleted below the highest
// number, its number given to a new course, the highest course deleted, and an attempt rolled
// back.
TEST_F(StrategiesMoteurEssai, LeParcoursParNumeroVoitLesCoursDeLIndex) {
  const auto parcoursIdentiques = [&](const char* etape) {
    SCOPED_TRACE(etape);
    std::vector<std::pair<std::uint32_t, const TypeCours*>> parIndex, parNumero;
    ParcourirCoursEnPlace(base, [&](std::uint32_t n, const TypeCours& k) { parIndex.emplace_back(n, &k); });
    ParcourirCoursParNumero(base, [&](std::uint32_t n, const TypeCours& k) { parNumero.emplace_back(n, &k); });
    EXPECT_TRUE(std::is_sorted(parNumero.begin(), parNumero.end()));
    std::sort(parIndex.begin(), parIndex.end());
    EXPECT_EQ(parNumero, parIndex);
  };
  std::vector<std::uint32_t> cours;
  for (std::uint32_t i = 0; i < 5; ++i) cours.push_back(CoursCalcul(2, {}));
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(cours[0], 0)));
  Echouer(cours[1]);
  parcoursIdentiques("placed and failed");
  ASSERT_TRUE(TypeQo::Supprimer(TableCours()->Curseur(), cours[2]));
  parcoursIdentiques("deleted below the highest");
  EXPECT_EQ(CoursCalcul(2, {}), cours[2]) << "the free number given again";
  parcoursIdentiques("number given again");
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  ASSERT_NE(zok, nullptr);
  {
    TTransactionGardee transaction(zok->DebuterTransaction(false));
    ASSERT_TRUE(TypeQo::Supprimer(TableCours()->Curseur(), cours[3]));
    parcoursIdentiques("deleted in an attempt");
    ASSERT_TRUE(TypeQo::Supprimer(TableCours()->Curseur(), cours[4]));
    parcoursIdentiques("the highest deleted");
    transaction.Annuler();
  }
  parcoursIdentiques("attempt rolled back");
}

// The count of failed courses a one-course run leaves for the next run counts every failed
// course of the table, the highest number beyond a deleted course included.
TEST_F(StrategiesMoteurEssai, LesEchecsDUnCalculComptentChaqueCours) {
  const std::uint32_t x = CoursCalcul(2, {{GenreProfesseur, prof}});
  std::vector<std::uint32_t> echoues;
  for (std::uint32_t i = 0; i < 4; ++i) echoues.push_back(CoursCalcul(2, {}));
  for (const std::uint32_t e : echoues) Echouer(e);
  ASSERT_TRUE(TypeQo::Supprimer(TableCours()->Curseur(), echoues[1]));
  std::vector<std::uint32_t> deplaces;
  EXPECT_TRUE(Placer1(8, x, deplaces));
  std::vector<std::uint32_t> liste;
  moteur->ListerCoursEnEchec(liste);
  EXPECT_EQ(liste, (std::vector<std::uint32_t>{echoues[0], echoues[2], echoues[3]}));
  EXPECT_EQ(EtatCalcul(contexte, 0).EchecsDuDernierCalcul, 3u);
}

// One course placed by displacing the course in its way; the run's displaced courses hold both.
TEST_F(StrategiesMoteurEssai, UnCoursPlaceEnDeplacantUnAutre) {
  DeuxJoursOccupes();
  std::vector<std::uint32_t> deplaces;
  ASSERT_TRUE(Placer1(8, c, deplaces));
  EXPECT_EQ(Lire(c).Place, 15u);
  EXPECT_EQ(Lire(c).Etat, EC_Pose);
  EXPECT_EQ(Lire(b).Place, 0u);
  EXPECT_EQ(Lire(b).Etat, EC_Pose);
  EXPECT_EQ(Lire(a).Place, 0u);
  EXPECT_EQ(deplaces, (std::vector<std::uint32_t>{b, c}));
  EXPECT_EQ(BloquerCompactage(contexte, 0), 1) << "the compaction lock released";
  (void)DebloquerCompactage(contexte, 0);
}

// A course the search cannot place is failed with reason 9 when the search ran out of places;
// with its budget exhausted it keeps reason 0, tried again at one level higher each pass.
TEST_F(StrategiesMoteurEssai, RaisonsDEchecSelonLeBudget) {
  DeuxJoursOccupes();
  Etat(b, EC_Impose);
  std::vector<std::uint32_t> deplaces;
  EXPECT_FALSE(Placer1(8, c, deplaces));
  EXPECT_EQ(Lire(c).Etat, EC_EnEchec);
  EXPECT_EQ(Lire(c).RaisonEchec, RaisonAucuneSolution);
  EXPECT_TRUE(deplaces.empty());
  // With no limit of passes the run ends once the course holds its reason.
  EXPECT_FALSE(Placer1(8, c, deplaces, 0));
  EXPECT_EQ(Lire(c).RaisonEchec, RaisonAucuneSolution);

  // Strategy 10 displaces nothing: with no free place its budget runs out.
  TPossede<TProgressionStrategiesEssai> progression(Creer<TProgressionStrategiesEssai>());
  const std::uint32_t niveauAvant = EtatCalcul(contexte, 0).NiveauxDeResolution().Niveau(10);
  EXPECT_FALSE(Placer1(10, c, deplaces, 2, progression.get()));
  EXPECT_EQ(Lire(c).Etat, EC_EnEchec);
  EXPECT_EQ(Lire(c).RaisonEchec, RaisonIndeterminee);
  EXPECT_EQ(progression->Tentatives,
            (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, 2}, {2, 2}, {0, 0}}));
  EXPECT_EQ(EtatCalcul(contexte, 0).NiveauxDeResolution().Niveau(10), niveauAvant + 2);
  EXPECT_EQ(EtatCalcul(contexte, 0).NiveauxDeResolution().Strategie(), 0);

  // Reason 9 is cleared so that the course is tried again.
  Echouer(c, RaisonAucuneSolution);
  moteur->ReinitialiserRaisonsEchec(0);
  EXPECT_EQ(Lire(c).RaisonEchec, RaisonIndeterminee);
  std::vector<std::uint32_t> echecs;
  moteur->ListerCoursEnEchec(echecs);
  EXPECT_EQ(echecs, std::vector<std::uint32_t>{c});
  // Among the solver's linked courses, the failed ones only; none linked without the solver.
  moteur->ListerCoursEnEchecLies(echecs);
  EXPECT_TRUE(echecs.empty());
  TCoursLiesStrategiesEssai lies;
  lies.Lies = {a, c, b};
  moteur->CoursLies = &lies;
  moteur->ListerCoursEnEchecLies(echecs);
  EXPECT_EQ(echecs, std::vector<std::uint32_t>{c});
  moteur->CoursLies = nullptr;
}

// Step by step lists the solutions of the course and leaves the base byte for byte as it was,
// and the tolerated causes as before.
TEST_F(StrategiesMoteurEssai, PasAPasLaisseLaBaseIdentique) {
  DeuxJoursOccupes();
  Moteur().CausesTolerees = TypeDiagnostics::De({DiagRecreation});
  const std::string avant = Empreinte();
  TypeSolutionsPasAPas solutions;
  ASSERT_TRUE(moteur->ChercherSolutionsPasAPas(c, MotAnnee, 1, solutions, {}, {}));
  EXPECT_EQ(Empreinte(), avant);
  EXPECT_EQ(Moteur().CausesTolerees, TypeDiagnostics::De({DiagRecreation}));
  EXPECT_EQ(Moteur().ContexteCalcul, CalculPasAPas);
  ASSERT_FALSE(solutions.empty());
  bool avecB = false;
  for (const TypeSolutionPasAPas& s : solutions) {
    EXPECT_LE(s.CoursDeplaces.size(), 2u) << "the course itself and one displaced";
    if (s.Place == 15 && s.CoursDeplaces == std::vector<std::uint32_t>{b, c}) avecB = true;
  }
  EXPECT_TRUE(avecB) << "the place that displaces b";
  // With b frozen the course has no place left: no solution, and still nothing changed.
  EXPECT_FALSE(moteur->ChercherSolutionsPasAPas(c, MotAnnee, 1, solutions, {}, {b}));
  EXPECT_TRUE(solutions.empty());
  EXPECT_EQ(Empreinte(), avant);
}

// Strategy 10 moves a course to a better free place; strategy 6 places the current course at
// the user's place, displacing what stands there; strategy 14 searches the minimiser's course.
TEST_F(StrategiesMoteurEssai, PlaceLibreEtPlacerEtAmenager) {
  const std::uint32_t x = CoursCalcul(2, {{GenreProfesseur, prof}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(x, 3)));
  EXPECT_TRUE(moteur->DeplacerVersPlaceLibre(x, MotAnnee));
  EXPECT_EQ(Lire(x).Place, 18u);

  const std::uint32_t y = CoursCalcul(2, {{GenreClasse, classe}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(y, 3)));
  const std::uint32_t z = CoursCalcul(2, {{GenreProfesseur, prof2}, {GenreClasse, classe}});
  ASSERT_TRUE(TableCours()->AllerA(z));
  EXPECT_TRUE(moteur->PlacerEtAmenagerCours(3, PS_SemaineAB, MotAnnee, nullptr));
  EXPECT_EQ(Lire(z).Place, 3u);
  EXPECT_NE(Lire(y).Place, 3u);
  EXPECT_EQ(Lire(y).Etat, EC_Pose);

  // The study-hall minimiser's course is taken off and searched again through the search the
  // strategies make; every solution is kept without an acceptance test.
  TMinimiseurStrategiesEssai minimiseur(x);
  EXPECT_TRUE(moteur->MinimiserPermanences(minimiseur, false));
  EXPECT_EQ(minimiseur.Ameliores, std::vector<std::uint32_t>{x});
  EXPECT_EQ(Lire(x).Etat, EC_Pose);
  EXPECT_EQ(Moteur().ContexteCalcul, CalculOptimisation);
}

// Whatever entry point runs, an exception thrown in the middle of its search leaves the base,
// the tolerated causes, the constraint set's switch, the compaction lock, the stamp collection,
// the violation manager, the statistics displays' refresh mode and the current strategy as
// they were.
TEST_F(StrategiesMoteurEssai, UneExceptionRemetToutCommeAvant) {
  DeuxJoursOccupes();
  const std::uint32_t x = CoursCalcul(2, {{GenreProfesseur, prof2}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(x, 12)));
  Etat(x, EC_Pose);
  TContexteEvaluation* evaluation = ContexteEvaluation(contexte, 0);
  ASSERT_NE(evaluation, nullptr);
  Moteur().CausesTolerees = TypeDiagnostics::De({DiagRecreation});
  const bool modeAvant = evaluation->JeuAnnuel().ModeCalcul();
  const std::string avant = Empreinte();
  TMinimiseurStrategiesEssai minimiseur(x);
  std::vector<std::uint32_t> deplaces;
  TypeSolutionsPasAPas solutions;
  struct Cas {
    const char* Nom;
    std::function<void()> Lancer;
  } const cas[] = {
      {"one course", [&] { (void)Placer1(8, c, deplaces); }},
      {"all courses",
       [&] {
         Echouer(c);
         EtatCalcul(contexte, 0).EchecsDuDernierCalcul = 1;
         (void)moteur->PlacerCoursSelonStrategie(3, 0, nullptr, 0, 0, deplaces, {}, MotAnnee);
       }},
      {"step by step", [&] { (void)moteur->ChercherSolutionsPasAPas(c, MotAnnee, 1, solutions, {}, {}); }},
      {"free place", [&] { (void)moteur->DeplacerVersPlaceLibre(x, MotAnnee); }},
      {"place and arrange",
       [&] {
         ASSERT_TRUE(TableCours()->AllerA(c));
         (void)moteur->PlacerEtAmenagerCours(15, PS_SemaineAB, MotAnnee, nullptr);
       }},
      {"study halls", [&] {
         minimiseur.Cours = x;
         (void)moteur->MinimiserPermanences(minimiseur, false);
       }}};
  std::uint8_t mode = 3;
  Moteur().LireModeRafraichissementStatistiques = [&] { return mode; };
  Moteur().DefinirModeRafraichissementStatistiques = [&](std::uint8_t m) { mode = m; };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    int appels = 0;
    std::size_t demarres = 0;
    Moteur().TraiterMessagesEnAttente = [&] {
      mode = 9;
      demarres = evaluation->GestionViolations()->CalculsDemarres();
      if (++appels == 1) throw std::runtime_error("façade en panne");
    };
    auto* zok = dynamic_cast<TNetBaseZoK*>(base);
    ASSERT_NE(zok, nullptr);
    {
      // What the run committed before the exception is the run's; the base goes back for the next case.
      TTransactionGardee transaction(zok->DebuterTransaction(false));
      EXPECT_THROW(k.Lancer(), std::runtime_error);
      transaction.Annuler();
    }
    Moteur().TraiterMessagesEnAttente = nullptr;
    EXPECT_EQ(appels, 1) << "the fake threw";
    EXPECT_EQ(Empreinte(), avant);
    EXPECT_EQ(Moteur().CausesTolerees, TypeDiagnostics::De({DiagRecreation}));
    EXPECT_EQ(evaluation->JeuAnnuel().ModeCalcul(), modeAvant);
    EXPECT_EQ(BloquerCompactage(contexte, 0), 1) << "the compaction lock released";
    (void)DebloquerCompactage(contexte, 0);
    EXPECT_FALSE(Moteur().Collecte);
    EXPECT_EQ(EtatCalcul(contexte, 0).NiveauxDeResolution().Strategie(), 0);
    EXPECT_EQ(evaluation->GestionViolations()->CalculsDemarres(), 0u) << "the violation manager stopped";
    const std::string nom = k.Nom;
    // The runs that keep the mode and start the violation manager for their length.
    const bool run = nom == "one course" || nom == "all courses" || nom == "study halls";
    EXPECT_EQ(demarres, run ? 1u : 0u) << "the violation manager while the run threw";
    if (run) {
      EXPECT_EQ(mode, 3);
    }
    mode = 3;
  }
  Moteur().LireModeRafraichissementStatistiques = nullptr;
  Moteur().DefinirModeRafraichissementStatistiques = nullptr;
}

// The displays' calls of a run, in their order: the course list's selection emptied, the
// statistics displays' refresh mode read and put back (a display changed it during the run),
// the statistics refreshed after the run; the study-hall minimiser refreshes the displays last.
TEST_F(StrategiesMoteurEssai, LesAffichagesSontAppelesDansLOrdre) {
  DeuxJoursOccupes();
  const std::uint32_t x = CoursCalcul(2, {{GenreProfesseur, prof2}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(x, 12)));
  Etat(x, EC_Pose);
  TJournalAffichagesEssai journal;
  journal.Brancher(Moteur(), EtatCalcul(contexte, 0));
  int messages = 0;
  Moteur().TraiterMessagesEnAttente = [&] {
    ++messages;
    journal.Mode = 9;
  };
  std::vector<std::uint32_t> deplaces;
  EXPECT_TRUE(Placer1(8, c, deplaces));
  EXPECT_GT(messages, 0);
  EXPECT_EQ(journal.Appels, (std::vector<std::string>{"selection 7", "lire mode", "mode 3", "statistiques"}));
  journal.Appels.clear();
  messages = 0;
  TMinimiseurStrategiesEssai minimiseur(x);
  EXPECT_TRUE(moteur->MinimiserPermanences(minimiseur, false));
  EXPECT_GT(messages, 0);
  EXPECT_EQ(journal.Appels,
            (std::vector<std::string>{"selection 7", "lire mode", "mode 3", "statistiques", "affichages"}));
  Moteur().TraiterMessagesEnAttente = nullptr;
  TJournalAffichagesEssai::Debrancher(Moteur(), EtatCalcul(contexte, 0));
}

// The driver over the engine's strategies places every course of a small school, and a
// second run from the same base ends byte for byte the same.
TEST_F(StrategiesMoteurEssai, LePilotePlaceToutUnPetitEtablissement) {
  std::vector<std::uint32_t> cours;
  for (std::uint32_t i = 0; i < 8; ++i)
    cours.push_back(CoursCalcul(1 + i % 3, {{GenreProfesseur, i % 2 == 0 ? prof : prof2},
                                            {GenreClasse, i % 3 == 0 ? classe : classe2}}));
  contexte.DefinirHorloge([] { return 46000.5; });
  const std::string avant = Empreinte();
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  ASSERT_NE(zok, nullptr);
  std::string premier;
  {
    TTransactionGardee transaction(zok->DebuterTransaction(false));
    TPiloteCalcul(contexte, 0).PlacerCoursAutomatiquement(nullptr, 0);
    for (std::uint32_t k : cours) EXPECT_EQ(Lire(k).Etat, EC_Pose) << "course " << k;
    premier = Empreinte();
    transaction.Annuler();
  }
  ASSERT_EQ(Empreinte(), avant);
  TPiloteCalcul(contexte, 0).PlacerCoursAutomatiquement(nullptr, 0);
  EXPECT_EQ(Empreinte(), premier);
}
