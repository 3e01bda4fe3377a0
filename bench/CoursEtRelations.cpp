// Courses and their relations in a generated school: 2,000 courses (a tenth of them fathers
// with two children placed inside them) and 8,000 course-resource relations, every course
// loaded from its 104-byte stored record. Measured side by side in one run with SQLite in
// memory holding the same rows and indexes: the course reads (absolute place, occupation,
// weeks within weeks 1 to 26) of every course, the relations of every course, and the
// write-back of a moved course through the timetable access (its references checked, its
// identifier, date of change and alternation set, in a transaction of the base) against an
// UPDATE of one row. The reads of both sides are summed and must agree.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "app/persistence/ModulesDuProgramme.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/RelationCours.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"

using namespace brevanor;

namespace {

constexpr std::uint32_t NombreCoursEcole = 2000, NombreProfesseursEcole = 150, NombreClassesEcole = 60,
                        NombreSallesEcole = 80;

// The kinds the courses and relations name, each a bare record when the program has none.
struct TRecordEcole {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
};
constexpr std::array ecoleChamps{ChampEntier("Ident", offsetof(TRecordEcole, Ident), 0)};
constexpr TGenreTable EcoleGenre(const char* nom, const char* classe, std::uint32_t module) {
  return {.Nom = nom, .ClasseTable = classe, .Module = module, .TailleMemoire = sizeof(TRecordEcole),
          .TailleReseau = 4, .Champs = ecoleChamps};
}
constinit const TGenreTable ecoleGenres[] = {
    EcoleGenre("PROFESSEUR", "TNetProfesseurEcole", 961), EcoleGenre("GROUPE", "TNetGroupeEcole", 962),
    EcoleGenre("CLASSE", "TNetClasseEcole", 963),         EcoleGenre("PARTIEDECLASSE", "TNetPartieEcole", 964),
    EcoleGenre("SALLE", "TNetSalleEcole", 965),           EcoleGenre("MATIERE", "TNetMatiereEcole", 966),
    EcoleGenre("DISCIPLINE", "TNetDisciplineEcole", 967), EcoleGenre("PONDERATION", "TNetPonderationEcole", 968),
    EcoleGenre("ALTERNANCE", "TNetAlternanceEcole", 969), EcoleGenre("MODALITE", "TNetModaliteEcole", 970)};

std::int64_t MasqueEcole(const TypeDomaineHebdomadaire& d) {
  std::uint64_t m = 0;
  for (std::size_t i = 0; i < 7; ++i) m |= static_cast<std::uint64_t>(d[i]) << (8 * i);
  return static_cast<std::int64_t>(m);
}

void ExecuterEcole(sqlite3* db, const char* sql) {
  char* erreur = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &erreur) != SQLITE_OK) {
    std::fprintf(stderr, "%s\n", erreur);
    std::abort();
  }
}

// A record of the kind: its first one, else a new blank one.
std::uint32_t RecordEcole(TNetBase* base, const char* nom) {
  TNetGenre* t = TableDuGenre(base, nom);
  if (t == nullptr) std::abort();
  if (t->NombreArticles() > 0 && TypeQo::Premier(t->Curseur(), 1)) return TypeQo::ArticleCourant(t->Curseur());
  std::vector<std::uint8_t> a(t->Genre().TailleMemoire, 0);
  std::uint32_t n = 0;
  if (TErreur* e [[maybe_unused]] = t->Creer(a.data(), n)) std::abort();
  return n;
}

struct TEcoleCours {
  std::unique_ptr<TContexteApplication> Contexte = std::make_unique<TContexteApplication>();
  TPossede<TNetBaseZoK> Base;
  std::vector<std::uint32_t> Cours;  // every course, fathers, children and simple ones
  std::vector<std::uint32_t> Deplaces;  // the simple courses the write-back moves
  sqlite3* Db = nullptr;
  sqlite3_stmt* LectureCours = nullptr;
  sqlite3_stmt* RelationsCours = nullptr;
  sqlite3_stmt* Deplacer = nullptr;
};

const TypeDomaineHebdomadaire SemainesLues = TypeDomaineHebdomadaire::Intervalle(1, 26);

