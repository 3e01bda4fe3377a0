// The whole-week evaluation of a course by the course constraint set (mode 1), with and
// without diagnostics, beside the single-place evaluation called on every place, over the
// seeded mid-size school the engine's tests share (800 placed courses, 30 classes, 60
// teachers, 40 rooms with two room groups, two sites, half-board); the same evaluation with
// the school written into a base and read through the base's source; and the occupancy of
// one resource: the annual picture of a class with its parts and the occupancy rate of a
// teacher.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/persistence/ModulesDuProgramme.h"
#include "engine/OutilsEcole.h"
#include "engine/OutilsEcoleBase.h"
#include "engine/OutilsRegles.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/EvaluationRessource.h"
#include "engine/constraints/OccupationRessources.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/ValeursPlacesAssouplies.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "engine/constraints/softenings/Assouplissements.h"
#include "engine/constraints/softenings/GestionViolations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"

namespace {
using namespace brevanor;

// A set with the rule of occupation of the tests over a source.
struct TJeuBanc {
  // Given to the set and to the values, and pointing at the two diagnostics owned below. Members
  // are destroyed in reverse order, so being declared first makes it outlive them all.
  TEtatEvaluation Etat;
  std::unique_ptr<TDiagnostics> Courants, Secondaires;
  std::unique_ptr<TJeuDeContraintesCours> Jeu;
  std::unique_ptr<TValeursPlaces> Valeurs;

  TJeuBanc(ISourceCours& source, const TParametresGrilleMoteur& parametres) {
    const std::uint32_t n = parametres.Dimensions.NombrePlaces;
    Courants = std::make_unique<TDiagnostics>(n, MotAnnee, &source);
    Secondaires = std::make_unique<TDiagnostics>(n, MotAnnee, &source);
    // The state gets its diagnostics before the set and the values are built with it. These are
    // raw pointers; ownership stays with the two members.
    Etat.DiagnosticsCourants = Courants.get();
    Etat.DiagnosticsSecondaires = Secondaires.get();
    Jeu = std::make_unique<TJeuDeContraintesCours>(parametres, source, Etat, false, TypeDiagnostics{});
    std::vector<std::unique_ptr<TContrainte>> v3, v4;
    // Groups 3 and 4 each need an instance of their own, because AjouterGroupe takes the rules
    // over by move.
    v3.push_back(std::make_unique<essai::TOccupationEssai>());
    v4.push_back(std::make_unique<essai::TOccupationEssai>());
    Jeu->AjouterGroupe(3, std::move(v3));
    Jeu->AjouterGroupe(4, std::move(v4));
    // Built on the same state and dimensions as the set that will fill it.
    Valeurs = std::make_unique<TValeursPlaces>(Etat, parametres.Dimensions);
  }
};

// Two sets over one generated school with the same parameters: Memoire reads it directly, DansBase
// through Source. A gap between their timings therefore comes from the way the school is read.
struct TEvaluationBanc {
  essai::TEcoleGeneree Ecole;
  TParametresGrilleMoteur Parametres;
  std::unique_ptr<TJeuBanc> Memoire;
  // The school in a base.
  std::unique_ptr<TContexteApplication> Contexte = std::make_unique<TContexteApplication>();
  TPossede<TNetBaseZoK> Base;
  // Filled while the school is written into the base. Its course numbers are the ones to use with
  // DansBase; those of Ecole.Cours go with Memoire.
  essai::TCorrespondancesEcole Correspondances;
  std::unique_ptr<TSourceCoursBase> Source;
  std::unique_ptr<TJeuBanc> DansBase;

