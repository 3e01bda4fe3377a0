// A multi-calculation series over the school built through the product's orders into a new
// product base (tests/engine/OutilsEcoleOrdres.h; the resources growing with the courses, a
// class per 20 courses, a teacher and a room per 10, as the automatic placement's benchmark
// does; 100 courses for a short run, 1,000), every course in the extraction: the 72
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

#include "BasesBanc.h"
#include "ExecuterBancs.h"
#include "app/persistence/ModulesDuProgramme.h"
#include "app/application/BaseApplication.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/search/MultiCalcul.h"
#include "engine/search/PiloteCalcul.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace {
using namespace brevanor;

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
  const essai::TDescriptionEcole description = essai::DescriptionEcoleCroissante(nombreCours);
  const std::string dossier = std::filesystem::temp_directory_path().string();
  const std::string chemin = dossier + "/brevanor-banc-serie-" + std::to_string(nombreCours) + ".ZOK";
  auto contexte = std::make_unique<TContexteApplication>(&CreerBaseApplication);
  contexte->DefinirHorloge([] { return 46000.5; });
  TNetBase* base = contexte->BaseParNumero(0);
  base->CreerBase(chemin, {}, nullptr);
  contexte->DefinirNumeroBaseCourante(0);
  std::string erreur;
  if (InstallerMoteurBase(*contexte, 0, &erreur) == nullptr) {
    state.SkipWithError(("engine not installed: " + erreur).c_str());
    return;
  }
  essai::TEcoleConstruite ecole;
  if (!essai::ConstruireEcoleParOrdres(base, description, ecole)) {
    state.SkipWithError(("school not built: " + ecole.Erreur).c_str());
    return;
  }
  ExtraireTousLesCours(*contexte, 0);

  TCriteresMultiCalcul criteres;
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (zok == nullptr) std::abort();
  criteres.InitialiserCriteresStandard(zok->Infos().OptionsCalculs, OptionsCalculParDefautPays());
  if (criteres.NombreCombinaisonsCriteres() != 72) std::abort();
  TParametresMultiCalcul parametres;
  parametres.Travailleurs = travailleurs;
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
  // BREVANOR_BANC_SERIE_REFERENCE names a file that keeps the one-worker series (its wall time,
  // then its result file) for a later run of the other counts of workers.
  if (const char* garde = std::getenv("BREVANOR_BANC_SERIE_REFERENCE")) {
    const std::string fichier = std::string(garde) + "-" + std::to_string(nombreCours);
    if (travailleurs == 1) {
      std::ofstream f(fichier, std::ios::binary | std::ios::trunc);
      f << secondes << '\n';
      f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    } else if (reference.Octets.empty()) {
      std::ifstream f(fichier, std::ios::binary);
      if (f >> reference.Secondes && f.get() == '\n')
        reference.Octets.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
  }
  state.counters["travailleurs"] = static_cast<double>(bilan.Travailleurs);
  if (reference.Secondes > 0 && secondes > 0) state.counters["accélération"] = reference.Secondes / secondes;
  state.counters["fichier identique"] = octets == reference.Octets ? 1 : 0;
  state.SetItemsProcessed(static_cast<std::int64_t>(bilan.Ecrits) * state.iterations());

  LibererMoteurBase(*contexte, 0);
  contexte.reset();
  std::error_code ec;
  banc::SupprimerBaseBanc(chemin);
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

int main(int argc, char** argv) {
  // The base files made here are remembered in settings of the benchmark's own.
  const std::string reglages = std::filesystem::temp_directory_path().string() + "/brevanor-banc-serie-reglages";
  std::filesystem::create_directories(reglages + "/utilisateur");
  std::filesystem::create_directories(reglages + "/machine");
  ::setenv("XDG_CONFIG_HOME", (reglages + "/utilisateur").c_str(), 1);
  ::setenv("BREVANOR_REGLAGES_MACHINE", (reglages + "/machine/registre.ini").c_str(), 1);
  return brevanor::banc::ExecuterBancs(argc, argv);
}