TEcoleCours& EcoleCours() {
  static TEcoleCours e = [] {
    TEcoleCours r;
    for (const TGenreTable& g : ecoleGenres)
      if (GenreParNom(g.Nom) == nullptr && !EnregistrerGenre(g)) std::abort();
    r.Base = CreerPossede<TNetBaseZoK>(r.Contexte.get(), 0, "/tmp/brevanor-banc-cours.ZOK");
    r.Base->DeclarerTablesDe(RegistreGenresTables());
    TNetBase* base = r.Base.get();
    r.Contexte->DefinirHorloge([] { return 46000.0; });
    std::vector<std::uint32_t> ressources[NombreGenresRessources];
    const std::uint32_t nombres[NombreGenresRessources] = {NombreProfesseursEcole, 0, NombreClassesEcole, 0,
                                                           NombreSallesEcole};
    for (std::uint8_t g = 0; g < NombreGenresRessources; ++g) {
      TNetGenre* t = TableDuGenre(base, ecoleGenres[g].Nom);
      std::vector<std::uint8_t> a(t->Genre().TailleMemoire, 0);
      for (std::uint32_t i = 0; i < nombres[g]; ++i) {
        std::uint32_t n = 0;
        if (TErreur* err [[maybe_unused]] = t->Creer(a.data(), n)) std::abort();
        ressources[g].push_back(n);
      }
    }
    TypeCours modele;
    modele.Matiere = RecordEcole(base, "MATIERE");
    modele.Discipline = RecordEcole(base, "DISCIPLINE");
    modele.Ponderation = RecordEcole(base, "PONDERATION");
    modele.Alternance = RecordEcole(base, "ALTERNANCE");
    modele.Modalite = RecordEcole(base, "MODALITE");
    modele.Periode = PS_SemaineAB;
    modele.Etat = EC_Pose;

    if (sqlite3_open(":memory:", &r.Db) != SQLITE_OK) std::abort();
    ExecuterEcole(r.Db, "CREATE TABLE cours(id INTEGER PRIMARY KEY, statut INTEGER, parente INTEGER, pere INTEGER, "
                        "place INTEGER, duree INTEGER, periode INTEGER, domaine INTEGER, potentiel INTEGER, "
                        "fractionnable INTEGER, derniere REAL)");
    ExecuterEcole(r.Db, "CREATE INDEX cours7 ON cours(statut, parente, pere)");
    ExecuterEcole(r.Db, "CREATE TABLE rel(id INTEGER PRIMARY KEY, cours INTEGER, genre INTEGER, ressource INTEGER, "
                        "semaines INTEGER)");
    ExecuterEcole(r.Db, "CREATE INDEX rel3 ON rel(genre, ressource, cours)");
    ExecuterEcole(r.Db, "CREATE INDEX rel4 ON rel(cours, genre, ressource)");
    sqlite3_stmt* insererCours = nullptr;
    sqlite3_stmt* insererRelation = nullptr;
    sqlite3_prepare_v2(r.Db, "INSERT INTO cours VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)", -1, &insererCours, nullptr);
    sqlite3_prepare_v2(r.Db, "INSERT INTO rel(cours, genre, ressource, semaines) VALUES (?, ?, ?, ?)", -1,
                       &insererRelation, nullptr);
    ExecuterEcole(r.Db, "BEGIN");

    TNetGenre* cours = TCours::Table(base);
    std::mt19937 alea(19);
    std::vector<std::uint8_t> stocke(TailleReseauCours);
    // Each course goes through its stored form, as when a base file is read.
    const auto charger = [&](TypeCours c) {
      if (!ConvertirVersReseau(GenreCours, base, &c, stocke.data())) std::abort();
      TypeCours lu;
      if (!ConvertirVersMemoire(GenreCours, base, stocke.data(), &lu)) std::abort();
      lu.CoursPere = c.CoursPere;
      std::uint32_t n = 0;
      if (TErreur* err [[maybe_unused]] = cours->Creer(&lu, n)) std::abort();
      if (lu.Parente != PC_CoursFils) {
        lu.CoursPere = n;
        if (!TypeQo::Modifier(cours->Curseur(), n, &lu)) std::abort();
      }
      sqlite3_bind_int64(insererCours, 1, n);
      sqlite3_bind_int64(insererCours, 2, lu.StatutCours);
      sqlite3_bind_int64(insererCours, 3, lu.Parente);
      sqlite3_bind_int64(insererCours, 4, lu.CoursPere);
      sqlite3_bind_int64(insererCours, 5, lu.Place);
      sqlite3_bind_int64(insererCours, 6, lu.Duree);
      sqlite3_bind_int64(insererCours, 7, lu.Periode);
      sqlite3_bind_int64(insererCours, 8, MasqueEcole(lu.DomaineCours));
      sqlite3_bind_int64(insererCours, 9, MasqueEcole(lu.DomainePotentiel));
      sqlite3_bind_int64(insererCours, 10, lu.Fractionnable);
      if (sqlite3_step(insererCours) != SQLITE_DONE) std::abort();
      sqlite3_reset(insererCours);
      r.Cours.push_back(n);
      return n;
    };
    const TypeDomaineHebdomadaire moities[] = {TypeDomaineHebdomadaire::Intervalle(1, 26),
                                               TypeDomaineHebdomadaire::Intervalle(27, 52),
                                               TypeDomaineHebdomadaire::AnneeEntiere()};
    while (r.Cours.size() < NombreCoursEcole) {
      TypeCours c = modele;
      c.Place = alea() % 90;
      c.Duree = 1 + alea() % 3;
      c.DomainePotentiel = c.DomaineCours = moities[alea() % 3];
      c.IdentifiantCours = static_cast<std::uint32_t>(r.Cours.size()) + 1;
      if (r.Cours.size() % 10 == 0 && r.Cours.size() + 3 <= NombreCoursEcole) {
        c.Parente = PC_CoursPere;
        c.Duree = 4;
        const std::uint32_t pere = charger(c);
        for (std::uint32_t k = 0; k < 2; ++k) {
          TypeCours f = c;
          f.Parente = PC_CoursFils;
          f.CoursPere = pere;
          f.Place = k * 2;
          f.Duree = 2;
          f.IdentifiantCours = static_cast<std::uint32_t>(r.Cours.size()) + 1;
          const std::uint32_t fils = charger(f);
          if (!CreerRelationCours(base, pere, fils)) std::abort();
        }
      } else {
        r.Deplaces.push_back(charger(c));
      }
    }

    TNetGenre* relations = TRelationCoursRessource::Table(base);
    const auto ajouter = [&](std::uint32_t c, std::uint8_t g, const TypeDomaineHebdomadaire& semaines) {
      TypeRelationCoursRessource a = TRelationCoursRessource::Initialiser(base);
      a.Cours = c;
      a.GenreRessource = g;
      a.Ressource = ressources[g][alea() % ressources[g].size()];
      a.DomaineRelation = semaines;
      std::uint32_t n = 0;
      if (TErreur* err [[maybe_unused]] = relations->Creer(&a, n)) std::abort();
      sqlite3_bind_int64(insererRelation, 1, c);
      sqlite3_bind_int64(insererRelation, 2, g);
      sqlite3_bind_int64(insererRelation, 3, a.Ressource);
      sqlite3_bind_int64(insererRelation, 4, MasqueEcole(semaines));
      if (sqlite3_step(insererRelation) != SQLITE_DONE) std::abort();
      sqlite3_reset(insererRelation);
    };
    for (std::uint32_t c : r.Cours) {
      ajouter(c, GenreProfesseur, TypeDomaineHebdomadaire::AnneeEntiere());
      ajouter(c, GenreClasse, TypeDomaineHebdomadaire::AnneeEntiere());
      ajouter(c, GenreSalle, TypeDomaineHebdomadaire::AnneeEntiere());
      ajouter(c, alea() % 2 == 0 ? GenreProfesseur : GenreSalle, moities[alea() % 2]);
    }
    ExecuterEcole(r.Db, "COMMIT");
    sqlite3_finalize(insererCours);
    sqlite3_finalize(insererRelation);
    // The absolute place (a child adds its father's, a normal course stops at NONPLACE), the
    // occupation and the weeks within the set (the whole possible weeks for a course that
    // cannot be split), read by number.
    sqlite3_prepare_v2(r.Db,
                       "SELECT min(c.place + CASE WHEN c.parente = 2 THEN p.place ELSE 0 END, ?2), c.duree, "
                       "c.periode, c.domaine, CASE WHEN c.fractionnable = 0 THEN c.potentiel ELSE c.potentiel & ?3 END "
                       "FROM cours c LEFT JOIN cours p ON p.id = c.pere WHERE c.id = ?1",
                       -1, &r.LectureCours, nullptr);
    sqlite3_prepare_v2(r.Db, "SELECT id FROM rel WHERE cours = ? ORDER BY cours, genre, ressource", -1,
                       &r.RelationsCours, nullptr);
    sqlite3_prepare_v2(r.Db, "UPDATE cours SET place = ?, derniere = ? WHERE id = ?", -1, &r.Deplacer, nullptr);
    return r;
  }();
  return e;
}

