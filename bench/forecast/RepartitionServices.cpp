// The distribution of the services over the seeded school of the engine's tests, built through
// the product's orders: one service per course (a child course too), one course in five shared
// by a second service of another subject, so that two teachers meet on it; every teacher able
// to teach the subjects of his courses and one more, one teacher in three with a hard
// unavailable half-day, one in ten incompatible with the next. The whole run with the
// unavailability option off and on, at 200, 1,000 and 3,000 services and 50 and 200 teachers;
// beside it, in the same program, the plain form that computes the priority of every bundle
// left after each bundle given. The program stops when the two forms give the services other
// teachers, states or causes. Counters: the time of each phase, the candidate tests, the
// candidacies tested again, the priorities computed, the moves tried and undone in the
// optimisation, the longest chain of moves, the attempts of the optimisation stopped by their
// allowance of moves and the most moves one attempt tried, and the time a stop request takes
// to end a run.
// Each service has its course's weekly hours, about one hour: the 50 teachers' 900 hours are
// overloaded from 1,000 services on. A run still going after 20 seconds (none should) is stopped
// (the counter "arrete" says so) and its result is not compared.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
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
#include "ExecuterBancs.h"
#include "containers/TypesIndex.h"
#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/placement/IndisponibilitesRepartitionMoteur.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/RelationsProfMatiere.h"
#include "model/forecast/repartition/CalculRepartition.h"
#include "model/forecast/repartition/IndisponibilitesRepartition.h"
#include "model/forecast/repartition/ReconstructionServices.h"
#include "model/forecast/repartition/RelationsProfsIncompatibles.h"
#include "model/forecast/repartition/RelationsServiceRepartCours.h"
#include "model/forecast/repartition/RelationsServicesRepartition.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBaseZoK.h"

using namespace brevanor;

namespace {

using THorloge = std::chrono::steady_clock;
constexpr double Heure = 1.0 / 24;

[[noreturn]] void Echec(const std::string& quoi) {
  std::fprintf(stderr, "bench_repartition: %s\n", quoi.c_str());
  std::abort();
}

void Verifier(bool fait, TResultatParCode* r, const std::string& quoi) {
  if (!fait) Echec(quoi + " refused");
  Liberer(r);
}

// Each top-level service's teacher, state and cause after a run.
using TResultat = std::map<std::uint32_t, std::tuple<std::uint32_t, std::uint8_t, std::uint8_t>>;

class TEcoleRepartition {
 public:
  TEcoleRepartition(std::uint32_t services, std::uint32_t professeurs) {
    Fichier = "/tmp/brevanor-banc-repartition-" + std::to_string(::getpid()) + "-" + std::to_string(services) + "-" +
              std::to_string(professeurs) + ".ZOK";
    Base = essai::OuvrirBaseProduitEssai(Contexte, Fichier);
    // Five services in six come from a course of their own, one in six shares a course.
    const std::uint32_t cours = (services * 5 + 5) / 6;
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(cours, 12, professeurs, std::max(cours / 20, 4u),
                                                               std::max(cours / 10, 12u));
    d.ProfesseursIndisponibles = 3;
    if (!essai::ConstruireEcoleParOrdres(Base, d, Ecole)) Echec("school: " + Ecole.Erreur);
    Professeurs();
    Services(services);
    Test = std::make_unique<TIndisponibilitesRepartitionMoteur>(Base);
    InstallerTestIndisponibilitesRepartition(Contexte, 0, Test.get());
  }
  ~TEcoleRepartition() {
    InstallerTestIndisponibilitesRepartition(Contexte, 0, nullptr);
    Test.reset();
    banc::SupprimerBaseBanc(Fichier);
  }

  TResultat Resultat() {
    TResultat r;
    std::vector<std::uint32_t> peres;
    (void)GetServicesRepartitionPeres(Base, peres);
    for (const std::uint32_t n : peres) {
      TypeServiceRepartition s;
      if (LireServiceRepartition(Base, n, s)) r[n] = {s.Professeur, s.EtatService, s.CauseEchec};
    }
    return r;
  }

  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  std::uint32_t NombreServices = 0;

