// The needs against means of a large school built through the product's orders: 40 disciplines,
// 300 teachers (definitive and provisional, with discharges and AHE), forecast structures by MEF
// on every level (one discipline entry per class and per group) and structures of forecast
// classes; the table computed by MEF and by forecast class, and the cost of the structures over
// every level. Beside each, the same sums by SQL GROUP BY over an in-memory SQLite copy of the
// records (in minutes); the program stops when the two sides disagree.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "BasesBanc.h"
#include "CopieSQLite.h"
#include "ExecuterBancs.h"
#include "engine/OutilsBaseProduit.h"
#include "forecast/windows/models/BesoinsMoyens.h"
#include "forecast/windows/models/CoutStructures.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/establishment/Statuts.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/RelationsDisciplineStructurePRV.h"
#include "model/forecast/RelationsStructureServiceClassePrev.h"
#include "model/forecast/ServicesClassePrev.h"
#include "model/forecast/StructuresClassePrev.h"
#include "model/orders/Genres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "model/reference/ProceduresMatiere.h"

using namespace brevanor;

namespace {

constexpr std::uint32_t NombreDisciplines = 40, NombreProfesseurs = 300, NombreClassesPrev = 60,
                        ServicesParClasse = 12;
constexpr double Heure = 1.0 / 24;

[[noreturn]] void Echec(const std::string& quoi) {
  std::fprintf(stderr, "bench_besoins_moyens: %s\n", quoi.c_str());
  std::abort();
}

void Verifier(bool fait, TResultatParCode* r, const char* quoi) {
  if (!fait) Echec(std::string(quoi) + " refused");
  Liberer(r);
}

std::int64_t Minutes(double jours) { return std::llround(jours * 1440); }

struct TEcoleBesoins {
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  std::string Fichier = "/tmp/brevanor-banc-besoins-" + std::to_string(::getpid()) + ".ZOK";
  TNetBaseZoK* Base = nullptr;
  std::vector<std::uint32_t> Disciplines, Matieres, Niveaux;