  TEvaluationBanc() {
    essai::GenererEcole(Ecole);
    Parametres = Ecole.Parametres;
    Memoire = std::make_unique<TJeuBanc>(Ecole.Ecole, Parametres);
    // A failed preparation ends the process, so no figures are printed for an incomplete school.
    if (!essai::EnregistrerSallesEcoleBase()) std::abort();
    Base = CreerPossede<TNetBaseZoK>(Contexte.get(), 0, "/tmp/brevanor-banc-contraintes.ZOK");
    // The tables have to be declared before the school's records are written into them.
    Base->DeclarerTablesDe(RegistreGenresTables());
    if (!essai::EcrireEcoleDansBase(Ecole.Ecole, Base.get(), Correspondances)) std::abort();
    Source = std::make_unique<TSourceCoursBase>(Base.get());
    DansBase = std::make_unique<TJeuBanc>(*Source, Parametres);
  }
  // Undoes the construction backwards: the set reads through Source, Source reads Base, and Base
  // was created on Contexte, which goes last with the remaining members.
  ~TEvaluationBanc() {
    DansBase.reset();
    Source.reset();
    Base.reset();
  }
};

// Points at a local of main, which sets it before the benchmarks run and clears it afterwards.
// banc() does not test it, so it may be called only from a running benchmark.
TEvaluationBanc* bancEnCours = nullptr;
TEvaluationBanc& banc() { return *bancEnCours; }

// Evaluates one course per iteration and goes round the list, so that the time is an average over
// varied courses: with 800 courses, iteration 800 takes the first one again. The list must not be
// empty, since its size is the divisor.
void semaineEntiere(benchmark::State& state, TJeuBanc& j, const std::vector<std::uint32_t>& lesCours,
                    bool diagnostics) {
  std::size_t i = 0;
  for (auto _ : state) {
    const std::uint32_t cours = lesCours[i++ % lesCours.size()];
    j.Jeu->RemplirValeursPlaces(cours, MotAnnee, 1, diagnostics, {}, *j.Valeurs);
    // Reading one place's result is enough to give the evaluation a use, so that it is not
    // optimised away.
    benchmark::DoNotOptimize(j.Valeurs->SemainesInterdites(0));
  }
  // One item is one course evaluated over the week, so the rate reads as courses per second.
  state.SetItemsProcessed(state.iterations());
}

void BM_SemaineEntiere(benchmark::State& state) { semaineEntiere(state, *banc().Memoire, banc().Ecole.Cours, false); }
void BM_SemaineEntiereAvecDiagnostics(benchmark::State& state) {
  semaineEntiere(state, *banc().Memoire, banc().Ecole.Cours, true);
}
// Takes its courses from Correspondances, because the base has its own numbers for them.
void BM_SemaineEntiereDansLaBase(benchmark::State& state) {
  semaineEntiere(state, *banc().DansBase, banc().Correspondances.Cours, false);
}

// An iteration still covers one course over all its places, by n calls instead of one. Its rate
// thus compares directly with BM_SemaineEntiere, which also runs without diagnostics.
void BM_ChaquePlace(benchmark::State& state) {
  TEvaluationBanc& b = banc();
  TJeuBanc& j = *b.Memoire;
  const std::uint32_t n = b.Parametres.Dimensions.NombrePlaces;
  std::size_t i = 0;
  for (auto _ : state) {
    const std::uint32_t cours = b.Ecole.Cours[i++ % b.Ecole.Cours.size()];
    for (std::uint32_t place = 0; place < n; ++place)
      j.Jeu->RemplirValeursPlacesALaPlace(cours, MotAnnee, place, *j.Valeurs, {}, false);
    benchmark::DoNotOptimize(j.Valeurs->SemainesInterdites(0));
  }
  state.SetItemsProcessed(state.iterations());
}

// The annual picture of a class with its parts, emptied and filled again.
void BM_OccupationAnnuelleClasse(benchmark::State& state) {
  TEvaluationBanc& b = banc();
  // Made once outside the loop, so the timing covers emptying and filling but not construction.
  TZoKAnnuelRessource annuel(b.Ecole.Ecole, false, b.Parametres.Dimensions.NombrePlaces);
  std::uint32_t classe = 0;
  for (auto _ : state) {
    annuel.Vider(-1);
    // Class numbers start at 1: the counter gives 1 to 30, then 1 again at the thirty-first
    // iteration. The 30 has to follow the number of classes in the generated school.
    annuel.Remplir(GenreMoteurClasse, 1 + classe++ % 30, true, MotAnnee, 0, false);
    benchmark::DoNotOptimize(annuel.LireCase(0, 0));
  }
  state.SetItemsProcessed(state.iterations());
}

// Goes through teachers 1 to 60 in the same way, the sixty-first iteration returning to teacher 1.
// The 60 has to follow the number of teachers generated.
void BM_TauxOccupationProfesseur(benchmark::State& state) {
  TEvaluationBanc& b = banc();
  std::uint32_t prof = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(TauxOccupation(b.Ecole.Ecole, nullptr, b.Parametres, GenreMoteurProfesseur,
                                            1 + prof++ % 60, 0, MotAnnee));
  state.SetItemsProcessed(state.iterations());
}

// The same school with the course rules of the catalogue and their data, in the yearly and
// the week-by-week set.
struct TReglesBanc {
  essai::TEcoleGeneree Ecole;
  TParametresGrilleMoteur Parametres;
  std::unique_ptr<essai::TReglesEcole> Regles;
  std::unique_ptr<TPoidsMatieres> Poids;
  std::unique_ptr<TEvaluationRessourceMoteur> Evaluation;
  // Holds raw pointers to parts owned by the other members and is passed on by address, so a
  // TReglesBanc must stay where it was built.
  TServicesContraintes Services;
  TEtatEvaluation Etat;
  std::unique_ptr<TDiagnostics> Courants, Secondaires;
  std::unique_ptr<TJeuDeContraintesCours> Annuel, ParSemaine;
  std::unique_ptr<TValeursPlaces> Valeurs;