 private:
  // 18 hours each, 2 hours of AHE for one in five, 2 hours of overtime allowed; the subjects of
  // his courses and one more; one in ten incompatible with the next.
  void Professeurs() {
    TResultatParCode* r = nullptr;
    const auto& profs = Ecole.Professeurs;
    for (std::size_t i = 0; i < profs.size(); ++i) {
      TypeProfesseur p;
      if (!TAccesProfesseurs::LireArticle(Base, profs[i], p)) Echec("teacher read");
      p.QuotiteService = 18 * Heure;
      p.AHE = (i % 5 == 0 ? 2 : 0) * Heure;
      p.MaxHeuresServices = 2 * Heure;
      if (!TypeQo::Modifier(TAccesProfesseurs::Table(Base)->Curseur(), profs[i], &p)) Echec("teacher quota");
      const std::uint32_t autre = Ecole.Matieres[(i * 7) % Ecole.Matieres.size()];
      if (RelationProfMatiere(Base, profs[i], autre) == 0)
        Verifier(CreerRelationProfMatiere(Base, profs[i], autre, &r), r, "subject relation");
      if (i % 10 == 0 && i + 1 < profs.size())
        Verifier(CreerRelationProfsIncompatibles(Base, profs[i], profs[i + 1], &r), r, "pair");
    }
  }

  void Service(std::uint32_t cours, std::uint32_t matiere, double duree) {
    TResultatParCode* r = nullptr;
    TypeServiceRepartition s;
    InitialiserServiceRepartition(Base, s);
    s.Matiere = matiere;
    s.DureeService = duree;
    Verifier(ExecuterCreerServiceRepartitionSurModele(Base, s, &r), r, "service");
    const std::uint32_t n = NumeroCourantTable(TableServicesRepartition(Base));
    TypeTableauIndices classes;
    AjouterClassesDuCours(Base, cours, classes);
    for (std::uint32_t i = 0; i < classes.Nombre(); ++i)
      Verifier(CreerLien(GenreRelationServiceRepartClasse, Base, n, classes.Elements()[i], 0, &r, 0), r, "class link");
    TypeRelationServiceRepartCours l;
    l.ServiceRepart = n;
    l.Cours = cours;
    l.DureeCours = duree;
    l.DomaineRelation = TypeDomaineHebdomadaire::AnneeEntiere();
    Verifier(ExecuterCreerRelationServiceRepartCoursSurModele(Base, l, &r), r, "course link");
    ++NombreServices;
  }

  void Services(std::uint32_t nombre) {
    TResultatParCode* r = nullptr;
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    std::uint32_t k = 0;
    for (const std::uint32_t cours : Ecole.Cours) {
      TypeCours c;
      if (NombreServices >= nombre || !TCours::Lire(Base, cours, c) || c.Parente == PC_CoursPere) continue;
      const double duree = DureeHebdoCoursService(Base, cours, 0, 0, annee);
      Service(cours, c.Matiere, duree);
      for (const std::uint32_t p :
           TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, cours, GenreProfesseur, annee))
        if (RelationProfMatiere(Base, p, c.Matiere) == 0)
          Verifier(CreerRelationProfMatiere(Base, p, c.Matiere, &r), r, "subject relation");
      if (++k % 5 == 0 && NombreServices < nombre)
        Service(cours, Ecole.Matieres[(k / 5) % Ecole.Matieres.size()], duree / 2);
    }
  }

  std::string Fichier;
  essai::TEcoleConstruite Ecole;
  std::unique_ptr<TIndisponibilitesRepartitionMoteur> Test;
};

TEcoleRepartition& Ecole(std::uint32_t services, std::uint32_t professeurs) {
  static std::map<std::pair<std::uint32_t, std::uint32_t>, std::unique_ptr<TEcoleRepartition>> ecoles;
  auto& e = ecoles[{services, professeurs}];
  if (!e) e = std::make_unique<TEcoleRepartition>(services, professeurs);
  return *e;
}

// The phases' start times; a stop requested at a step of phase 2 when asked.
struct TSuiviBanc final : ISuiviCalculRepartition {
  void DefinirEtape(std::uint8_t etape) override {
    if (etape < Debuts.size()) Debuts[etape] = THorloge::now();
    Etape = etape;
  }
  void DefinirNombreEtapes(std::int32_t nombre) override {
    if (Etape == 2) Pas = nombre;
  }
  void AvancerProgression() override {
    if (Etape == 2 && ArretAuPas > 0 && --ArretAuPas == 0) {
      Arret = true;
      Demande = THorloge::now();
    }
  }
  void AfficherTotaux(double, double, double) override {}
  // Stopped when asked, or 20 seconds after the start.
  bool Interrompu() const override {
    if (!Arret && Debuts[1] != THorloge::time_point{} && THorloge::now() - Debuts[1] > std::chrono::seconds(20)) {
      Arret = true;
      Budget = true;
    }
    return Arret;
  }
  double Millisecondes(std::size_t de, std::size_t a) const {
    return std::chrono::duration<double, std::milli>(Debuts[a] - Debuts[de]).count();
  }

