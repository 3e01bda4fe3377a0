// One level of a large school built through the product's orders, read as the forecast windows
// read it. The service preparation of the whole level: 48 classes, every class selected, 24
// forecast services each, identical services of different classes grouped on one row (one
// subject in three gives a quarter of the classes half an hour more, so that subject makes two
// groups). The structure rows by forecast class: 48 forecast classes of the level, each in one
// of four MEF of 24 subject relations (one in three with split hours too), a service per
// relation with its own headcount, and each class's pupils credited once per subject on its
// larger row. Beside each, the same groups (their sizes) and the same credited headcounts (per
// subject, with the rows credited) by SQL over an in-memory SQLite copy of the records; the
// program stops when the two sides disagree.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "BasesBanc.h"
#include "CopieSQLite.h"
#include "ExecuterBancs.h"
#include "engine/OutilsBaseProduit.h"
#include "forecast/windows/models/LignesStructurePrev.h"
#include "forecast/windows/models/PreparationServices.h"
#include "model/courses/Classes.h"
#include "model/courses/Mef.h"
#include "model/courses/ProceduresClasse.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/RelationsClassePrevMef.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/forecast/RelationsStructureServiceClassePrev.h"
#include "model/forecast/RoutinesServicesPrevisionnels.h"
#include "model/forecast/ServicesClassePrev.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/reference/ProceduresMatiere.h"

using namespace brevanor;

namespace {

// The counts set the expected result: 48 classes by 24 subjects give 1,152 forecast services, and
// 48 forecast classes over 4 MEF give 12 classes to each MEF.
constexpr std::uint32_t NombreClasses = 48, NombreMatieres = 24, NombreMEF = 4;
// Durations are fractions of a day, so one hour is 1/24.
constexpr double Heure = 1.0 / 24;

// Ends the whole process at once, so no later benchmark runs on a school that was refused or after
// a disagreement with SQL.
[[noreturn]] void Echec(const std::string& quoi) {
  std::fprintf(stderr, "bench_structures_prevision: %s\n", quoi.c_str());
  std::abort();
}

void Verifier(bool fait, TResultatParCode* r, const char* quoi) {
  if (!fait) Echec(std::string(quoi) + " refused");
  Liberer(r);
}

// Turns a fraction of a day into whole minutes, adding 0.5 before the cast so that a non-negative
// value goes to the nearest minute. Two and a half hours times 1440 may come out just under 150,
// and plain truncation would make it 149. SQL can then group durations as exact integers.
std::int64_t Minutes(double jours) { return static_cast<std::int64_t>(jours * 1440 + 0.5); }

// The vectors keep record numbers in creation order, so the loop indices m, f and c also find the
// subject, MEF or class made at that step. The benchmarks read these members directly.
struct TNiveauEcole {
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  // The process number in the name keeps two runs started at the same time from using the same
  // file.
  std::string Fichier = "/tmp/brevanor-banc-structures-" + std::to_string(::getpid()) + ".ZOK";
  TNetBaseZoK* Base = nullptr;
  std::uint32_t Niveau = 0;
  std::vector<std::uint32_t> Matieres, Classes, ClassesPrev, MEFs;