  TReglesBanc() {
    essai::GenererEcole(Ecole);
    Parametres = Ecole.Parametres;
    Regles = std::make_unique<essai::TReglesEcole>(Ecole.Ecole);
    essai::GenererRegles(Ecole, *Regles, Parametres);
    // The rules' own services come first; the assignment replaces the whole structure, so the
    // subject weights and the resource evaluation can be plugged in only after it.
    Services = Regles->Services();
    Poids = std::make_unique<TPoidsMatieres>(Ecole.Ecole, Parametres, *Regles, Regles.get());
    Services.PoidsMatieres = Poids.get();
    Evaluation = std::make_unique<TEvaluationRessourceMoteur>(Ecole.Ecole, Parametres, Etat, &Services);
    // The evaluation and the services refer to each other: it was built with the address of
    // Services, and its own pointer can be filled in only now. Both sets are built after this,
    // once the services are complete.
    Services.EvaluationRessource = Evaluation.get();
    const std::uint32_t n = Parametres.Dimensions.NombrePlaces;
    Courants = std::make_unique<TDiagnostics>(n, MotAnnee, &Ecole.Ecole);
    Secondaires = std::make_unique<TDiagnostics>(n, MotAnnee, &Ecole.Ecole);
    // Both sets, the resource evaluation and the two kinds of values are built on this one state,
    // hence on one pair of diagnostics. Evaluations must therefore run one after the other.
    Etat.DiagnosticsCourants = Courants.get();
    Etat.DiagnosticsSecondaires = Secondaires.get();
    Annuel = std::make_unique<TJeuDeContraintesCours>(Parametres, Ecole.Ecole, Etat, false,
                                                      TypeDiagnostics::Intervalle(55, 61), &Services);
    ParSemaine = std::make_unique<TJeuDeContraintesCours>(
        Parametres, Ecole.Ecole, Etat, true, TypeDiagnostics::De({DiagAucun, DiagRepartitionQuinzaine}), &Services);
    // Both sets get their rules by the same call; what sets them apart is the week-by-week flag
    // and the diagnostic types given at construction.
    AjouterReglesCours(*Annuel);
    AjouterReglesCours(*ParSemaine);
    Valeurs = std::make_unique<TValeursPlaces>(Etat, Parametres.Dimensions);
    // Softened values: every standard softening active (1 allowed violation, its standard
    // threshold) and the violations of a private manager tracked.
    const TSourceAssouplissements source{&Ecole.Ecole, &Parametres, Regles.get(), Regles.get(), nullptr,
                                         Poids.get()};
    Assouplissements = TJeuDAssouplissements::CreerStandard(source);
    Assouplissements->ValeursStandards();
    Violations = std::make_unique<TGestionViolationsTmp>(source);
    // Works on the same state as Valeurs, so the yearly set can fill either one and the two can be
    // timed against each other.
    Assouplies = std::make_unique<TValeursPlacesAssouplies>(Etat, Parametres.Dimensions, Assouplissements.get(),
                                                            Violations.get());
  }
  // Although written after the constructor, these members exist before its body runs. Assouplies
  // holds pointers to the two others and is declared last, so it is destroyed first.
  std::unique_ptr<TJeuDAssouplissements> Assouplissements;
  std::unique_ptr<TGestionViolationsTmp> Violations;
  std::unique_ptr<TValeursPlacesAssouplies> Assouplies;
};

// Built at the first call, hence inside a benchmark but before its timed loop, and after the
// modules have started. Later benchmarks reuse it, and a run that filters out the rule benchmarks
// never builds it.
TReglesBanc& bancRegles() {
  static TReglesBanc b;
  return b;
}

// The one loop behind all the rule benchmarks: the set, the mode, the diagnostics and the values
// are parameters, so two benchmarks differ only by what they pass. Softened values come in through
// the reference to their base type.
void evaluerSemaineEntiere(benchmark::State& state, TReglesBanc& b, TJeuDeContraintesCours& jeu, std::uint8_t mode,
                           bool diagnostics, TValeursPlaces& valeurs) {
  std::size_t i = 0;
  for (auto _ : state) {
    const std::uint32_t cours = b.Ecole.Cours[i++ % b.Ecole.Cours.size()];
    jeu.RemplirValeursPlaces(cours, MotAnnee, mode, diagnostics, {}, valeurs);
    benchmark::DoNotOptimize(valeurs.SemainesInterdites(0));
  }
  state.SetItemsProcessed(state.iterations());
}

// Diagnostics are on and the values are plain here; only the set and the mode vary.
void reglesSemaineEntiere(benchmark::State& state, bool parSemaine, std::uint8_t mode) {
  TReglesBanc& b = bancRegles();
  evaluerSemaineEntiere(state, b, parSemaine ? *b.ParSemaine : *b.Annuel, mode, true, *b.Valeurs);
}

void BM_ReglesAnnuelles(benchmark::State& state) { reglesSemaineEntiere(state, false, 1); }
// Differs from BM_ReglesAnnuelles by the mode alone, 0 instead of 1.
void BM_ReglesAnnuellesAvecEvaluation(benchmark::State& state) { reglesSemaineEntiere(state, false, 0); }
void BM_ReglesParSemaine(benchmark::State& state) { reglesSemaineEntiere(state, true, 1); }
// The yearly set with plain or softened values (every softening active, violations tracked),
// with diagnostics (argument 1) or without (0).
void BM_ReglesAnnuellesValeurs(benchmark::State& state) {
  // With argument 1 this makes the same calls as BM_ReglesAnnuelles, so the two timings should
  // agree; argument 0 shows what the diagnostics cost.
  TReglesBanc& b = bancRegles();
  evaluerSemaineEntiere(state, b, *b.Annuel, 1, state.range(0) != 0, *b.Valeurs);
}
void BM_ReglesAnnuellesAssouplies(benchmark::State& state) {
  // To be read against BM_ReglesAnnuellesValeurs with the same argument: only the values object
  // changes, so the gap is the price of softening.
  TReglesBanc& b = bancRegles();
  evaluerSemaineEntiere(state, b, *b.Annuel, 1, state.range(0) != 0, *b.Assouplies);
}
// The yearly set built without the rules of one group (the argument), for each group's share.
void BM_ReglesAnnuellesSansGroupe(benchmark::State& state) {
  TReglesBanc& b = bancRegles();
  const auto sansGroupe = static_cast<std::uint32_t>(state.range(0));
  // The set is local and is built before the timed loop, so its construction is not counted. It
  // borrows the state and the services of the shared bench.
  TJeuDeContraintesCours jeu(b.Parametres, b.Ecole.Ecole, b.Etat, false, ExclusJeuAnnuel, &b.Services);
  std::array<std::vector<std::unique_ptr<TContrainte>>, NombreGroupesContraintes> groupes;
  // Rules are filed under their group number, which must be below NombreGroupesContraintes to
  // index the array. Those of the left-out group are not even created. Creer gets the same false
  // as the set above.
  for (const TEntreeCatalogueRegles& e : CatalogueReglesCours())
    if (e.Declaration->Groupe != sansGroupe) groupes[e.Declaration->Groupe].push_back(e.Creer(false));
  // The left-out group is added as well, but empty: with argument 3, groupes[3] has no rule while
  // the other groups keep theirs and their numbers.
  for (std::uint32_t g = 0; g < NombreGroupesContraintes; ++g) jeu.AjouterGroupe(g, std::move(groupes[g]));
  evaluerSemaineEntiere(state, b, jeu, 1, true, *b.Valeurs);
}

// Registration happens during static initialisation, before main; the bodies run later, from
// RunSpecifiedBenchmarks, when the modules are started and bancEnCours is set.
BENCHMARK(BM_ReglesAnnuelles);
BENCHMARK(BM_ReglesAnnuellesAvecEvaluation);
BENCHMARK(BM_ReglesParSemaine);
// Each Arg registers a separate run, read in the body through state.range(0).
BENCHMARK(BM_ReglesAnnuellesValeurs)->Arg(0)->Arg(1);
BENCHMARK(BM_ReglesAnnuellesAssouplies)->Arg(0)->Arg(1);
// DenseRange includes both bounds, hence the minus one: with 5 groups the arguments would be 0 to
// 4.
BENCHMARK(BM_ReglesAnnuellesSansGroupe)->DenseRange(0, NombreGroupesContraintes - 1);
BENCHMARK(BM_SemaineEntiere);
BENCHMARK(BM_SemaineEntiereAvecDiagnostics);
BENCHMARK(BM_SemaineEntiereDansLaBase);
BENCHMARK(BM_ChaquePlace);
BENCHMARK(BM_OccupationAnnuelleClasse);
BENCHMARK(BM_TauxOccupationProfesseur);
}  // namespace

int main(int argc, char** argv) {
  DemarrerModulesDuProgramme();
  {
    // The inner block destroys the bench, with its base and context, before the modules stop. It
    // is built ahead of the command line's handling, so even a filtered run pays for the school
    // and its base.
    TEvaluationBanc b;
    bancEnCours = &b;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bancEnCours = nullptr;
  }
  ArreterModulesDuProgramme();
  return 0;
}
