// Course-resource relations of a generated school (2,000 courses, 12,000 relations, 150
// teachers, 60 classes, 80 rooms; each course has two teachers, two classes, one room and
// one more teacher or room on half the year): the course walk of every teacher on weeks 1 to
// 26 and the resource walk of every course on the whole year, beside SQLite in memory holding
// the same relations with the same two indexes, read by prepared "SELECT ... ORDER BY"
// statements. One run; the visits of both sides are counted and must agree.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "app/persistence/ModulesDuProgramme.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"

using namespace brevanor;

namespace {

// Times two walks over one set of course-resource relations, through the program's own tables and
// through SQLite. Ecole builds both stores on its first call, writing each random relation to the
// two sides together, and later calls return the same object. Four counting functions do the
// walks, and Banc turns each into a benchmark. main starts the modules before the school is built,
// refuses to time anything if the counts differ, and releases the statements, connection and base
// before stopping the modules.
constexpr std::uint32_t NombreCours = 2000, NombreProfesseurs = 150, NombreClasses = 60, NombreSalles = 80;

// The resource kinds the relations name, each a bare record of its own.
struct TRessourceBanc {
  // Only the record number given by Creer matters to the relations, so the fields keep their
  // defaults.
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
};
constexpr std::array bancChamps{ChampEntier("Ident", offsetof(TRessourceBanc, Ident), 0)};
constexpr TGenreTable BancGenre(const char* nom, const char* classe, std::uint32_t module) {
  return {.Nom = nom, .ClasseTable = classe, .Module = module, .TailleMemoire = sizeof(TRessourceBanc),
          .TailleReseau = 4, .Champs = bancChamps};
}
// Ecole indexes this array by resource kind number, alongside the counts in nombres, so the order
// must follow the kind constants.
constinit const TGenreTable bancRessources[] = {
    BancGenre("PROFESSEUR", "TNetProfesseurBanc", 951), BancGenre("GROUPE", "TNetGroupeBanc", 952),
    BancGenre("CLASSE", "TNetClasseBanc", 953), BancGenre("PARTIEDECLASSE", "TNetPartieBanc", 954),
    BancGenre("SALLE", "TNetSalleBanc", 955)};

// Packs the seven bytes of a week set into one integer, with byte i starting at bit 8 * i: bytes 3
// and 1 followed by zeros give 3 + 256 = 259. The widening must come before the shift, which
// reaches 48 bits. The result stays below 2^56, so it remains positive as a signed SQLite integer.
std::uint64_t Masque(const TypeDomaineHebdomadaire& d) {
  std::uint64_t m = 0;
  for (std::size_t i = 0; i < 7; ++i) m |= static_cast<std::uint64_t>(d[i]) << (8 * i);
  return m;
}

// Contexte is declared before Base because Base is created with a pointer to it, and members are
// destroyed in reverse order. The SQLite handles are plain pointers that main releases.
struct TEcole {
  std::unique_ptr<TContexteApplication> Contexte = std::make_unique<TContexteApplication>();
  TPossede<TNetBaseZoK> Base;
  std::vector<std::uint32_t> Cours, Professeurs;
  sqlite3* Db = nullptr;
  sqlite3_stmt* ParRessource = nullptr;
  sqlite3_stmt* ParCours = nullptr;
};

void Executer(sqlite3* db, const char* sql) {
  char* erreur = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &erreur) != SQLITE_OK) {
    std::fprintf(stderr, "%s\n", erreur);
    std::abort();
  }
}