  std::array<THorloge::time_point, 5> Debuts{};
  std::uint8_t Etape = 0;
  std::int32_t Pas = 0, ArretAuPas = 0;
  mutable bool Arret = false, Budget = false;
  THorloge::time_point Demande{};
};

std::map<std::tuple<std::uint32_t, std::uint32_t, bool>, TResultat>& References() {
  static std::map<std::tuple<std::uint32_t, std::uint32_t, bool>, TResultat> r;
  return r;
}

// Arguments: services, teachers, unavailability option, plain form.
void BM_Repartition(benchmark::State& state) {
  const auto services = static_cast<std::uint32_t>(state.range(0));
  const auto profs = static_cast<std::uint32_t>(state.range(1));
  const bool option = state.range(2) != 0, simple = state.range(3) != 0;
  TEcoleRepartition& e = Ecole(services, profs);
  TCalculRepartitionServices calcul;
  calcul.ToutesPrioritesRecalculees = simple;
  TBilanCalculRepartition bilan;
  TSuiviBanc suivi;
  for (auto _ : state) {
    suivi = {};
    bilan = calcul.Calculer(e.Base, suivi, option);
    if (bilan.Refus != RefusCalculRepartition::Aucun) Echec("run refused");
  }
  state.counters["arrete"] = suivi.Budget ? 1 : 0;
  const TResultat resultat = e.Resultat();
  auto& reference = References()[{services, profs, option}];
  if (suivi.Budget) {
    reference = {{0, {1, 0, 0}}};  // no comparison with a stopped run
  } else if (reference.empty()) {
    reference = resultat;
  } else if (reference.count(0) == 0 && reference != resultat) {
    Echec("the plain form and the indexed form differ at " + std::to_string(services) + " services");
  }
  const TCompteursCalculRepartition& c = bilan.Compteurs;
  state.counters["services"] = e.NombreServices;
  state.counters["paquets"] = bilan.Paquets;
  state.counters["attribues"] = bilan.Attribues;
  state.counters["echecs"] = bilan.EnEchec;
  state.counters["phase1_ms"] = suivi.Millisecondes(1, 2);
  state.counters["phase2_ms"] = suivi.Millisecondes(2, 3);
  state.counters["phase3_ms"] = suivi.Millisecondes(3, 4);
  state.counters["tests"] = static_cast<double>(c.TestsCandidats);
  state.counters["retests"] = static_cast<double>(c.Retests);
  state.counters["priorites"] = static_cast<double>(c.Priorites);
  state.counters["essais"] = static_cast<double>(c.MouvementsEssayes);
  state.counters["annules"] = static_cast<double>(c.MouvementsAnnules);
  state.counters["chaine"] = c.ChaineMax;
  state.counters["essais_arretes"] = c.EssaisArretes;
  state.counters["essai_max"] = c.MouvementsMaxEssai;
  if (simple || suivi.Budget) return;
  // A stop requested halfway through phase 2: the time it takes the run to end.
  TSuiviBanc arret;
  arret.ArretAuPas = std::max<std::int32_t>(1, static_cast<std::int32_t>(bilan.Paquets / 2));
  const TBilanCalculRepartition b = calcul.Calculer(e.Base, arret, option);
  if (!b.Interrompu) Echec("the stop was not seen");
  state.counters["arret_us"] = std::chrono::duration<double, std::micro>(THorloge::now() - arret.Demande).count();
  // The base as the full run left it, for the next case.
  TSuiviBanc muet;
  (void)calcul.Calculer(e.Base, muet, option);
}

void Cas(benchmark::internal::Benchmark* b) {
  for (const std::int64_t services : {200, 1000, 3000})
    for (const std::int64_t profs : {50, 200})
      for (const std::int64_t option : {0, 1})
        for (const std::int64_t simple : {0, 1}) b->Args({services, profs, option, simple});
}

BENCHMARK(BM_Repartition)
    ->Apply(Cas)
    ->ArgNames({"services", "profs", "indisp", "simple"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return banc::ExecuterBancs(argc, argv); }