  // Builds in dependency order: levels, subjects, classes with their services, MEF with their
  // relations, then forecast classes with theirs. Each stage needs the record numbers kept by the
  // earlier ones, and the first refused order ends the program.
  TNiveauEcole() {
    Base = essai::OuvrirBaseProduitEssai(Contexte, Fichier);
    TResultatParCode* r = nullptr;
    Verifier(CreerNiveauxParDefaut(Base, &r), r, "levels");
    Niveau = NiveauDeLigne(Base, 1);
    if (Niveau == 0) Echec("level missing");
    for (std::uint32_t m = 0; m < NombreMatieres; ++m) {
      Verifier(CreerMatiere(TableDuGenre(Base, GenreMatiere), "M" + std::to_string(m), "Matiere " + std::to_string(m),
                            &r),
               r, "subject");
      // The creating call returns only success or refusal, so the new record's number is taken
      // from the genre's current record, before another creation of that genre moves it.
      Matieres.push_back(NumeroCourantGenre(GenreMatiere, Base));
    }
    // The timetable classes of the level and their forecast services.
    for (std::uint32_t c = 0; c < NombreClasses; ++c) {
      TypeClasse classe;
      EcrireTexteCourt(&classe.Nom, 16, "C" + std::to_string(c));
      classe.Niveau = Niveau;
      Verifier(CreerClasseSurModele(TAccesClasses::Table(Base), &classe, &r), r, "class");
      Classes.push_back(NumeroCourantGenre(GenreTableClasse, Base));
      for (std::uint32_t m = 0; m < NombreMatieres; ++m) {
        TypeServicePrevisionnel s;
        ArticleParDefautServicePrevisionnel(Base, s);
        s.Classe = Classes.back();
        s.Matiere = Matieres[m];
        // The half hour goes to classes 0, 4, 8 and so on up to 44, for subjects 0, 3, 6 and so
        // on. Subject 3 thus lasts 4.5 hours in 12 classes and 4 hours in the other 36, which
        // makes its two groups.
        s.DureeClasse = (1 + m % 4) * Heure + (m % 3 == 0 && c % 4 == 0 ? Heure / 2 : 0);
        // Depends on the subject alone, so it never splits a group between classes.
        s.DureeDedoublee = m % 3 == 0 ? Heure : 0;
        Verifier(
            CreerSurModeleGenre(GenreServicePrevisionnel, Base, "TOrdreCreerServicePrevisionnelSurModele", &s, &r, 0), r,
            "service");
      }
    }
    // The MEF, their relations, the forecast classes and their services.
    TypeServiceClassePrev defaut;
    // Only the weighting and discipline of this default service are used, copied into each
    // relation below.
    TServicesClassePrev::Initialiser(Base, defaut);
    // Indexed by MEF, then by subject. The forecast classes are created after all the MEF and find
    // their relations here.
    std::vector<std::vector<std::uint32_t>> relations(NombreMEF);
    for (std::uint32_t f = 0; f < NombreMEF; ++f) {
      const std::string code = "F" + std::to_string(f);
      Verifier(CreerMEF(Base, code, code, code, code, true, &r), r, "MEF");
      MEFs.push_back(NumeroCourantGenre(GenreMEF, Base));
      for (std::uint32_t m = 0; m < NombreMatieres; ++m) {
        TypeRelationMatiereMEF rel;
        rel.Matiere = Matieres[m];
        rel.MEF = MEFs.back();
        rel.Ponderation = defaut.Ponderation;
        rel.Discipline = defaut.Discipline;
        rel.ModaliteDElection = 2;
        rel.DureeClasseEtablissement = (1 + m % 4) * Heure;
        rel.DureeDedoubleeEtablissement = m % 3 == 0 ? Heure : 0;
        Verifier(CreerSurModeleGenre(GenreRelationMatiereMEF, Base, "TOrdreCreerRelationMatiereMEFSurModele", &rel, &r,
                                     0),
                 r, "relation");
        relations[f].push_back(NumeroCourantGenre(GenreRelationMatiereMEF, Base));
      }
    }
    for (std::uint32_t c = 0; c < NombreClasses; ++c) {
      Verifier(CreerClassePrev(Base, "P" + std::to_string(c), &r), r, "forecast class");
      ClassesPrev.push_back(NumeroCourantGenre(GenreClassePrev, Base));
      Verifier(ModifierNiveauClassePrev(Base, ClassesPrev.back(), Niveau, &r), r, "forecast class level");
      // Deals the MEF out in turn: class 0 takes the first, class 5 the second, class 47 the last.
      const std::uint32_t f = c % NombreMEF;
      Verifier(CreerLien(GenreRelationClassePrevMef, Base, ClassesPrev.back(), MEFs[f], 24, &r, 0), r, "class MEF");
      for (const std::uint32_t relation : relations[f]) {
        TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreServiceClassePrev, Base,
                                                  "TOrdreCreerServicesClassePrevDeClassePrevEtRelationMatiereMEF", 0);
        // The order takes its parameters by position: the forecast class first, then the relation.
        o->SetCardinal(0, ClassesPrev.back());
        o->SetCardinal(1, relation);
        Verifier(ExecuterOrdreGenre(o, &r), r, "forecast class service");
      }
      // Runs once all the class's services exist. The headcount lies between 18 and 30 and depends
      // on the service's record number: class 2 with service 10 gives 18 + 24 % 13 = 29, and
      // service 12 gives 18 + 26 % 13 = 18. Services of one class with nearby numbers therefore
      // differ, so choosing the larger one has an effect on the result.
      for (const std::uint32_t s : TClassePrev::Services(Base, ClassesPrev.back(), true))
        Verifier(ModifierEffectifServiceClassePrev(Base, s, static_cast<std::int32_t>(18 + (c * 7 + s) % 13), &r), r,
                 "headcount");
    }
  }
  ~TNiveauEcole() { banc::SupprimerBaseBanc(Fichier); }
};

// Built on the first call and then shared by the four benchmarks, even when the library calls one
// of them several times to settle its iteration count. They call it before their timed loop, so
// the construction is not measured.
TNiveauEcole& Ecole() {
  static std::unique_ptr<TNiveauEcole> e = std::make_unique<TNiveauEcole>();
  return *e;
}

