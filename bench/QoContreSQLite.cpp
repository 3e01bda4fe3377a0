// Qo record tables against SQLite in memory on the same workload: fixed-size records with
// a unique index on a key and a non-unique index on a group; inserts in random key order,
// lookups by key, an ordered walk by group, deletes by key in random order, and a
// transaction of inserts, modifications and deletes that is rolled back. Sizes 1,000,
// 10,000 and 100,000 records. After the runs, a table of the times and their ratios.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/persistence/ModulesDuProgramme.h"
#include "core/services/Qo.h"

using namespace brevanor;

namespace {

// Times the same five workloads on a Qo table and on an in-memory SQLite base, then prints how the
// two compare. Jeu builds one data set per size and both sides read it, so they meet the same keys
// in the same order. On the Qo side the table pointer doubles as the current record: fields are
// written or read through it around each TypeQo call, and QoStatut carries the outcome of a search
// or step. On the SQLite side TBase holds the connection and its prepared statements. The reporter
// stores each run's time under its benchmark name, and main pairs the names to compute the ratios.
struct TEnregistrement {
  std::uint32_t Cle;
  std::uint32_t Groupe;
  std::uint8_t Donnees[56];
};
// 4 + 4 + 56 bytes leave no padding. CreerTable receives this size as the record size.
static_assert(sizeof(TEnregistrement) == 64);

// These numbers tie the index declarations to the later Chercher, Premier and Suivant calls, so
// both uses must share them.
constexpr std::int32_t IndexCle = 1;
constexpr std::int32_t IndexGroupe = 2;

// The data set of one size: keys in random order, a group per key (about ten records a
// group), and the keys that the transaction adds, modifies and deletes.
struct TJeu {
  std::vector<std::uint32_t> Cles;        // insertion order
  std::vector<std::uint32_t> Groupes;     // group of Cles[i]
  std::vector<std::uint32_t> Recherches;  // lookup and delete order
  std::vector<std::uint32_t> NouvellesCles;
  std::vector<std::uint32_t> ClesModifiees;
  std::vector<std::uint32_t> ClesSupprimees;
};

// Builds the set on the first request for a size and keeps it for the whole run. Adding another
// size to a std::map does not move existing entries, so references returned earlier stay valid.
// Callers ask for it before their timed loop.
const TJeu& Jeu(std::int64_t n) {
  static std::map<std::int64_t, TJeu> jeux;
  auto it = jeux.find(n);
  if (it != jeux.end()) return it->second;
  TJeu& j = jeux[n];
  // Seeding with the size makes the draws repeat from run to run.
  std::mt19937 alea(static_cast<std::uint32_t>(n));
  j.Cles.resize(static_cast<std::size_t>(n));
  std::iota(j.Cles.begin(), j.Cles.end(), 1u);
  for (auto& c : j.Cles) c *= 2;  // odd keys stay free for the transaction's inserts
  std::shuffle(j.Cles.begin(), j.Cles.end(), alea);
  // Groups run from 0 to n / 10: for 1,000 records, alea() % 101 gives 101 possible groups.
  for (std::int64_t i = 0; i < n; ++i) j.Groupes.push_back(static_cast<std::uint32_t>(alea() % static_cast<std::uint32_t>(n / 10 + 1)));
  j.Recherches = j.Cles;
  std::shuffle(j.Recherches.begin(), j.Recherches.end(), alea);
  // One percent of the records, at least 10: 10, 100 and 1,000 changes for the three sizes.
  // Modified keys come from the first block of Recherches and deleted keys from the block after
  // it, so no key is in both. This needs n to be at least twice the number of changes.
  const std::size_t changes = static_cast<std::size_t>(std::max<std::int64_t>(n / 100, 10));
  for (std::size_t i = 0; i < changes; ++i) {
    j.NouvellesCles.push_back(2 * (alea() % static_cast<std::uint32_t>(n)) + 1);
    j.ClesModifiees.push_back(j.Recherches[i]);
    j.ClesSupprimees.push_back(j.Recherches[changes + i]);
  }
  // Random draws can repeat, and a repeated key would be refused by the unique index. Sorting
  // brings equal keys together for std::unique, and the shuffle then restores a random insertion
  // order. The list may therefore end up shorter than the number of changes.
  std::sort(j.NouvellesCles.begin(), j.NouvellesCles.end());
  j.NouvellesCles.erase(std::unique(j.NouvellesCles.begin(), j.NouvellesCles.end()), j.NouvellesCles.end());
  std::shuffle(j.NouvellesCles.begin(), j.NouvellesCles.end(), alea);
  return j;
}

// ---------------------------------------------------------------------------------------
// Qo

void* CreerTableQo() {
  void* t = nullptr;
  TypeQo::CreerTable(t, 0, sizeof(TEnregistrement), 2);
  // The new table pointer is viewed as a record so that index columns can be named by the address
  // and size of their field.
  auto* e = static_cast<TEnregistrement*>(t);
  // The last argument is 1 for the unique key index and 0 for the group index, where many records
  // share a value.
  TypeQo::DeclarerIndex(t, IndexCle, 1, 1);
  TypeQo::DeclarerColonneIndex(t, IndexCle, 1, &e->Cle, 4, &ComparerCardinal);
  TypeQo::DeclarerIndex(t, IndexGroupe, 1, 0);
  TypeQo::DeclarerColonneIndex(t, IndexGroupe, 1, &e->Groupe, 4, &ComparerCardinal);
  return t;
}

// Each record is composed in place through the table pointer, then AjouterArticle inserts what
// stands there. A refused insertion stops the benchmark.
void RemplirQo(void* t, const TJeu& j) {
  auto* e = static_cast<TEnregistrement*>(t);
  for (std::size_t i = 0; i < j.Cles.size(); ++i) {
    e->Cle = j.Cles[i];
    e->Groupe = j.Groupes[i];
    // The fill byte repeats every 256 records: record 300 gets 300 & 0xFF = 44. TBase::Remplir
    // uses the same rule, so both sides store the same data.
    std::memset(e->Donnees, static_cast<int>(i & 0xFF), sizeof e->Donnees);
    if (!TypeQo::AjouterArticle(t)) throw std::runtime_error("insertion refusée");
  }
}

// Makes the record of a key current; false when absent.
bool AllerACleQo(void* t, std::uint32_t cle) {
  // The wanted key goes into the current record, where the search takes it from, so whatever Cle
  // held is overwritten. QoStatut is shared by the Qo calls and must be read before the next one.
  static_cast<TEnregistrement*>(t)->Cle = cle;
  TypeQo::Chercher(t, IndexCle);
  return QoStatut == 1;
}

// The timed span covers creating, filling and destroying the table.
void Qo_Insertion(benchmark::State& state) {
  const TJeu& j = Jeu(state.range(0));
  for (auto _ : state) {
    void* t = CreerTableQo();
    RemplirQo(t, j);
    benchmark::DoNotOptimize(TypeQo::NombreArticles(t));
    TypeQo::DetruireTable(t);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Qo_Recherche(benchmark::State& state) {
  const TJeu& j = Jeu(state.range(0));
  void* t = CreerTableQo();
  RemplirQo(t, j);
  std::uint64_t somme = 0;
  for (auto _ : state) {
    for (std::uint32_t cle : j.Recherches) {
      if (!AllerACleQo(t, cle)) throw std::runtime_error("clé absente");
      // Reading a field of the found record into a sum that is consumed after the loop keeps the
      // compiler from dropping the read.
      somme += static_cast<TEnregistrement*>(t)->Groupe;
    }
  }
  benchmark::DoNotOptimize(somme);
  TypeQo::DetruireTable(t);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Qo_Parcours(benchmark::State& state) {
  const TJeu& j = Jeu(state.range(0));
  void* t = CreerTableQo();
  RemplirQo(t, j);
  std::uint64_t somme = 0;
  for (auto _ : state) {
    std::int64_t vus = 0;
    // Premier and Suivant each load a record and update QoStatut, and the walk ends when it is no
    // longer positive. The same index must be given to both calls.
    TypeQo::Premier(t, IndexGroupe);
    while (QoStatut > 0) {
      const auto* e = static_cast<const TEnregistrement*>(t);
      somme += e->Cle + e->Groupe + e->Donnees[0];
      ++vus;
      TypeQo::Suivant(t, IndexGroupe);
    }
    // A walk that skipped or repeated records would give a meaningless time, so the count must
    // equal the table size.
    if (vus != state.range(0)) throw std::runtime_error("parcours incomplet");
  }
  benchmark::DoNotOptimize(somme);
  TypeQo::DetruireTable(t);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Qo_Suppression(benchmark::State& state) {
  const TJeu& j = Jeu(state.range(0));
  // Deleting empties the table, so every iteration needs a full one. The model is filled once and
  // copied with the clock stopped, which leaves only searches and deletions in the time.
  void* modele = CreerTableQo();
  RemplirQo(modele, j);
  for (auto _ : state) {
    state.PauseTiming();
    void* t = nullptr;
    TypeQo::CopierTable(modele, t);
    state.ResumeTiming();
    for (std::uint32_t cle : j.Recherches) {
      if (!AllerACleQo(t, cle)) throw std::runtime_error("clé absente");
      // Deletes the record that AllerACleQo has just made current, so the search must come first.
      TypeQo::SupprimerCourant(t);
    }
    state.PauseTiming();
    if (TypeQo::NombreArticles(t) != 0) throw std::runtime_error("suppression incomplète");
    TypeQo::DetruireTable(t);
    state.ResumeTiming();
  }
  TypeQo::DetruireTable(modele);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The rollback is part of the timed work and also restores the table for the next iteration.
// Without it, the second iteration would insert the same new keys again and be refused by the
// unique index.
void Qo_TransactionAnnulee(benchmark::State& state) {
  const TJeu& j = Jeu(state.range(0));
  void* t = CreerTableQo();
  RemplirQo(t, j);
  auto* e = static_cast<TEnregistrement*>(t);
  for (auto _ : state) {
    TTransactionQo tr = TypeQo::DebuterTransaction(t);
    for (std::uint32_t cle : j.NouvellesCles) {
      e->Cle = cle;
      e->Groupe = cle % 97;
      if (!TypeQo::AjouterArticle(t)) throw std::runtime_error("insertion refusée");
    }
    for (std::uint32_t cle : j.ClesModifiees) {
      if (!AllerACleQo(t, cle)) throw std::runtime_error("clé absente");
      // The search has loaded the whole record, so only the group changes before EcrireCourant
      // writes it back. The group is indexed, so this also exercises index upkeep.
      e->Groupe += 1;
      TypeQo::EcrireCourant(t);
    }
    for (std::uint32_t cle : j.ClesSupprimees) {
      if (!AllerACleQo(t, cle)) throw std::runtime_error("clé absente");
      TypeQo::SupprimerCourant(t);
    }
    TypeQo::AnnulerTransaction(tr);
  }
  if (TypeQo::NombreArticles(t) != static_cast<std::uint32_t>(state.range(0))) throw std::runtime_error("annulation incomplète");
  TypeQo::DetruireTable(t);
  // Items are single changes, not records: at 1,000 records, at most 10 + 10 + 10 = 30 per
  // iteration.
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(j.NouvellesCles.size() + j.ClesModifiees.size() + j.ClesSupprimees.size()));
}

// ---------------------------------------------------------------------------------------
// SQLite in memory, same columns and indexes

void Verifier(int rc, sqlite3* db) {
  // SQLITE_DONE and SQLITE_ROW are normal results of sqlite3_step, so they pass along with
  // SQLITE_OK. The exception copies the message, which SQLite may overwrite on a later call.
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

// Owns one in-memory database and caches its prepared statements by SQL text. Callers may reset a
// statement from Requete but must not finalize it, since the destructor does that.
class TBase {
 public:
  TBase() {
    Verifier(sqlite3_open(":memory:", &db), db);
    Executer("CREATE TABLE t(k INTEGER NOT NULL, grp INTEGER NOT NULL, data BLOB NOT NULL)");
    Executer("CREATE UNIQUE INDEX i_k ON t(k)");
    Executer("CREATE INDEX i_grp ON t(grp)");
  }
  ~TBase() {
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // ones.
    for (auto& [sql, s] : requetes) sqlite3_finalize(s);
    sqlite3_close(db);
  }
  void Executer(const char* sql) { Verifier(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db); }
  sqlite3_stmt* Requete(const char* sql) {
    // operator[] creates a null entry for new text, and the reference lets sqlite3_prepare_v2
    // store the statement straight into the map. Later calls with the same text skip the
    // preparation.
    sqlite3_stmt*& s = requetes[sql];
    if (s == nullptr) Verifier(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), db);
    return s;
  }
  void Inserer(std::uint32_t cle, std::uint32_t groupe, const std::uint8_t* donnees) {
    sqlite3_stmt* s = Requete("INSERT INTO t(k, grp, data) VALUES(?, ?, ?)");
    sqlite3_bind_int64(s, 1, cle);
    sqlite3_bind_int64(s, 2, groupe);
    // SQLITE_STATIC makes SQLite use the caller's buffer without copying it, so the buffer must
    // stay unchanged until the step below has run.
    sqlite3_bind_blob(s, 3, donnees, 56, SQLITE_STATIC);
    Verifier(sqlite3_step(s), db);
    sqlite3_reset(s);
  }
  void Remplir(const TJeu& j) {
    std::uint8_t donnees[56];
    // One transaction for the whole fill; otherwise each insert would be a commit of its own.
    Executer("BEGIN");
    for (std::size_t i = 0; i < j.Cles.size(); ++i) {
      std::memset(donnees, static_cast<int>(i & 0xFF), sizeof donnees);
      Inserer(j.Cles[i], j.Groupes[i], donnees);
    }
    Executer("COMMIT");
  }
  // A copy of another base's content through the backup interface.
  void CopierDepuis(TBase& source) {
    sqlite3_backup* b = sqlite3_backup_init(db, "main", source.db, "main");
    if (b == nullptr) throw std::runtime_error(sqlite3_errmsg(db));
    // -1 copies all pages in one call. An error in this step is reported again by
    // sqlite3_backup_finish, whose result is checked.
    sqlite3_backup_step(b, -1);
    Verifier(sqlite3_backup_finish(b), db);
    // Drops statements prepared before the copy, so any pointer obtained earlier from Requete is
    // dead. Ask for statements again after this call, as SQLite_Suppression does.
    for (auto& [sql, s] : requetes) sqlite3_finalize(s);
    requetes.clear();
  }
  std::int64_t Compter() {
    sqlite3_stmt* s = Requete("SELECT count(*) FROM t");
    sqlite3_step(s);
    const std::int64_t n = sqlite3_column_int64(s, 0);
    sqlite3_reset(s);
    return n;
  }

  sqlite3* db = nullptr;

 private:
  std::map<std::string, sqlite3_stmt*> requetes;
};

void SQLite_Insertion(benchmark::State& state) {
  const TJeu& j = Jeu(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    // Allocated by hand so that creation and destruction fall inside the paused spans; the timed
    // part is the fill with its commit.
    auto* base = new TBase();
    state.ResumeTiming();
    base->Remplir(j);
    state.PauseTiming();
    delete base;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SQLite_Recherche(benchmark::State& state) {
  const TJeu& j = Jeu(state.range(0));
  TBase base;
  base.Remplir(j);
  // Prepared once before the loop, so the time covers binding, stepping and reading but not SQL
  // parsing.
  sqlite3_stmt* s = base.Requete("SELECT grp, data FROM t WHERE k = ?");
  std::uint64_t somme = 0;
  for (auto _ : state) {
    for (std::uint32_t cle : j.Recherches) {
      sqlite3_bind_int64(s, 1, cle);
      if (sqlite3_step(s) != SQLITE_ROW) throw std::runtime_error("clé absente");
      somme += static_cast<std::uint64_t>(sqlite3_column_int64(s, 0));
      benchmark::DoNotOptimize(sqlite3_column_blob(s, 1));
      sqlite3_reset(s);
    }
  }
  benchmark::DoNotOptimize(somme);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SQLite_Parcours(benchmark::State& state) {
  const TJeu& j = Jeu(state.range(0));
  TBase base;
  base.Remplir(j);
  sqlite3_stmt* s = base.Requete("SELECT k, grp, data FROM t ORDER BY grp");
  std::uint64_t somme = 0;
  for (auto _ : state) {
    std::int64_t vus = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
      // The blob pointer is valid only until the next step or reset, so its byte is read within
      // the same turn.
      const auto* d = static_cast<const std::uint8_t*>(sqlite3_column_blob(s, 2));
      somme += static_cast<std::uint64_t>(sqlite3_column_int64(s, 0) + sqlite3_column_int64(s, 1)) + d[0];
      ++vus;
    }
    sqlite3_reset(s);
    if (vus != state.range(0)) throw std::runtime_error("parcours incomplet");
  }
  benchmark::DoNotOptimize(somme);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SQLite_Suppression(benchmark::State& state) {
  const TJeu& j = Jeu(state.range(0));
  TBase modele;
  modele.Remplir(j);
  for (auto _ : state) {
    state.PauseTiming();
    auto* base = new TBase();
    base->CopierDepuis(modele);
    sqlite3_stmt* s = base->Requete("DELETE FROM t WHERE k = ?");
    state.ResumeTiming();
    base->Executer("BEGIN");
    for (std::uint32_t cle : j.Recherches) {
      sqlite3_bind_int64(s, 1, cle);
      // Deleting an absent key also ends with SQLITE_DONE, so completeness is proved by the count
      // after the loop.
      Verifier(sqlite3_step(s), base->db);
      sqlite3_reset(s);
    }
    base->Executer("COMMIT");
    state.PauseTiming();
    if (base->Compter() != 0) throw std::runtime_error("suppression incomplète");
    delete base;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SQLite_TransactionAnnulee(benchmark::State& state) {
  const TJeu& j = Jeu(state.range(0));
  TBase base;
  base.Remplir(j);
  sqlite3_stmt* maj = base.Requete("UPDATE t SET grp = grp + 1 WHERE k = ?");
  sqlite3_stmt* sup = base.Requete("DELETE FROM t WHERE k = ?");
  std::uint8_t donnees[56] = {};
  for (auto _ : state) {
    base.Executer("BEGIN");
    for (std::uint32_t cle : j.NouvellesCles) base.Inserer(cle, cle % 97, donnees);
    for (std::uint32_t cle : j.ClesModifiees) {
      sqlite3_bind_int64(maj, 1, cle);
      Verifier(sqlite3_step(maj), base.db);
      // Each statement is reset as soon as it has run, so none is still active when ROLLBACK
      // comes.
      sqlite3_reset(maj);
    }
    for (std::uint32_t cle : j.ClesSupprimees) {
      sqlite3_bind_int64(sup, 1, cle);
      Verifier(sqlite3_step(sup), base.db);
      sqlite3_reset(sup);
    }
    base.Executer("ROLLBACK");
  }
  if (base.Compter() != state.range(0)) throw std::runtime_error("annulation incomplète");
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(j.NouvellesCles.size() + j.ClesModifiees.size() + j.ClesSupprimees.size()));
}

// These sizes become the suffix of the run names, such as "Qo_Recherche/1000", and must match the
// list that main looks up.
void Tailles(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Qo_Insertion)->Apply(Tailles);
BENCHMARK(SQLite_Insertion)->Apply(Tailles);
BENCHMARK(Qo_Recherche)->Apply(Tailles);
BENCHMARK(SQLite_Recherche)->Apply(Tailles);
BENCHMARK(Qo_Parcours)->Apply(Tailles);
BENCHMARK(SQLite_Parcours)->Apply(Tailles);
BENCHMARK(Qo_Suppression)->Apply(Tailles);
BENCHMARK(SQLite_Suppression)->Apply(Tailles);
BENCHMARK(Qo_TransactionAnnulee)->Apply(Tailles);
BENCHMARK(SQLite_TransactionAnnulee)->Apply(Tailles);

// Keeps the time of every run (per iteration, real time) to print the ratios at the end.
class TRapporteur : public benchmark::ConsoleReporter {
 public:
  // Keeps plain runs only, leaving out aggregates such as means. With repetitions, the last run of
  // a name replaces the earlier ones. The base class then prints the usual console lines.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && r.iterations > 0)
        temps[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> temps;  // seconds per iteration
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  DemarrerModulesDuProgramme();
  TRapporteur rapporteur;
  benchmark::RunSpecifiedBenchmarks(&rapporteur);
  std::printf("\n%-20s %8s %14s %14s %16s\n", "workload", "records", "Qo (us)", "SQLite (us)", "SQLite / Qo");
  for (const char* travail : {"Insertion", "Recherche", "Parcours", "Suppression", "TransactionAnnulee"})
    for (const char* n : {"1000", "10000", "100000"}) {
      const auto qo = rapporteur.temps.find(std::string("Qo_") + travail + "/" + n);
      const auto sq = rapporteur.temps.find(std::string("SQLite_") + travail + "/" + n);
      // A command-line filter can leave out one side, and a ratio needs both.
      if (qo == rapporteur.temps.end() || sq == rapporteur.temps.end()) continue;
      // Seconds become microseconds. A ratio above 1 means Qo was faster: 300 us against 900 us
      // prints 3.00x.
      std::printf("%-20s %8s %14.1f %14.1f %15.2fx\n", travail, n, qo->second * 1e6, sq->second * 1e6, sq->second / qo->second);
    }
  benchmark::Shutdown();
  ArreterModulesDuProgramme();
  return 0;
}