// Sums of what the reads give, compared between the two sides.
std::uint64_t LecturesQo(TEcoleCours& e) {
  TNetBase* base = e.Base.get();
  std::uint64_t somme = 0;
  for (std::uint32_t c : e.Cours) {
    const TypeOccupationCours o = TCours::GetOccupation(base, c);
    somme += o.Place + TCours::GetPlace(base, c) + o.Duree + o.Periode + static_cast<std::uint64_t>(o.Domaine.Compter());
    somme += static_cast<std::uint64_t>(TCours::GetSemainesDansDomaine(base, c, SemainesLues, true, false).Compter());
  }
  return somme;
}

std::uint64_t LecturesSQLite(TEcoleCours& e) {
  std::uint64_t somme = 0;
  const std::uint32_t nonPlace = TCours::NonPlace(e.Base.get());
  for (std::uint32_t c : e.Cours) {
    sqlite3_bind_int64(e.LectureCours, 1, c);
    sqlite3_bind_int64(e.LectureCours, 2, nonPlace);
    sqlite3_bind_int64(e.LectureCours, 3, MasqueEcole(SemainesLues));
    while (sqlite3_step(e.LectureCours) == SQLITE_ROW) {
      somme += static_cast<std::uint64_t>(sqlite3_column_int64(e.LectureCours, 0)) * 2 +
               static_cast<std::uint64_t>(sqlite3_column_int64(e.LectureCours, 1)) +
               static_cast<std::uint64_t>(sqlite3_column_int64(e.LectureCours, 2)) +
               static_cast<std::uint64_t>(__builtin_popcountll(static_cast<std::uint64_t>(sqlite3_column_int64(e.LectureCours, 3)))) +
               static_cast<std::uint64_t>(__builtin_popcountll(static_cast<std::uint64_t>(sqlite3_column_int64(e.LectureCours, 4))));
    }
    sqlite3_reset(e.LectureCours);
  }
  return somme;
}

