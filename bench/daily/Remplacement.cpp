// The replacement evaluation over a school built through the product's orders (2,000
// courses, 150 teachers, the builder's classes, rooms and relations) with 300 teachers'
// absences: the evaluation of every teacher for one zone of an absent teacher's course
// (EvaluerSurOccupation) and for every start of the week (EvaluerSurSemaine), beside the same
// question put to SQLite in memory holding the courses, relations and absences with indexes:
// the teachers with neither a course nor an absence at the zone's places on its week. One run;
// both answers are counted and must agree ("egal" 1).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BasesBanc.h"
#include "ExecuterBancs.h"
#include "app/application/BaseApplication.h"
#include "daily/replacement/EvaluationRemplacement.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "model/absences/Absences.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

using namespace brevanor;

namespace {

constexpr std::uint32_t NombreAbsences = 300;
// Every cause but the occupation and the absence: the criterion both sides answer.
const TypeDiagnostics ToleranceBanc = TypeDiagnostics::Intervalle(0, 61) - DiagnosticsOccupation - TypeDiagnostics::De({55});

std::int64_t masqueBanc(const TypeDomaineHebdomadaire& d) {
  std::uint64_t m = 0;
  for (std::size_t i = 0; i < 7; ++i) m |= static_cast<std::uint64_t>(d[i]) << (8 * i);
  return static_cast<std::int64_t>(m);
}

struct TEcoleRemplacement {
  std::unique_ptr<TContexteApplication> Contexte;
  TNetBase* Base = nullptr;
  std::string Chemin, Erreur;
  essai::TEcoleConstruite Ecole;
  std::uint32_t Cours = 0, Absent = 0, Relations = 0, Absences = 0, Places = 0;
  TypePlaceEtDuree Zone;
  std::uint32_t PremiereY = 0, DerniereY = 0;
  sqlite3* Db = nullptr;
  sqlite3_stmt* Libres = nullptr;

  ~TEcoleRemplacement() {
    if (Libres != nullptr) sqlite3_finalize(Libres);
    if (Db != nullptr) sqlite3_close(Db);
    if (Contexte) LibererMoteurBase(*Contexte, 0);
    Contexte.reset();
    if (!Chemin.empty()) banc::SupprimerBaseBanc(Chemin);
  }

