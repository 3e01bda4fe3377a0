// Opening and saving a base file of a large school: ten shared record tables of 16 to 104
// bytes a wire record, about 200,000 records in all, read whole from the file and written
// whole (image in memory, fsync, rename); beside the same rows in an SQLite file (read every
// row; rewrite every row in one transaction) and beside reading and writing the same number
// of raw bytes (read; write, fsync, rename); and the first save after as many records again
// were added to each table, against a later save. After the runs, a table of the times and of
// the ratios to the raw bytes.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/persistence/ModulesDuProgramme.h"
#include "core/services/Qo.h"
#include "netbase/ContexteApplication.h"
#include "netbase/CopieBase.h"
#include "netbase/NetBase.h"
#include "netbase/NetQo.h"
#include "platform/FichiersPartages.h"

using namespace brevanor;

namespace {

constexpr std::array<std::uint32_t, 10> TaillesReseau{16, 24, 32, 40, 48, 56, 64, 80, 96, 104};
constexpr std::uint32_t ArticlesParTable = 20000;

// Memory form: position, then the wire form (ident first).
template <std::uint32_t N>
struct TArticleBanc {
  std::int32_t Position;
  std::uint8_t Reseau[N];
};

template <std::uint32_t N>
TRoutinesNetQo RoutinesBanc() {
  TRoutinesNetQo r;
  r.ConvertionNetQoToQo = [](TNetQo*, const void* reseau, void* memoire, std::int32_t) {
    std::memcpy(static_cast<TArticleBanc<N>*>(memoire)->Reseau, reseau, N);
    return true;
  };
  r.ConvertionQoToNetQo = [](TNetQo*, const void* memoire, void* reseau, std::int32_t) {
    std::memcpy(reseau, static_cast<const TArticleBanc<N>*>(memoire)->Reseau, N);
    return true;
  };
  r.Declaration = [](TNetQo* t) -> TResultat* {
    void*& q = *t->CelluleCurseur();
    TypeQo::CreerTable(q, 0, sizeof(TArticleBanc<N>), 2);
    auto& a = *static_cast<TArticleBanc<N>*>(q);
    TypeQo::DeclarerIndex(q, 1, 1, 1);
    TypeQo::DeclarerColonneIndex(q, 1, 1, a.Reseau, 4, &ComparerCardinal);
    TypeQo::DeclarerIndex(q, 2, 1, 0);
    TypeQo::DeclarerColonneIndex(q, 2, 1, &a.Position, 4, &ComparerEntierSigne);
    return nullptr;
  };
  return r;
}

template <std::size_t... I>
std::array<TRoutinesNetQo, sizeof...(I)> ToutesRoutines(std::index_sequence<I...>) {
  return {RoutinesBanc<TaillesReseau[I]>()...};
}

const std::array<TRoutinesNetQo, 10>& Routines() {
  static const auto r = ToutesRoutines(std::make_index_sequence<10>());
  return r;
}

std::string Dossier() {
  static const std::string d = [] {
    auto p = std::filesystem::temp_directory_path() / ("brevanor-banc-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p.string();
  }();
  return d;
}

std::string CheminBase() { return Dossier() + "/ecole.ZOK"; }
std::string CheminSQLite() { return Dossier() + "/ecole.sqlite"; }
std::string CheminBrut() { return Dossier() + "/ecole.brut"; }

// A base over the path with the ten tables (empty).
TPossede<TNetBase> BaseVide(TContexteApplication& contexte) {
  auto base = CreerPossede<TNetBase>(&contexte, 0, CheminBase());
  for (std::size_t t = 0; t < TaillesReseau.size(); ++t)
    Creer<TNetQo>(base.get(), ".ZOK", "TABLE" + std::to_string(t), TaillesReseau[t], Routines()[t], true);
  return base;
}

// The wire record i of table t: its ident, then bytes that vary.
std::vector<std::uint8_t> Ligne(std::size_t t, std::uint32_t i) {
  std::vector<std::uint8_t> o(TaillesReseau[t]);
  const std::uint32_t ident = i + 1;
  std::memcpy(o.data(), &ident, 4);
  for (std::size_t k = 4; k < o.size(); ++k) o[k] = static_cast<std::uint8_t>(i * 31 + k * 7 + t);
  return o;
}

void Verifier(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

void EcrireSQLite(sqlite3* db) {
  Verifier(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
  for (std::size_t t = 0; t < TaillesReseau.size(); ++t) {
    const std::string table = "t" + std::to_string(t);
    Verifier(sqlite3_exec(db, ("DELETE FROM " + table).c_str(), nullptr, nullptr, nullptr), db);
    sqlite3_stmt* s = nullptr;
    Verifier(sqlite3_prepare_v2(db, ("INSERT INTO " + table + " VALUES (?, ?)").c_str(), -1, &s, nullptr), db);
    for (std::uint32_t i = 0; i < ArticlesParTable; ++i) {
      const auto l = Ligne(t, i);
      sqlite3_bind_int64(s, 1, i + 1);
      sqlite3_bind_blob(s, 2, l.data(), static_cast<int>(l.size()), SQLITE_TRANSIENT);
      Verifier(sqlite3_step(s), db);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
  }
  Verifier(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
}

// The three files, made once: the base file, the SQLite file, the raw bytes of the base file's size.
void Preparer() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  TContexteApplication contexte;
  auto base = BaseVide(contexte);
  for (std::size_t t = 0; t < TaillesReseau.size(); ++t) {
    auto* table = static_cast<TNetQo*>(base->TableParNom("TABLE" + std::to_string(t)));
    std::vector<std::uint8_t> memoire(4 + TaillesReseau[t]);
    for (std::uint32_t i = 0; i < ArticlesParTable; ++i) {
      const auto l = Ligne(t, i);
      std::memcpy(memoire.data() + 4, l.data(), l.size());
      std::uint32_t numero = 0;
      if (TErreur* e = table->Creer(memoire.data(), numero)) throw std::runtime_error(e->Message());
    }
  }
  if (base->Enregistrer() != nullptr) throw std::runtime_error("enregistrement");
  sqlite3* db = nullptr;
  std::filesystem::remove(CheminSQLite());
  Verifier(sqlite3_open(CheminSQLite().c_str(), &db), db);
  for (std::size_t t = 0; t < TaillesReseau.size(); ++t)
    Verifier(sqlite3_exec(db, ("CREATE TABLE t" + std::to_string(t) + " (id INTEGER PRIMARY KEY, ligne BLOB)").c_str(),
                          nullptr, nullptr, nullptr),
             db);
  EcrireSQLite(db);
  sqlite3_close(db);
  const auto taille = std::filesystem::file_size(CheminBase());
  std::ofstream(CheminBrut(), std::ios::binary) << std::string(taille, 'x');
}

void BM_BaseOuvrir(benchmark::State& state) {
  Preparer();
  for (auto _ : state) {
    TContexteApplication contexte;
    auto base = BaseVide(contexte);
    benchmark::DoNotOptimize(base->Lire());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(CheminBase())));
}

void BM_BaseEnregistrer(benchmark::State& state) {
  Preparer();
  TContexteApplication contexte;
  auto base = BaseVide(contexte);
  (void)base->Lire();
  for (auto _ : state)
    if (base->Enregistrer() != nullptr) state.SkipWithError("enregistrement");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(CheminBase())));
}

// The first save after records were added, as after an import: the base read, then as many
// records again added to each table (their places not yet known, those of every table after
// the first moving too); only the save is timed.
void BM_BasePremierEnregistrement(benchmark::State& state) {
  Preparer();
  for (auto _ : state) {
    state.PauseTiming();
    TContexteApplication contexte;
    auto base = BaseVide(contexte);
    (void)base->Lire();
    for (std::size_t t = 0; t < TaillesReseau.size(); ++t) {
      auto* table = static_cast<TNetQo*>(base->TableParNom("TABLE" + std::to_string(t)));
      std::vector<std::uint8_t> memoire(4 + TaillesReseau[t]);
      for (std::uint32_t i = ArticlesParTable; i < 2 * ArticlesParTable; ++i) {
        const auto l = Ligne(t, i);
        std::memcpy(memoire.data() + 4, l.data(), l.size());
        std::uint32_t numero = 0;
        if (TErreur* e = table->Creer(memoire.data(), numero)) {
          state.SkipWithError(e->Message().c_str());
          e->Free();
          return;
        }
      }
    }
    const std::string copie = Dossier() + "/premier.ZOK";
    state.ResumeTiming();
    if (TErreur* e = EcrireCopieBase(base.get(), copie)) {
      state.SkipWithError(e->Message().c_str());
      e->Free();
    }
  }
}

void BM_SQLiteLire(benchmark::State& state) {
  Preparer();
  for (auto _ : state) {
    sqlite3* db = nullptr;
    Verifier(sqlite3_open(CheminSQLite().c_str(), &db), db);
    std::int64_t somme = 0;
    for (std::size_t t = 0; t < TaillesReseau.size(); ++t) {
      sqlite3_stmt* s = nullptr;
      Verifier(sqlite3_prepare_v2(db, ("SELECT id, ligne FROM t" + std::to_string(t)).c_str(), -1, &s, nullptr), db);
      while (sqlite3_step(s) == SQLITE_ROW) somme += sqlite3_column_int64(s, 0) + sqlite3_column_bytes(s, 1);
      sqlite3_finalize(s);
    }
    benchmark::DoNotOptimize(somme);
    sqlite3_close(db);
  }
}

void BM_SQLiteEcrire(benchmark::State& state) {
  Preparer();
  sqlite3* db = nullptr;
  Verifier(sqlite3_open(CheminSQLite().c_str(), &db), db);
  for (auto _ : state) EcrireSQLite(db);
  sqlite3_close(db);
}

void BM_OctetsLire(benchmark::State& state) {
  Preparer();
  for (auto _ : state) {
    std::ifstream f(CheminBrut(), std::ios::binary);
    std::vector<char> o(static_cast<std::size_t>(std::filesystem::file_size(CheminBrut())));
    f.read(o.data(), static_cast<std::streamsize>(o.size()));
    benchmark::DoNotOptimize(o.data());
  }
}

void BM_OctetsEcrire(benchmark::State& state) {
  Preparer();
  const std::string contenu(std::filesystem::file_size(CheminBrut()), 'y');
  for (auto _ : state)
    if (!platform::RemplacerFichierSur(CheminBrut(), contenu, CheminBrut() + ".bak").Reussi())
      state.SkipWithError("écriture");
}

BENCHMARK(BM_BaseOuvrir)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaseEnregistrer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasePremierEnregistrement)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SQLiteLire)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SQLiteEcrire)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OctetsLire)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OctetsEcrire)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration, then prints the ratios to the raw bytes.
class TRapportBanc : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) Temps[r.benchmark_name()] = r.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double lire = Temps["BM_OctetsLire"], ecrire = Temps["BM_OctetsEcrire"];
    std::printf("\n%-22s %12s %10s\n", "", "ms", "x octets");
    for (const auto& [nom, t] : Temps) {
      const bool lecture = nom.find("Lire") != std::string::npos || nom.find("Ouvrir") != std::string::npos;
      const double reference = lecture ? lire : ecrire;
      std::printf("%-22s %12.2f %10.2f\n", nom.c_str(), t, reference > 0 ? t / reference : 0.0);
    }
  }

 private:
  std::map<std::string, double> Temps;
};

}  // namespace

int main(int argc, char** argv) {
  DemarrerModulesDuProgramme();
  benchmark::Initialize(&argc, argv);
  TRapportBanc rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  benchmark::Shutdown();
  std::filesystem::remove_all(Dossier());
  ArreterModulesDuProgramme();
  return 0;
}