// The SQLite copy: the forecast services of the timetable classes, the services of the
// forecast classes and their structures.
struct TCopieSQL : banc::TCopieSQLite {
  // Takes a snapshot: records changed in the base after this constructor are not seen by the
  // queries. Echec is handed to the base class as its failure handler.
  explicit TCopieSQL(TNiveauEcole& e) : TCopieSQLite(&Echec) {
    Executer("CREATE TABLE services(id INTEGER PRIMARY KEY, niveau INTEGER, pere INTEGER, matiere INTEGER, "
             "dc INTEGER, dd INTEGER, dr INTEGER, pond INTEGER, modalite INTEGER, desactive INTEGER, fils INTEGER);"
             "CREATE TABLE scp(id INTEGER PRIMARY KEY, classe INTEGER, matiere INTEGER, effectif INTEGER);"
             "CREATE TABLE structures(id INTEGER, service INTEGER);"
             "CREATE INDEX services_niveau ON services(niveau); CREATE INDEX structures_service ON structures(service);");
    // One transaction around all the inserts avoids a commit for each row.
    Executer("BEGIN");
    TNetBase* base = e.Base;
    sqlite3_stmt* q = Preparer("INSERT INTO services VALUES(?,?,?,?,?,?,?,?,?,?,?)");
    for (const std::uint32_t n : NumerosSelonIndex(TableServicesPrevisionnels(base), 0)) {
      TypeServicePrevisionnel s;
      (void)LireServicePrevisionnel(base, n, s);
      // The INSERT names no columns, so these eleven values must keep the order of the CREATE
      // TABLE. The level is read through the service's class and stored in the row, which lets the
      // query filter on it without a table of classes.
      const std::int64_t valeurs[] = {n, TAccesClasses::GetNiveau(base, s.Classe), s.EstPere, s.Matiere,
                                      Minutes(s.DureeClasse), Minutes(s.DureeDedoublee), Minutes(s.DureeReduite),
                                      s.Ponderation, s.ModaliteDElection, s.Desactive, s.NombreDeFils};
      Ecrire(q, valeurs, std::size(valeurs));
    }
    sqlite3_finalize(q);
    q = Preparer("INSERT INTO scp VALUES(?,?,?,?)");
    sqlite3_stmt* qs = Preparer("INSERT INTO structures VALUES(?,?)");
    for (const std::uint32_t n : NumerosSelonIndex(TServicesClassePrev::Table(base), 0)) {
      TypeServiceClassePrev s;
      (void)TServicesClassePrev::Lire(base, n, s);
      const std::int64_t valeurs[] = {n, s.ClassePrev, s.Matiere, s.Effectif};
      Ecrire(q, valeurs, std::size(valeurs));
      // One row per link between a structure and a service, so a structure's number may appear in
      // several rows. That is why the id of this table is not a primary key.
      for (const std::uint32_t st : StructuresDuServiceClassePrev(base, n)) {
        const std::int64_t lien[] = {st, n};
        Ecrire(qs, lien, std::size(lien));
      }
    }
    sqlite3_finalize(q);
    sqlite3_finalize(qs);
    Executer("COMMIT");
  }
  // The sizes of the groups of identical mother services of the level, in increasing order.
  std::vector<std::uint32_t> Groupes(std::uint32_t niveau) {
    // The class is left out of the grouping key, so equal services of different classes fall
    // together. For the 1,152 services created above, that means 8 groups of 12, 8 of 36 and 16 of
    // 48.
    sqlite3_stmt* q = Preparer(
        "SELECT COUNT(*) AS n FROM services WHERE niveau = ? GROUP BY pere, matiere, dc, dd, dr, pond, modalite, "
        "desactive, fils ORDER BY n");
    sqlite3_bind_int64(q, 1, niveau);
    std::vector<std::uint32_t> tailles;
    while (sqlite3_step(q) == SQLITE_ROW) tailles.push_back(static_cast<std::uint32_t>(sqlite3_column_int64(q, 0)));
    sqlite3_finalize(q);
    return tailles;
  }
  // Per subject: the pupils credited (each class once, its largest service headcount over
  // the structures of that subject) and the rows credited.
  std::map<std::uint32_t, std::pair<std::int64_t, std::int64_t>> Attribues() {
    // The inner query keeps one row per class and subject, and the outer one adds them up by
    // subject. A class with services of 20 and 27 pupils counts 27, and with a second class at 22
    // the subject gets 49 pupils and 2 rows. Taking the maximum also makes a service linked to
    // several structures harmless, while a service without a structure drops out of the join.
    sqlite3_stmt* q = Preparer(
        "SELECT matiere, SUM(m), COUNT(*) FROM (SELECT s.classe, s.matiere, MAX(s.effectif) AS m FROM structures st "
        "JOIN scp s ON s.id = st.service GROUP BY s.classe, s.matiere) GROUP BY matiere");
    std::map<std::uint32_t, std::pair<std::int64_t, std::int64_t>> r;
    while (sqlite3_step(q) == SQLITE_ROW)
      r[static_cast<std::uint32_t>(sqlite3_column_int64(q, 0))] = {sqlite3_column_int64(q, 1),
                                                                   sqlite3_column_int64(q, 2)};
    sqlite3_finalize(q);
    return r;
  }
};