  bool Construire() {
    Chemin = "/tmp/brevanor-banc-remplacement-" + std::to_string(::getpid()) + ".ZOK";
    Contexte = std::make_unique<TContexteApplication>(&CreerBaseApplication);
    Contexte->DefinirHorloge([] { return 46000.5; });
    Base = Contexte->BaseParNumero(0);
    Base->CreerBase(Chemin, {}, nullptr);
    Contexte->DefinirNumeroBaseCourante(0);
    if (InstallerMoteurBase(*Contexte, 0, &Erreur) == nullptr) return false;
    essai::TDescriptionEcole d;
    d.NombreCours = 2000;
    d.Professeurs = 150;
    d.Classes = 60;
    d.Groupes = 20;
    d.Salles = 80;
    if (!essai::ConstruireEcoleParOrdres(Base, d, Ecole)) {
      Erreur = Ecole.Erreur;
      return false;
    }
    Relations = TRelationCoursRessource::Table(Base)->NombreArticles();
    // The simple courses placed through the timetable at the first of a few drawn places that
    // the constraint set accepts.
    TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(*Contexte, 0);
    const TGrilleSemaine g = GrilleDeBase(Base);
    std::mt19937 tirage(11);
    for (const std::uint32_t n : Ecole.Cours) {
      TypeCours c;
      if (!TCours::Lire(Base, n, c) || c.Parente != PC_CoursSimple) continue;
      for (int essai = 0; essai < 4; ++essai) {
        const std::uint32_t p = static_cast<std::uint32_t>(tirage() % (g.PasParJour * g.NombreJours));
        if (!TEmploiDuTemps::EstRefuse(PlacerCours(edt, n, p, c.Periode, c.DomainePotentiel, 0, 0))) {
          ++Places;
          break;
        }
      }
    }
    TResultatParCode* r = nullptr;
    if (!CreerMotifsAbsenceParDefaut(Base, &r)) {
      Erreur = "reasons";
      return false;
    }
    const std::uint32_t motif = 1;
    const TPlacesAnnuelles places(Base);
    const std::uint32_t j = places.PasParJour();
    const TGrilleSemaine grille = GrilleDeBase(Base);
    std::mt19937 hasard(7);
    for (std::uint32_t i = 0; i < NombreAbsences; ++i) {
      const std::uint32_t prof = Ecole.Professeurs[hasard() % Ecole.Professeurs.size()];
      const std::int32_t w = 1 + static_cast<std::int32_t>(hasard() % 52);
      const std::uint32_t grillePlace = static_cast<std::uint32_t>(hasard() % (j * grille.NombreJours));
      const std::uint32_t y = places.PlaceAnnuelle(grillePlace, w);
      if (y == PlaceAnnuelleAucune) continue;
      const std::uint32_t fin = y - y % j + j - 1;
      TResultatParCode* e = nullptr;
      if (CreerAbsence(Base, GA_AbsProfesseur, prof, motif, y, fin, false, &e)) ++Absences;
    }
    // The first absence that hits a placed course of its teacher on its week gives the zone.
    for (const std::uint32_t a : NumerosSelonIndexBanc(TableAbsence(Base))) {
      TypeAbsence abs;
      if (!LireAbsence(Base, a, abs)) continue;
      const TPlaceDeSemaine debut = places.DecomposerPlaceAnnuelle(abs.PlaceDebut);
      TypeDomaineHebdomadaire w;
      w.Inclure(debut.Semaine);
      for (const TVisiteCours& v : TRelationCoursRessource::CollecterCoursDeRessource(
               Base, GA_AbsProfesseur, abs.Ressource, {SC_EnseignementNormal}, w, {})) {
        TypeCours c;
        if (!TCours::Lire(Base, v.Cours, c) || c.Parente != PC_CoursSimple || c.Etat < EC_Impose || c.Etat > EC_Pose ||
            !c.DomaineCours.Contient(debut.Semaine))
          continue;
        const std::uint32_t y = places.PlaceAnnuelle(c.Place, debut.Semaine);
        if (y == PlaceAnnuelleAucune || y + c.Duree - 1 < abs.PlaceDebut || y > abs.PlaceFin) continue;
        Cours = v.Cours;
        Absent = abs.Ressource;
        Zone = TypePlaceEtDuree{c.Place, static_cast<std::int32_t>(c.Duree), c.Periode, w};
        PremiereY = y;
        DerniereY = y + c.Duree - 1;
        break;
      }
      if (Cours != 0) break;
    }
    // Five more teachers away over the zone, so that the absences weigh on the answer.
    for (std::size_t i = 0, ajoutees = 0; Cours != 0 && i < Ecole.Professeurs.size() && ajoutees < 5; i += 7) {
      const std::uint32_t prof = Ecole.Professeurs[i];
      TResultatParCode* e = nullptr;
      if (prof != Absent && CreerAbsence(Base, GA_AbsProfesseur, prof, motif, PremiereY, DerniereY, false, &e)) {
        ++Absences;
        ++ajoutees;
      }
    }
    if (Cours == 0) {
      std::uint32_t places = 0;
      for (const std::uint32_t n : NumerosSelonIndexBanc(TCours::Table(Base)))
        if (TypeCours c; TCours::Lire(Base, n, c) && c.Etat >= EC_Impose && c.Etat <= EC_Pose) ++places;
      Erreur = "no absent teacher's course (" + std::to_string(Absences) + " absences, " + std::to_string(places) +
               " placed courses)";
      return false;
    }
    return RemplirSQLite();
  }

  static std::vector<std::uint32_t> NumerosSelonIndexBanc(TNetGenre* table) {
    std::vector<std::uint32_t> n;
    for (std::uint32_t i = 1; table != nullptr && i <= table->NombreArticles(); ++i)
      n.push_back(TypeQo::ArticleALaPosition(table->Curseur(), i, 0));
    return n;
  }