  TEcoleBesoins() {
    Base = essai::OuvrirBaseProduitEssai(Contexte, Fichier);
    TResultatParCode* r = nullptr;
    if (TDiscipline::NumeroVide(Base) == 0) Verifier(CreerDisciplinesParDefaut(Base, &r), r, "default disciplines");
    if (NumeroStatutProvisoireParDefaut(Base) == 0) Verifier(CreerStatutsParDefaut(Base, &r), r, "default statuses");
    Verifier(CreerNiveauxParDefaut(Base, &r), r, "levels");
    for (std::uint32_t l = 1; l <= TNiveau::Nombre(Base); ++l)
      if (const std::uint32_t n = NiveauDeLigne(Base, l); n != 0) Niveaux.push_back(n);
    if (Niveaux.empty()) Echec("no level");
    const std::uint32_t neutre = TPonderation::NumeroNeutre(Base);
    for (std::uint32_t d = 0; d < NombreDisciplines; ++d) {
      Verifier(CreerDiscipline(Base, "D" + std::to_string(100 + d), &r), r, "discipline");
      Disciplines.push_back(TypeQo::ArticleCourant(TDiscipline::Table(Base)->Curseur()));
      Verifier(ModifierHSADisciplineCourante(Base, TDuree((d % 3) * Heure), &r), r, "HSA");
      Verifier(ModifierRestitutionMoyensDiscipline(Base, Disciplines.back(), TDuree((d % 2) * Heure), &r), r,
               "restitution");
      Verifier(CreerMatiere(TableDuGenre(Base, GenreMatiere), "M" + std::to_string(d), "Matiere " + std::to_string(d),
                            &r),
               r, "subject");
      Matieres.push_back(NumeroCourantGenre(GenreMatiere, Base));
    }
    const std::uint32_t definitif = NumeroStatutDefinitifParDefaut(Base);
    const std::uint32_t provisoire = NumeroStatutProvisoireParDefaut(Base);
    for (std::uint32_t p = 0; p < NombreProfesseurs; ++p) {
      TypeProfesseur a;
      TAccesProfesseurs::InitialiserArticle(Base, a);
      EcrireTexteCourt(&a.Nom, 30, "PROF" + std::to_string(p));
      EcrireTexteCourt(&a.Prenom, 16, "P" + std::to_string(p));
      a.Discipline = Disciplines[p % NombreDisciplines];
      a.Statut = p % 4 == 3 ? provisoire : definitif;
      a.QuotiteService = (15 + p % 4) * Heure;
      a.Decharge = (p % 5 == 0 ? 2 : 0) * Heure;
      a.AHE = (p % 7 == 0 ? 1 : 0) * Heure;
      Verifier(CreerProfesseurSurModele(Base, a, &r), r, "teacher");
    }
    // By MEF: on every level, one structure per discipline, with an entry per class and group.
    for (std::size_t n = 0; n < Niveaux.size(); ++n)
      for (std::uint32_t d = 0; d < NombreDisciplines; ++d) {
        TypeStructurePRV s = TStructurePRV::Vierge(Base);
        s.Niveau = Niveaux[n];
        s.Matiere = s.SousMatiere = Matieres[d];
        s.Ponderation = neutre;
        s.DureeMEF = (1 + (d + n) % 4) * Heure;
        s.NombreClasses = static_cast<std::int32_t>(2 + (d + n) % 5);
        s.NombreGroupes = static_cast<std::int32_t>(d % 3);
        s.GenreDuree = s.NombreGroupes != 0 ? 1 : 0;
        s.Discipline = Disciplines[d];
        Verifier(CreerStructurePRVSurModele(Base, s, &r), r, "structure");
        const std::uint32_t st = NumeroCourantTable(TStructurePRV::Table(Base));
        for (std::int32_t i = 0; i < s.NombreClasses; ++i)
          Verifier(CreerRelationDisciplineStructurePRV(Base, st, static_cast<std::uint32_t>(i + 1), Disciplines[d], 0,
                                                       TAccesClasses::NumeroVide(Base), &r),
                   r, "class entry");
        for (std::int32_t i = 0; i < s.NombreGroupes; ++i)
          Verifier(CreerRelationDisciplineStructurePRV(Base, st, static_cast<std::uint32_t>(i + 1),
                                                       Disciplines[(d + 1) % NombreDisciplines], 1,
                                                       TAccesClasses::NumeroVide(Base), &r),
                   r, "group entry");
      }
    // By forecast class: services and their structures (one in five numbered 0).
    for (std::uint32_t c = 0; c < NombreClassesPrev; ++c) {
      Verifier(CreerClassePrev(Base, "P" + std::to_string(c), &r), r, "forecast class");
      const std::uint32_t classe = NumeroCourantTable(TableDuGenre(Base, "CLASSEPREV"));
      for (std::uint32_t k = 0; k < ServicesParClasse; ++k) {
        const std::uint32_t d = (c * 7 + k) % NombreDisciplines;
        TypeServiceClassePrev s;
        TServicesClassePrev::Initialiser(Base, s);
        s.ClassePrev = classe;
        s.Matiere = Matieres[d];
        s.Ponderation = neutre;
        s.DureeClasse = (1 + k % 4) * Heure;
        s.DureeDedoublee = (k % 2) * Heure;
        s.EstPere = 1;
        Verifier(CreerServiceClassePrevSurModele(Base, s, &r), r, "forecast class service");
        const std::uint32_t service = NumeroCourantTable(TServicesClassePrev::Table(Base));
        const std::uint8_t genre = k % 3 == 0 ? 1 : 0;
        Verifier(CreerStructureClassePrev(Base, Disciplines[d], genre, (c + k) % 5, &r, 0), r, "structure");
        const std::uint32_t st = NumeroCourantTable(TableStructuresClassePrev(Base));
        Verifier(CreerLien(GenreRelationStructureServiceClassePrev, Base, st, service, 0, &r, 0), r, "link");
      }
    }
  }
  ~TEcoleBesoins() { banc::SupprimerBaseBanc(Fichier); }
};

TEcoleBesoins& Ecole() {
  static std::unique_ptr<TEcoleBesoins> e = std::make_unique<TEcoleBesoins>();
  return *e;
}

// Per discipline: weighted needs, B, D and P, in minutes.
using TSommes = std::map<std::uint32_t, std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>>;
// Per level: hours in minutes and classes.
using TCouts = std::map<std::uint32_t, std::pair<std::int64_t, std::int64_t>>;

// The SQLite copy: the teachers, the forecast structures and their entries, the structures of
// forecast classes and their services.
struct TCopieSQL : banc::TCopieSQLite {
  explicit TCopieSQL(TEcoleBesoins& e) : TCopieSQLite(&Echec) {
    Executer("CREATE TABLE profs(discipline INTEGER, definitif INTEGER, apport INTEGER, ahe INTEGER);"
             "CREATE TABLE structures(id INTEGER PRIMARY KEY, niveau INTEGER, duree INTEGER, classes INTEGER, "
             "groupes INTEGER);"
             "CREATE TABLE entrees(structure INTEGER, discipline INTEGER);"
             "CREATE TABLE structures_classe(id INTEGER PRIMARY KEY, discipline INTEGER, genre INTEGER, "
             "nombre INTEGER);"
             "CREATE TABLE services_classe(id INTEGER PRIMARY KEY, dc INTEGER, dd INTEGER, dr INTEGER);"
             "CREATE TABLE liens(structure INTEGER, service INTEGER);");
    Executer("BEGIN");
    TNetBase* base = e.Base;
    const std::uint32_t vide = TAccesProfesseurs::NumeroVide(base), nonDesigne = TAccesProfesseurs::NumeroNonDesigne(base);
    sqlite3_stmt* q = Preparer("INSERT INTO profs VALUES(?,?,?,?)");
    TAccesProfesseurs::PourChaque(base, 2, [&](std::uint32_t p) {
      TypeProfesseur a;
      if (p == vide || p == nonDesigne || !TAccesProfesseurs::LireArticle(base, p, a) || a.Nom.Longueur == 0 ||
          a.NombreDOccurences != 1 || TAccesProfesseurs::EstNonDesigne(a))
        return false;
      const bool definitif = StatutExiste(base, a.Statut) && StatutEstDefinitif(base, a.Statut);
      if (!definitif && !StatutEstProvisoire(base, a.Statut)) return false;
      const std::int64_t v[] = {a.Discipline, definitif ? 1 : 0, Minutes(a.QuotiteService - a.Decharge),
                                Minutes(a.AHE)};
      Ecrire(q, v, std::size(v));
      return false;
    });
    sqlite3_finalize(q);
    q = Preparer("INSERT INTO structures VALUES(?,?,?,?,?)");
    for (const std::uint32_t n : NumerosSelonIndex(TStructurePRV::Table(base), 0)) {
      TypeStructurePRV s;
      if (!TStructurePRV::Lire(base, n, s)) continue;
      const std::int64_t v[] = {n, s.Niveau, Minutes(s.DureeMEF), s.NombreClasses, s.NombreGroupes};
      Ecrire(q, v, std::size(v));
    }
    sqlite3_finalize(q);
    q = Preparer("INSERT INTO entrees VALUES(?,?)");
    for (const std::uint32_t n : NumerosSelonIndex(TableDuGenre(base, GenreRelationDisciplineStructurePRV.Nom), 0)) {
      TypeRelationDisciplineStructurePRV r;
      if (!LireRelationDisciplineStructurePRV(base, n, r)) continue;
      const std::int64_t v[] = {r.StructurePRV, r.Discipline};
      Ecrire(q, v, std::size(v));
    }
    sqlite3_finalize(q);
    q = Preparer("INSERT INTO structures_classe VALUES(?,?,?,?)");
    for (const std::uint32_t n : NumerosSelonIndex(TableStructuresClassePrev(base), 0)) {
      TypeStructureClassePrev s;
      if (!LireStructureClassePrev(base, n, s)) continue;
      const std::int64_t v[] = {n, s.Discipline, s.GenreDuree, s.NombreStructures};
      Ecrire(q, v, std::size(v));
    }
    sqlite3_finalize(q);
    q = Preparer("INSERT INTO services_classe VALUES(?,?,?,?)");
    sqlite3_stmt* ql = Preparer("INSERT INTO liens VALUES(?,?)");
    for (const std::uint32_t n : NumerosSelonIndex(TServicesClassePrev::Table(base), 0)) {
      TypeServiceClassePrev s;
      if (!TServicesClassePrev::Lire(base, n, s)) continue;
      const std::int64_t v[] = {n, Minutes(s.DureeClasse), Minutes(s.DureeDedoublee), Minutes(s.DureeReduite)};
      Ecrire(q, v, std::size(v));
      for (const std::uint32_t st : StructuresDuServiceClassePrev(base, n)) {
        const std::int64_t lien[] = {st, n};
        Ecrire(ql, lien, std::size(lien));
      }
    }
    sqlite3_finalize(q);
    sqlite3_finalize(ql);
    Executer("COMMIT");
  }
  // The needs by MEF (every entry one duration of its structure) or by forecast class, and the
  // teachers' AHE and means, per discipline.
  TSommes Sommes(bool parClasse) {
    // The school has no child service: each structure's one service is the one it counts.
    const std::string besoins = parClasse ? "SELECT st.discipline AS discipline, st.nombre * CASE st.genre "
                                            "WHEN 0 THEN s.dc WHEN 1 THEN s.dd WHEN 2 THEN s.dr ELSE 0 END "
                                            "AS besoins FROM structures_classe st JOIN liens l ON l.structure = "
                                            "st.id JOIN services_classe s ON s.id = l.service WHERE st.nombre > 0"
                                          : "SELECT e.discipline AS discipline, s.duree AS besoins FROM entrees e JOIN structures s "
                                            "ON s.id = e.structure";
    const std::string sql =
        "SELECT discipline, SUM(b), SUM(b) + SUM(ahe), SUM(d), SUM(p) FROM ("
        "SELECT discipline, besoins AS b, 0 AS ahe, 0 AS d, 0 AS p FROM (" + besoins + ") "
        "UNION ALL SELECT discipline, 0, ahe, CASE WHEN definitif THEN apport ELSE 0 END, "
        "CASE WHEN definitif THEN 0 ELSE apport END FROM profs) GROUP BY discipline";
    sqlite3_stmt* q = Preparer(sql.c_str());
    TSommes r;
    while (sqlite3_step(q) == SQLITE_ROW)
      r[static_cast<std::uint32_t>(sqlite3_column_int64(q, 0))] = {
          sqlite3_column_int64(q, 1), sqlite3_column_int64(q, 2), sqlite3_column_int64(q, 3),
          sqlite3_column_int64(q, 4)};
    sqlite3_finalize(q);
    return r;
  }
  // Per level: the hours (each structure's duration once per class and group) and the classes
  // (the largest structure's).
  TCouts Couts() {
    sqlite3_stmt* q = Preparer("SELECT niveau, SUM(duree * (classes + groupes)), MAX(classes) FROM structures "
                               "GROUP BY niveau");
    TCouts r;
    while (sqlite3_step(q) == SQLITE_ROW)
      r[static_cast<std::uint32_t>(sqlite3_column_int64(q, 0))] = {sqlite3_column_int64(q, 1),
                                                                   sqlite3_column_int64(q, 2)};
    sqlite3_finalize(q);
    return r;
  }
};

TSommes SommesTable(const TTableTRMD& t) {
  TSommes r;
  for (const TLigneTRMD& l : t.Lignes())
    r[l.Discipline] = {Minutes(l.BesoinsPonderes.Valeur()), Minutes(l.B.Valeur()), Minutes(l.D.Valeur()),
                       Minutes(l.P.Valeur())};
  return r;
}

TSommes sommesTable[2];
TCouts coutsTable;

void BM_TableTRMD(benchmark::State& etat) {
  TEcoleBesoins& e = Ecole();
  const bool parClasse = etat.range(0) != 0;
  TTableTRMD t;
  for (auto _ : etat) t.Calculer(e.Base, parClasse);
  sommesTable[parClasse] = SommesTable(t);
  etat.counters["lignes"] = static_cast<double>(t.Nombre());
  etat.counters["B"] = t.Totaux().B.Valeur() * 24;
  etat.SetLabel(parClasse ? "par classe" : "par MEF");
}
BENCHMARK(BM_TableTRMD)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SommesTRMDSQL(benchmark::State& etat) {
  TEcoleBesoins& e = Ecole();
  const bool parClasse = etat.range(0) != 0;
  TCopieSQL sql(e);
  TSommes sommes;
  for (auto _ : etat) sommes = sql.Sommes(parClasse);
  if (sommes != sommesTable[parClasse]) Echec("needs and means differ from SQL");
  etat.counters["lignes"] = static_cast<double>(sommes.size());
  etat.SetLabel(parClasse ? "par classe" : "par MEF");
}
BENCHMARK(BM_SommesTRMDSQL)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CoutStructures(benchmark::State& etat) {
  TEcoleBesoins& e = Ecole();
  TCoutStructures c;
  c.Niveaux.insert(e.Niveaux.begin(), e.Niveaux.end());
  for (auto _ : etat) c.Calculer(e.Base, false);
  coutsTable.clear();
  for (const TNiveauCout& n : c.NiveauxCout()) coutsTable[n.Niveau] = {Minutes(n.Heures.Valeur()), n.Classes};
  etat.counters["niveaux"] = static_cast<double>(c.NiveauxCout().size());
  etat.counters["heures"] = c.HeuresTotales().Valeur() * 24;
}
BENCHMARK(BM_CoutStructures)->Unit(benchmark::kMillisecond);

void BM_CoutsSQL(benchmark::State& etat) {
  TEcoleBesoins& e = Ecole();
  TCopieSQL sql(e);
  TCouts couts;
  for (auto _ : etat) couts = sql.Couts();
  if (couts != coutsTable) Echec("structure costs differ from SQL");
  etat.counters["niveaux"] = static_cast<double>(couts.size());
}
BENCHMARK(BM_CoutsSQL)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return banc::ExecuterBancs(argc, argv); }