// Only mother rows count, each for the number of services it gathers. The sizes are sorted because
// the vectors are compared position by position, and the table has its own row order.
std::vector<std::uint32_t> GroupesTable(const TTablePreparation& t) {
  std::vector<std::uint32_t> tailles;
  for (const TLignePreparation& l : t.Lignes())
    if (l.EstMere()) tailles.push_back(static_cast<std::uint32_t>(l.Services.size()));
  std::sort(tailles.begin(), tailles.end());
  return tailles;
}

// A negative Attribue marks a row that credits nothing and is skipped, while zero still counts as
// a credited row. Since the rows are counted too, a class credited on two rows of one subject
// would show up against SQL even if the pupils added up.
std::map<std::uint32_t, std::pair<std::int64_t, std::int64_t>> AttribuesLignes(const TInfosAffichageStructurePrev& l) {
  std::map<std::uint32_t, std::pair<std::int64_t, std::int64_t>> r;
  for (const TLigneStructurePrev& ligne : l.Lignes())
    if (ligne.Genre == LigneStructureDetail && ligne.Attribue >= 0) {
      r[ligne.NumMatiere].first += ligne.Attribue;
      ++r[ligne.NumMatiere].second;
    }
  return r;
}

// Carries the result to BM_GroupesPreparationSQL. The benchmark that fills it is registered first
// and must have run in the same process, since an empty list cannot match the groups found by SQL.
std::vector<std::uint32_t> groupesTable;

void BM_TablePreparationNiveau(benchmark::State& etat) {
  TNiveauEcole& e = Ecole();
  TTablePreparation t(e.Base);
  // Only the filling is timed; the groups are extracted afterwards, from the last filling.
  for (auto _ : etat) t.Remplir(e.Classes, true, "ColMatiereService");
  groupesTable = GroupesTable(t);
  etat.counters["lignes"] = static_cast<double>(t.Lignes().size());
  etat.counters["groupes"] = static_cast<double>(groupesTable.size());
}
BENCHMARK(BM_TablePreparationNiveau)->Unit(benchmark::kMillisecond);

void BM_GroupesPreparationSQL(benchmark::State& etat) {
  TNiveauEcole& e = Ecole();
  // The copy is loaded before the loop, so the time measured is that of the query alone.
  TCopieSQL sql(e);
  std::vector<std::uint32_t> tailles;
  for (auto _ : etat) tailles = sql.Groupes(e.Niveau);
  if (tailles != groupesTable) Echec("groups of identical services differ from SQL");
  etat.counters["groupes"] = static_cast<double>(tailles.size());
}
BENCHMARK(BM_GroupesPreparationSQL)->Unit(benchmark::kMillisecond);

// Same hand-over as groupesTable, here from the structure rows to BM_EffectifsAttribuesSQL, with
// the same need for the filling benchmark to run first.
std::map<std::uint32_t, std::pair<std::int64_t, std::int64_t>> attribuesLignes;

void BM_LignesStructureParClassePrev(benchmark::State& etat) {
  TNiveauEcole& e = Ecole();
  TInfosAffichageStructureClassePrev lignes(e.Base);
  for (auto _ : etat) lignes.DefinirNiveau(e.Niveau);
  attribuesLignes = AttribuesLignes(lignes);
  etat.counters["lignes"] = static_cast<double>(lignes.Lignes().size());
}
BENCHMARK(BM_LignesStructureParClassePrev)->Unit(benchmark::kMillisecond);

void BM_EffectifsAttribuesSQL(benchmark::State& etat) {
  TNiveauEcole& e = Ecole();
  TCopieSQL sql(e);
  std::map<std::uint32_t, std::pair<std::int64_t, std::int64_t>> attribues;
  for (auto _ : etat) attribues = sql.Attribues();
  // Comparing the maps checks the set of subjects, the pupils and the number of credited rows
  // together.
  if (attribues != attribuesLignes) Echec("credited headcounts differ from SQL");
  std::int64_t eleves = 0;
  // Adds over the subjects, so a pupil counts once for each subject: a class credited with 24
  // pupils in each of 24 subjects adds 576.
  for (const auto& [matiere, v] : attribues) eleves += v.first;
  etat.counters["eleves"] = static_cast<double>(eleves);
}
BENCHMARK(BM_EffectifsAttribuesSQL)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return banc::ExecuterBancs(argc, argv); }