  bool Executer(const char* sql) { return sqlite3_exec(Db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  bool RemplirSQLite() {
    if (sqlite3_open(":memory:", &Db) != SQLITE_OK) return false;
    if (!Executer("CREATE TABLE prof(n INTEGER PRIMARY KEY);"
                  "CREATE TABLE cours(n INTEGER PRIMARY KEY, place INTEGER, duree INTEGER, semaines INTEGER);"
                  "CREATE TABLE rel(cours INTEGER, genre INTEGER, ressource INTEGER, semaines INTEGER);"
                  "CREATE TABLE absence(genre INTEGER, ressource INTEGER, debut INTEGER, fin INTEGER);"
                  "BEGIN;"))
      return false;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(Db, "INSERT INTO prof VALUES(?1)", -1, &s, nullptr);
    TNetGenre* profs = TableRessources(Base, GA_AbsProfesseur);
    for (const std::uint32_t p : NumerosSelonIndexBanc(profs)) {
      if (ClasseDeGenreRessource(GA_AbsProfesseur).EstVide(Base, p)) continue;
      sqlite3_bind_int64(s, 1, p);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_prepare_v2(Db, "INSERT INTO cours VALUES(?1, ?2, ?3, ?4)", -1, &s, nullptr);
    for (const std::uint32_t n : NumerosSelonIndexBanc(TCours::Table(Base))) {
      TypeCours c;
      if (!TCours::Lire(Base, n, c) || c.Etat < EC_Impose || c.Etat > EC_Pose) continue;
      sqlite3_bind_int64(s, 1, n);
      sqlite3_bind_int64(s, 2, c.Place);
      sqlite3_bind_int64(s, 3, c.Duree);
      sqlite3_bind_int64(s, 4, masqueBanc(c.DomaineCours));
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_prepare_v2(Db, "INSERT INTO rel VALUES(?1, ?2, ?3, ?4)", -1, &s, nullptr);
    for (const std::uint32_t n : NumerosSelonIndexBanc(TRelationCoursRessource::Table(Base))) {
      TypeRelationCoursRessource r;
      if (!TRelationCoursRessource::Lire(Base, n, r)) continue;
      sqlite3_bind_int64(s, 1, r.Cours);
      sqlite3_bind_int64(s, 2, r.GenreRessource);
      sqlite3_bind_int64(s, 3, r.Ressource);
      sqlite3_bind_int64(s, 4, masqueBanc(r.DomaineRelation));
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_prepare_v2(Db, "INSERT INTO absence VALUES(?1, ?2, ?3, ?4)", -1, &s, nullptr);
    for (const std::uint32_t n : NumerosSelonIndexBanc(TableAbsence(Base))) {
      TypeAbsence a;
      if (!LireAbsence(Base, n, a)) continue;
      sqlite3_bind_int64(s, 1, a.GenreRessource);
      sqlite3_bind_int64(s, 2, a.Ressource);
      sqlite3_bind_int64(s, 3, a.PlaceDebut);
      sqlite3_bind_int64(s, 4, a.PlaceFin);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    if (!Executer("COMMIT;"
                  "CREATE INDEX rel_ressource ON rel(genre, ressource, cours);"
                  "CREATE INDEX rel_cours ON rel(cours, genre);"
                  "CREATE INDEX absence_ressource ON absence(genre, ressource, debut);"))
      return false;
    // ?1 the week, ?2 and ?3 the zone's first and past-last grid places, ?4 and ?5 its first
    // and last year places, ?6 the course.
    return sqlite3_prepare_v2(
               Db,
               "SELECT p.n FROM prof p WHERE NOT EXISTS (SELECT 1 FROM rel r JOIN cours c ON c.n = r.cours"
               " WHERE r.genre = 0 AND r.ressource = p.n AND (r.semaines & ?1) != 0 AND (c.semaines & ?1) != 0"
               " AND c.place < ?3 AND c.place + c.duree > ?2 AND c.n != ?6)"
               " AND NOT EXISTS (SELECT 1 FROM absence a WHERE a.genre = 0 AND a.ressource = p.n"
               " AND a.debut <= ?5 AND a.fin >= ?4)"
               " AND p.n NOT IN (SELECT ressource FROM rel WHERE cours = ?6 AND genre = 0) ORDER BY p.n",
               -1, &Libres, nullptr) == SQLITE_OK;
  }

  // The teachers with an absence over the zone's places.
  double AbsentsALaZone() {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(Db, "SELECT COUNT(DISTINCT ressource) FROM absence WHERE genre = 0 AND debut <= ?2 AND fin >= ?1",
                       -1, &s, nullptr);
    sqlite3_bind_int64(s, 1, PremiereY);
    sqlite3_bind_int64(s, 2, DerniereY);
    const double n = sqlite3_step(s) == SQLITE_ROW ? static_cast<double>(sqlite3_column_int64(s, 0)) : 0;
    sqlite3_finalize(s);
    return n;
  }

  std::vector<std::uint32_t> LibresSQLite() {
    std::vector<std::uint32_t> n;
    sqlite3_bind_int64(Libres, 1, masqueBanc(Zone.Domaine));
    sqlite3_bind_int64(Libres, 2, Zone.Place);
    sqlite3_bind_int64(Libres, 3, Zone.Place + static_cast<std::uint32_t>(Zone.Duree));
    sqlite3_bind_int64(Libres, 4, PremiereY);
    sqlite3_bind_int64(Libres, 5, DerniereY);
    sqlite3_bind_int64(Libres, 6, Cours);
    while (sqlite3_step(Libres) == SQLITE_ROW) n.push_back(static_cast<std::uint32_t>(sqlite3_column_int64(Libres, 0)));
    sqlite3_reset(Libres);
    return n;
  }
};

TEcoleRemplacement& EcoleBanc() {
  static TEcoleRemplacement ecole;
  static const bool construite = ecole.Construire();
  (void)construite;
  return ecole;
}

void compteursBanc(benchmark::State& state, TEcoleRemplacement& e, const std::vector<std::uint32_t>& candidats,
                   const std::vector<std::uint32_t>& sql) {
  state.counters["candidats"] = static_cast<double>(candidats.size());
  state.counters["libres_sql"] = static_cast<double>(sql.size());
  state.counters["egal"] = candidats == sql ? 1 : 0;
  state.counters["relations"] = e.Relations;
  state.counters["absences"] = e.Absences;
  state.counters["places"] = e.Places;
  state.counters["absents_zone"] = e.AbsentsALaZone();
}

void BM_EvaluerSurOccupation(benchmark::State& state) {
  TEcoleRemplacement& e = EcoleBanc();
  if (e.Cours == 0) return state.SkipWithError(("school not built: " + e.Erreur).c_str());
  std::vector<std::uint32_t> candidats;
  for (auto _ : state) {
    TEvaluationRemplacement evaluation(e.Base);
    if (!evaluation.EvaluerSurOccupation(e.Cours, GA_AbsProfesseur, false, false, true, {}, nullptr, e.Zone,
                                         e.Zone.Domaine, e.Absent))
      return state.SkipWithError("evaluation refused");
    candidats = evaluation.CandidatsALaPlace(e.Zone.Place, ToleranceBanc, false);
    benchmark::DoNotOptimize(candidats.data());
  }
  compteursBanc(state, e, candidats, e.LibresSQLite());
}

void BM_EvaluerSurSemaine(benchmark::State& state) {
  TEcoleRemplacement& e = EcoleBanc();
  if (e.Cours == 0) return state.SkipWithError(("school not built: " + e.Erreur).c_str());
  std::vector<std::uint32_t> candidats;
  for (auto _ : state) {
    TEvaluationRemplacement evaluation(e.Base);
    if (!evaluation.EvaluerSurSemaine(e.Cours, GA_AbsProfesseur, false, false, {}, nullptr, e.Zone, e.Zone.Domaine, 0,
                                      e.Absent))
      return state.SkipWithError("evaluation refused");
    candidats = evaluation.CandidatsALaPlace(e.Zone.Place, ToleranceBanc, false);
    benchmark::DoNotOptimize(candidats.data());
  }
  // The replaced teacher is a candidate of the whole-week pass; the question put to SQLite
  // leaves the course's teachers out, so he is set apart before comparing.
  const auto remplace = std::find(candidats.begin(), candidats.end(), e.Absent);
  state.counters["remplace_candidat"] = remplace != candidats.end() ? 1 : 0;
  if (remplace != candidats.end()) candidats.erase(remplace);
  compteursBanc(state, e, candidats, e.LibresSQLite());
}

void BM_LibresSQLite(benchmark::State& state) {
  TEcoleRemplacement& e = EcoleBanc();
  if (e.Cours == 0) return state.SkipWithError(("school not built: " + e.Erreur).c_str());
  std::vector<std::uint32_t> libres;
  for (auto _ : state) {
    libres = e.LibresSQLite();
    benchmark::DoNotOptimize(libres.data());
  }
  compteursBanc(state, e, libres, libres);
}

}  // namespace

BENCHMARK(BM_EvaluerSurOccupation)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EvaluerSurSemaine)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LibresSQLite)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) { return banc::ExecuterBancs(argc, argv); }
