// The collision analysis of the placement primitives over the seeded school of the engine's
// tests written into a base (30 classes, 60 teachers, 40 rooms with two room groups) at 300,
// 1,000 and 2,000 placed courses: each course analysed one step after its own place on every
// week, with the engine's blocking mask, as the place test of a placement runs it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "CalendriersBanc.h"
#include "ExecuterBancs.h"
#include "app/persistence/ModulesDuProgramme.h"
#include "engine/OutilsEcole.h"
#include "engine/OutilsEcoleBase.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/softenings/Assouplissements.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/constraints/softenings/Violations.h"
#include "engine/placement/AnalyseurSuperposition.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/ContexteApplication.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace {
using namespace brevanor;

struct TPlacementBanc {
  essai::TEcoleGeneree Ecole;
  std::unique_ptr<TContexteApplication> Contexte = std::make_unique<TContexteApplication>();
  TPossede<TNetBaseZoK> Base;
  essai::TCorrespondancesEcole Correspondances;
  std::unique_ptr<TSourceCoursBase> Source;

  explicit TPlacementBanc(std::uint32_t nombreCours) {
    essai::GenererEcole(Ecole, 28, nombreCours);
    if (!essai::EnregistrerSallesEcoleBase()) std::abort();
    Base = CreerPossede<TNetBaseZoK>(Contexte.get(), 0,
                                     "/tmp/brevanor-banc-placement-" + std::to_string(nombreCours) + ".ZOK");
    Base->DeclarerTablesDe(RegistreGenresTables());
    if (!essai::EcrireEcoleDansBase(Ecole.Ecole, Base.get(), Correspondances)) std::abort();
    Source = std::make_unique<TSourceCoursBase>(Base.get());
  }
  ~TPlacementBanc() {
    Source.reset();
    Base.reset();
  }
};

void BM_AnalyseDUnePlace(benchmark::State& state) {
  TPlacementBanc b(static_cast<std::uint32_t>(state.range(0)));
  TAnalyseurSuperposition analyseur(*b.Source, b.Base.get(), b.Ecole.Parametres, 1);
  const std::vector<std::uint32_t>& cours = b.Correspondances.Cours;
  const std::uint32_t places = b.Ecole.Parametres.Dimensions.NombrePlaces;
  std::size_t i = 0;
  std::uint64_t collisions = 0;
  for (auto _ : state) {
    const std::uint32_t c = cours[i++ % cours.size()];
    TCoursMoteur lu;
    b.Source->LireCours(c, lu);
    const TypeOccupation occupation{(lu.Place + 1) % places, lu.Duree, PS_SemaineAB,
                                    TypeDomaineHebdomadaire::AnneeEntiere()};
    collisions += analyseur.Analyser(c, occupation, MasqueBloquantVerrous) != 0;
    benchmark::DoNotOptimize(analyseur.Collision().data());
  }
  state.counters["avec collision"] = benchmark::Counter(static_cast<double>(collisions), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations());
}

// The engine installed on the base, with the violation manager active and every softening
// in force when asked; false (the run skipped) when it cannot be installed.
bool installerMoteurBanc(benchmark::State& state, TPlacementBanc& b, bool assouplissements) {
  if (assouplissements) DemanderReconstructionViolations(*b.Contexte, 0);
  std::string erreur;
  TContexteEvaluation* moteur = InstallerMoteurBase(*b.Contexte, 0, &erreur);
  if (moteur == nullptr) {
    state.SkipWithError(("engine not installed: " + erreur).c_str());
    return false;
  }
  if (assouplissements) {
    if (moteur->Assouplissements() == nullptr || moteur->GestionViolations() == nullptr ||
        !moteur->GestionViolations()->EstActif()) {
      state.SkipWithError("softenings not in force");
      LibererMoteurBase(*b.Contexte, 0);
      return false;
    }
    moteur->Assouplissements()->AvecAssouplissement = true;
  }
  return true;
}

// The course evaluation of every course in turn, on every week.
void BM_EvaluerPlacesCours(benchmark::State& state) {
  TPlacementBanc b(static_cast<std::uint32_t>(state.range(0)));
  if (!installerMoteurBanc(state, b, state.range(1) != 0)) return;
  TEvaluationCours& evaluation = EvaluationCours(*b.Contexte, 0);
  const std::vector<std::uint32_t>& cours = b.Correspondances.Cours;
  std::size_t i = 0;
  for (auto _ : state) {
    TypeEvaluationCours r;
    evaluation.EvaluerPlacesCours(cours[i++ % cours.size()], 0, 0, {}, MotAnnee, false, r);
    benchmark::DoNotOptimize(r.Place);
  }
  LibererMoteurBase(*b.Contexte, 0);
  state.SetItemsProcessed(state.iterations());
}

// The search's elementary attempt: inside the run's transaction, a nested transaction, the
// course placed one step after its own place in engine mode through the primitives, and
// the nested transaction rolled back.
void BM_EssaiElementaire(benchmark::State& state) {
  TPlacementBanc b(static_cast<std::uint32_t>(state.range(0)));
  if (!installerMoteurBanc(state, b, state.range(1) != 0)) return;
  banc::TCalendriersBanc calendriers;
  ServicesEmploiDuTemps(*b.Contexte, 0).Calendriers = &calendriers;
  TPrimitivesPlacement primitives(*b.Contexte, 0);
  const std::vector<std::uint32_t>& cours = b.Correspondances.Cours;
  const std::uint32_t places = b.Ecole.Parametres.Dimensions.NombrePlaces;
  const std::uint32_t nonPlace = TCours::NonPlace(b.Base.get());
  TTransactionGardee calcul(b.Base->DebuterTransaction(false));
  std::size_t i = 0;
  std::uint64_t refuses = 0, deplaces = 0, genants = 0;
  for (auto _ : state) {
    const std::uint32_t c = cours[i++ % cours.size()];
    TCoursMoteur lu;
    b.Source->LireCours(c, lu);
    TTransactionGardee essai(b.Base->DebuterTransaction(false));
    TypeRefusPlacement refus;
    const std::uint32_t cible = (lu.Place + 1) % places;
    primitives.PlacerCoursSurDomaine(c, EC_Pose, false, cible, PS_SemaineAB, MotAnnee, 0, OPP_Moteur, nonPlace, refus);
    refuses += TEmploiDuTemps::EstRefuse(refus);
    if (!TEmploiDuTemps::EstRefuse(refus)) genants += refus.CoursGenants.size();
    deplaces += TCours::GetPlace(b.Base.get(), c) == cible;
    essai.Annuler();
  }
  calcul.Annuler();
  ServicesEmploiDuTemps(*b.Contexte, 0).Calendriers = nullptr;
  LibererMoteurBase(*b.Contexte, 0);
  state.counters["refus"] = benchmark::Counter(static_cast<double>(refuses), benchmark::Counter::kAvgIterations);
  state.counters["places"] = benchmark::Counter(static_cast<double>(deplaces), benchmark::Counter::kAvgIterations);
  // The courses in the way taken off: what an accepted attempt changes besides the course.
  state.counters["otes"] = benchmark::Counter(static_cast<double>(genants), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations());
}

void argumentsBanc(benchmark::internal::Benchmark* banc) {
  for (std::int64_t assouplissements : {0, 1})
    for (std::int64_t n : {300, 1000, 2000}) banc->Args({n, assouplissements});
}

BENCHMARK(BM_EssaiElementaire)->Apply(argumentsBanc)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvaluerPlacesCours)->Apply(argumentsBanc)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnalyseDUnePlace)->Arg(300)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) { return brevanor::banc::ExecuterBancs(argc, argv); }