TEcole& Ecole() {
  // The static initializer runs once, on the first call. main makes that call before the
  // benchmarks, so construction is never timed.
  static TEcole e = [] {
    TEcole r;
    // Kinds already known by name are left alone. Registration must come before DeclarerTablesDe
    // below, which declares tables from the registry.
    for (const TGenreTable& g : bancRessources)
      if (GenreParNom(g.Nom) == nullptr && !EnregistrerGenre(g)) std::abort();
    r.Base = CreerPossede<TNetBaseZoK>(r.Contexte.get(), 0, "/tmp/brevanor-banc-relations.ZOK");
    r.Base->DeclarerTablesDe(RegistreGenresTables());
    TNetBase* base = r.Base.get();
    std::vector<std::uint32_t> ressources[NombreGenresRessources];
    // Groups and class parts get no records, so their lists stay empty.
    const std::uint32_t nombres[NombreGenresRessources] = {NombreProfesseurs, 0, NombreClasses, 0, NombreSalles};
    for (std::uint8_t g = 0; g < NombreGenresRessources; ++g) {
      TNetGenre* t = TableDuGenre(base, bancRessources[g].Nom);
      for (std::uint32_t i = 0; i < nombres[g]; ++i) {
        TRessourceBanc a;
        std::uint32_t n = 0;
        // A non-null result is an error; on success n holds the new record's number, which the
        // relations refer to.
        if (TErreur* err [[maybe_unused]] = t->Creer(&a, n)) std::abort();
        ressources[g].push_back(n);
      }
    }
    r.Professeurs = ressources[GenreProfesseur];
    TNetGenre* cours = TCours::Table(base);
    for (std::uint32_t i = 0; i < NombreCours; ++i) {
      TypeCours c;
      c.DomaineCours = c.DomainePotentiel = TypeDomaineHebdomadaire::AnneeEntiere();
      std::uint32_t n = 0;
      if (TErreur* err [[maybe_unused]] = cours->Creer(&c, n)) std::abort();
      r.Cours.push_back(n);
    }
    if (sqlite3_open(":memory:", &r.Db) != SQLITE_OK) std::abort();
    Executer(r.Db, "CREATE TABLE rel(id INTEGER PRIMARY KEY, cours INTEGER, genre INTEGER, ressource INTEGER, "
                   "semaines INTEGER)");
    // Each index starts with the columns its query fixes by equality and continues in the ORDER BY
    // order, so SQLite can return rows in index order without sorting.
    Executer(r.Db, "CREATE INDEX rel3 ON rel(genre, ressource, cours)");
    Executer(r.Db, "CREATE INDEX rel4 ON rel(cours, genre, ressource)");
    sqlite3_stmt* inserer = nullptr;
    sqlite3_prepare_v2(r.Db, "INSERT INTO rel(cours, genre, ressource, semaines) VALUES (?, ?, ?, ?)", -1, &inserer,
                       nullptr);
    Executer(r.Db, "BEGIN");
    TNetGenre* relations = TRelationCoursRessource::Table(base);
    // A fixed seed gives the same relations on every run.
    std::mt19937 alea(15);
    // Writes one relation to both stores with the same numbers and weeks. Adding relations any
    // other way would make the counts in main disagree.
    const auto ajouter = [&](std::uint32_t c, std::uint8_t g, std::uint32_t ressource,
                             const TypeDomaineHebdomadaire& semaines) {
      TypeRelationCoursRessource a = TRelationCoursRessource::Initialiser(base);
      a.Cours = c;
      a.GenreRessource = g;
      a.Ressource = ressource;
      a.DomaineRelation = semaines;
      std::uint32_t n = 0;
      if (TErreur* err [[maybe_unused]] = relations->Creer(&a, n)) std::abort();
      sqlite3_bind_int64(inserer, 1, c);
      sqlite3_bind_int64(inserer, 2, g);
      sqlite3_bind_int64(inserer, 3, ressource);
      sqlite3_bind_int64(inserer, 4, static_cast<sqlite3_int64>(Masque(semaines)));
      if (sqlite3_step(inserer) != SQLITE_DONE) std::abort();
      sqlite3_reset(inserer);
    };
    // Valid only for kinds that have records: an empty list would mean a modulo by zero.
    const auto choisir = [&](std::uint8_t g) { return ressources[g][alea() % ressources[g].size()]; };
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    const TypeDomaineHebdomadaire moities[] = {TypeDomaineHebdomadaire::Intervalle(1, 26),
                                               TypeDomaineHebdomadaire::Intervalle(27, 52)};
    // Six relations per course make 2,000 * 6 = 12,000. The draws are independent, so a course can
    // get the same teacher or class twice; SQLite keeps these as separate rows, and the walks on
    // the other side must count them separately too.
    for (std::uint32_t c : r.Cours) {
      ajouter(c, GenreProfesseur, choisir(GenreProfesseur), annee);
      ajouter(c, GenreProfesseur, choisir(GenreProfesseur), moities[alea() % 2]);
      ajouter(c, GenreClasse, choisir(GenreClasse), annee);
      ajouter(c, GenreClasse, choisir(GenreClasse), annee);
      ajouter(c, GenreSalle, choisir(GenreSalle), annee);
      const std::uint8_t g = alea() % 2 == 0 ? GenreProfesseur : GenreSalle;
      ajouter(c, g, choisir(g), moities[alea() % 2]);
    }
    Executer(r.Db, "COMMIT");
    sqlite3_finalize(inserer);
    // The third parameter is a week mask; a nonzero AND keeps relations that share at least one
    // week with it.
    sqlite3_prepare_v2(r.Db,
                       "SELECT cours, semaines FROM rel WHERE genre = ? AND ressource = ? AND (semaines & ?) != 0 "
                       "ORDER BY genre, ressource, cours",
                       -1, &r.ParRessource, nullptr);
    sqlite3_prepare_v2(r.Db,
                       "SELECT genre, ressource, semaines FROM rel WHERE cours = ? AND (semaines & ?) != 0 "
                       "ORDER BY cours, genre, ressource",
                       -1, &r.ParCours, nullptr);
    return r;
  }();
  return e;
}

// Used by both teacher walks, directly on one side and through Masque on the other, so the two
// filter on the same weeks.
const TypeDomaineHebdomadaire SemainesParProfesseur = TypeDomaineHebdomadaire::Intervalle(1, 26);