std::uint64_t RelationsQo(TEcoleCours& e) {
  std::uint64_t n = 0;
  for (std::uint32_t c : e.Cours) n += TRelationCoursRessource::RelationsDuCours(e.Base.get(), c).size();
  return n;
}

std::uint64_t RelationsSQLite(TEcoleCours& e) {
  std::uint64_t n = 0;
  for (std::uint32_t c : e.Cours) {
    sqlite3_bind_int64(e.RelationsCours, 1, c);
    while (sqlite3_step(e.RelationsCours) == SQLITE_ROW) ++n;
    sqlite3_reset(e.RelationsCours);
  }
  return n;
}

// One moved course per call, taken in turn; the place goes back and forth.
std::uint64_t DeplacerQo(TEcoleCours& e, std::size_t i) {
  const std::uint32_t c = e.Deplaces[i % e.Deplaces.size()];
  TNetGenre* t = TCours::Table(e.Base.get());
  if (!t->AllerA(c)) std::abort();
  auto* courant = reinterpret_cast<TypeCours*>(t->Article());
  courant->Place = courant->Place % 2 == 0 ? courant->Place + 1 : courant->Place - 1;
  TResultat* r = ServicesEmploiDuTemps(*e.Contexte, 0).Acces->EnregistrerCoursCourant();
  if (r != nullptr) {
    std::fprintf(stderr, "%s\n", r->Message().c_str());
    std::abort();
  }
  return 1;
}

