// A multi-calculation series over the seeded school of the engine's tests written into a base
// (30 classes, 60 teachers, 40 rooms with two room groups; 1,000 courses, or 100 for a short
// run, of which about one in ten is left to place, every course in the extraction): the 72
// combinations of the standard criteria, each run by the automatic placement driver on a copy
// of the base, with one worker, two and every core. Counters: the workers, the speed-up over
// one worker of the same school (wall time), and whether the result file is byte for byte the
// one-worker file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ExecuterBancs.h"
#include "CalendriersBanc.h"
#include "app/ModulesDuProgramme.h"
#include "engine/ContexteEvaluation.h"
#include "engine/MoteurBase.h"
#include "engine/OutilsEcole.h"
#include "engine/OutilsEcoleBase.h"
#include "engine/search/MultiCalcul.h"
#include "model/Cours.h"
#include "model/ServicesEmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"

namespace {
using namespace brevanor;

struct TCalendriersCopieBanc : TContexteApplication::IExtension {
  banc::TCalendriersBanc Calendriers;
};
const char multiCalculCleCalendriers = 0;

std::vector<std::uint8_t> multiCalculOctets(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The file and wall time of the one-worker series of each school, kept for the runs on every core.
struct TReferenceMultiCalcul {
  std::vector<std::uint8_t> Octets;
  double Secondes = 0;
};
TReferenceMultiCalcul& multiCalculReference(std::uint32_t cours) {
  static std::map<std::uint32_t, TReferenceMultiCalcul> references;
  return references[cours];
}

// Arguments: the courses of the school, the workers (0: every core).
void BM_SerieMultiCalcul(benchmark::State& state) {
  const auto nombreCours = static_cast<std::uint32_t>(state.range(0));
  const auto travailleurs = static_cast<std::size_t>(state.range(1));
  essai::TEcoleGeneree ecole;
  essai::GenererEcole(ecole, 28, nombreCours);
  if (!essai::EnregistrerSallesEcoleBase()) std::abort();
  auto contexte = std::make_unique<TContexteApplication>();
  const std::string dossier = std::filesystem::temp_directory_path().string();
  TPossede<TNetBaseZoK> base = CreerPossede<TNetBaseZoK>(contexte.get(), 0, dossier + "/brevanor-banc-serie.ZOK");
  base->DeclarerTablesDe(RegistreGenresTables());
  essai::TCorrespondancesEcole correspondances;
  if (!essai::EcrireEcoleDansBase(ecole.Ecole, base.get(), correspondances)) std::abort();
  for (const std::uint32_t c : correspondances.Cours) {
    TypeCours a;
    if (!TCours::Lire(base.get(), c, a)) std::abort();
    a.EstExtrait = 1;
    a.DansDomaine = 1;
    if (!TypeQo::Modifier(TCours::Table(base.get())->Curseur(), c, &a)) std::abort();
  }
  std::string erreur;
  if (InstallerMoteurBase(*contexte, 0, &erreur) == nullptr) {
    state.SkipWithError(("engine not installed: " + erreur).c_str());
    return;
  }
  banc::TCalendriersBanc calendriers;
  ServicesEmploiDuTemps(*contexte, 0).Calendriers = &calendriers;

  TCriteresMultiCalcul criteres;
  criteres.InitialiserCriteresStandard(base->Infos().OptionsCalculs, OptionsCalculParDefautPays());
  if (criteres.NombreCombinaisonsCriteres() != 72) std::abort();
  TParametresMultiCalcul parametres;
  parametres.Travailleurs = travailleurs;
  parametres.Preparer = [](TContexteApplication& copie, std::int32_t numero, std::size_t) {
    auto extension = std::make_unique<TCalendriersCopieBanc>();
    ServicesEmploiDuTemps(copie, numero).Calendriers = &extension->Calendriers;
    copie.DefinirExtension(&multiCalculCleCalendriers, std::move(extension));
    return true;
  };
  const auto ou = TEmplacementResultats::Depuis(dossier, "brevanor-banc-serie-" + std::to_string(nombreCours) + "-" + std::to_string(travailleurs));
  if (!ou) std::abort();

  TBilanMultiCalcul bilan;
  double secondes = 0;
  for (auto _ : state) {
    const auto debut = std::chrono::steady_clock::now();
    bilan = LancerMultiCalcul(*contexte, 0, *ou, criteres, nullptr, parametres);
    secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    if (bilan.Issue != TIssueMultiCalcul::Termine || bilan.Ecrits != 72) {
      state.SkipWithError("the series did not complete");
      break;
    }
  }
  const std::vector<std::uint8_t> octets = multiCalculOctets(ou->Chemin());
  TReferenceMultiCalcul& reference = multiCalculReference(nombreCours);
  if (travailleurs == 1) reference = {octets, secondes};
  state.counters["travailleurs"] = static_cast<double>(bilan.Travailleurs);
  if (reference.Secondes > 0 && secondes > 0) state.counters["accélération"] = reference.Secondes / secondes;
  state.counters["fichier identique"] = octets == reference.Octets ? 1 : 0;
  state.SetItemsProcessed(static_cast<std::int64_t>(bilan.Ecrits) * state.iterations());

  ServicesEmploiDuTemps(*contexte, 0).Calendriers = nullptr;
  LibererMoteurBase(*contexte, 0);
  base.reset();
  std::error_code ec;
  std::filesystem::remove(ou->Chemin(), ec);
  std::filesystem::remove(ou->CheminAncien(), ec);
}

// One worker first: its file and time are the reference of the runs on two and on every core.
BENCHMARK(BM_SerieMultiCalcul)
    ->Args({100, 1})
    ->Args({100, 0})
    ->Args({1000, 1})
    ->Args({1000, 2})
    ->Args({1000, 0})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
}  // namespace

int main(int argc, char** argv) { return brevanor::banc::ExecuterBancs(argc, argv); }