// The callback only counts. It returns false so that the walk goes on to the next course; a walk
// cut short would show up as a disagreement in main.
std::uint64_t VisitesParProfesseurQo(TEcole& e) {
  std::uint64_t visites = 0;
  for (std::uint32_t p : e.Professeurs)
    (void)TRelationCoursRessource::PourChaqueCoursDeRessourceSurDomaine(
        e.Base.get(), GenreProfesseur, p, StatutCoursNormal, SemainesParProfesseur, VisiteSansFusion,
        [&](const TVisiteCours&) {
          ++visites;
          return false;
        });
  return visites;
}

std::uint64_t VisitesParCoursQo(TEcole& e) {
  std::uint64_t visites = 0;
  for (std::uint32_t c : e.Cours)
    (void)TRelationCoursRessource::PourChaqueRessourceDuCours(e.Base.get(), c, TypeDomaineHebdomadaire::AnneeEntiere(),
                                                              VisiteSansFusion, [&](const TVisiteRessource&) {
                                                                ++visites;
                                                                return false;
                                                              });
  return visites;
}

std::uint64_t VisitesParProfesseurSQLite(TEcole& e) {
  std::uint64_t visites = 0;
  for (std::uint32_t p : e.Professeurs) {
    sqlite3_bind_int64(e.ParRessource, 1, GenreProfesseur);
    sqlite3_bind_int64(e.ParRessource, 2, p);
    sqlite3_bind_int64(e.ParRessource, 3, static_cast<sqlite3_int64>(Masque(SemainesParProfesseur)));
    while (sqlite3_step(e.ParRessource) == SQLITE_ROW) ++visites;
    // A statement must be reset before new values can be bound, so this prepares the next
    // teacher's turn.
    sqlite3_reset(e.ParRessource);
  }
  return visites;
}

std::uint64_t VisitesParCoursSQLite(TEcole& e) {
  std::uint64_t visites = 0;
  for (std::uint32_t c : e.Cours) {
    sqlite3_bind_int64(e.ParCours, 1, c);
    sqlite3_bind_int64(e.ParCours, 2, static_cast<sqlite3_int64>(Masque(TypeDomaineHebdomadaire::AnneeEntiere())));
    while (sqlite3_step(e.ParCours) == SQLITE_ROW) ++visites;
    sqlite3_reset(e.ParCours);
  }
  return visites;
}

// The walk is a template argument, so one body serves all four benchmarks.
template <std::uint64_t (*Marche)(TEcole&)>
void Banc(benchmark::State& etat) {
  TEcole& e = Ecole();
  std::uint64_t visites = 0;
  for (auto _ : etat) {
    visites = Marche(e);
    benchmark::DoNotOptimize(visites);
  }
  // Reports the count of one pass. The course walk covers the whole year and meets all 12,000
  // relations; the teacher walk meets about 2,000 + 1,000 + 500 = 3,500, since half-year relations
  // fall in weeks 1 to 26 about half the time.
  etat.counters["visites"] = static_cast<double>(visites);
}

// Named wrappers, because BENCHMARK takes the displayed name from the function it is given.
void Relations_CoursDeChaqueProfesseur_Qo(benchmark::State& etat) { Banc<&VisitesParProfesseurQo>(etat); }
void Relations_CoursDeChaqueProfesseur_SQLite(benchmark::State& etat) { Banc<&VisitesParProfesseurSQLite>(etat); }
void Relations_RessourcesDeChaqueCours_Qo(benchmark::State& etat) { Banc<&VisitesParCoursQo>(etat); }
void Relations_RessourcesDeChaqueCours_SQLite(benchmark::State& etat) { Banc<&VisitesParCoursSQLite>(etat); }

}  // namespace

BENCHMARK(Relations_CoursDeChaqueProfesseur_Qo)->Unit(benchmark::kMillisecond);
BENCHMARK(Relations_CoursDeChaqueProfesseur_SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK(Relations_RessourcesDeChaqueCours_Qo)->Unit(benchmark::kMillisecond);
BENCHMARK(Relations_RessourcesDeChaqueCours_SQLite)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  DemarrerModulesDuProgramme();
  {
    // This first call builds the school, which needs the modules already started.
    TEcole& e = Ecole();
    // Both sides see the same relations.
    if (VisitesParProfesseurQo(e) != VisitesParProfesseurSQLite(e) || VisitesParCoursQo(e) != VisitesParCoursSQLite(e)) {
      std::fprintf(stderr, "the walks disagree\n");
      return 1;
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  TEcole& e = Ecole();
  sqlite3_finalize(e.ParRessource);
  sqlite3_finalize(e.ParCours);
  sqlite3_close(e.Db);
  // The school is a static object that would otherwise outlive main, so the base is released here,
  // while the modules are still running.
  e.Base.reset();
  ArreterModulesDuProgramme();
  return 0;
}