std::uint64_t DeplacerSQLite(TEcoleCours& e, std::size_t i) {
  const std::uint32_t c = e.Deplaces[i % e.Deplaces.size()];
  sqlite3_bind_int64(e.Deplacer, 1, static_cast<sqlite3_int64>(i % 90));
  sqlite3_bind_double(e.Deplacer, 2, 46000.0);
  sqlite3_bind_int64(e.Deplacer, 3, c);
  if (sqlite3_step(e.Deplacer) != SQLITE_DONE) std::abort();
  sqlite3_reset(e.Deplacer);
  return 1;
}

template <std::uint64_t (*Marche)(TEcoleCours&)>
void BancEcole(benchmark::State& etat) {
  TEcoleCours& e = EcoleCours();
  std::uint64_t resultat = 0;
  for (auto _ : etat) {
    resultat = Marche(e);
    benchmark::DoNotOptimize(resultat);
  }
  etat.counters["somme"] = static_cast<double>(resultat);
}

template <std::uint64_t (*Ecrire)(TEcoleCours&, std::size_t)>
void BancEcriture(benchmark::State& etat) {
  TEcoleCours& e = EcoleCours();
  std::size_t i = 0;
  for (auto _ : etat) benchmark::DoNotOptimize(Ecrire(e, i++));
}

void Cours_LecturesDeChaqueCours_Qo(benchmark::State& etat) { BancEcole<&LecturesQo>(etat); }
void Cours_LecturesDeChaqueCours_SQLite(benchmark::State& etat) { BancEcole<&LecturesSQLite>(etat); }
void Cours_RelationsDeChaqueCours_Qo(benchmark::State& etat) { BancEcole<&RelationsQo>(etat); }
void Cours_RelationsDeChaqueCours_SQLite(benchmark::State& etat) { BancEcole<&RelationsSQLite>(etat); }
void Cours_EnregistrerUnCoursDeplace_Qo(benchmark::State& etat) { BancEcriture<&DeplacerQo>(etat); }
void Cours_EnregistrerUnCoursDeplace_SQLite(benchmark::State& etat) { BancEcriture<&DeplacerSQLite>(etat); }

}  // namespace

BENCHMARK(Cours_LecturesDeChaqueCours_Qo)->Unit(benchmark::kMillisecond);
BENCHMARK(Cours_LecturesDeChaqueCours_SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK(Cours_RelationsDeChaqueCours_Qo)->Unit(benchmark::kMillisecond);
BENCHMARK(Cours_RelationsDeChaqueCours_SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK(Cours_EnregistrerUnCoursDeplace_Qo)->Unit(benchmark::kMicrosecond);
BENCHMARK(Cours_EnregistrerUnCoursDeplace_SQLite)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  DemarrerModulesDuProgramme();
  {
    TEcoleCours& e = EcoleCours();
    // Both sides read the same courses and relations.
    if (LecturesQo(e) != LecturesSQLite(e) || RelationsQo(e) != RelationsSQLite(e)) {
      std::fprintf(stderr, "the reads disagree: %llu / %llu, %llu / %llu\n",
                   static_cast<unsigned long long>(LecturesQo(e)), static_cast<unsigned long long>(LecturesSQLite(e)),
                   static_cast<unsigned long long>(RelationsQo(e)), static_cast<unsigned long long>(RelationsSQLite(e)));
      return 1;
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  TEcoleCours& e = EcoleCours();
  sqlite3_finalize(e.LectureCours);
  sqlite3_finalize(e.RelationsCours);
  sqlite3_finalize(e.Deplacer);
  sqlite3_close(e.Db);
  e.Base.reset();
  ArreterModulesDuProgramme();
  return 0;
}
