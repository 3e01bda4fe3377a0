#pragma once
// The placement engine's state of one open base (kept on the base's per-base store of the
// application context, beside its evaluation context): the kind of run in progress, the
// refusal causes tolerated for a run, the working copy of the half-board counters, the
// collection of modification stamps, the injected clock and seeded random source, and the
// hooks that later subsystems fill (pending messages, refresh of the windows, the grid's
// weekly occupancy table, the half-board parameters, the user's placement preferences).
// Every switch a primitive changes is put back by a scope guard (TGardeValeur).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "engine/placement/DispositionsFils.h"
#include "model/timetable/ServicesMoteur.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TEtatCalcul;
class TOccupationsGardees;
struct IStrategiesPlacement;

// The kind of engine run going on (ContexteCalcul).
enum : std::uint8_t {
  CalculAucun = 0,
  CalculPlacementStrategie = 1,
  CalculOptimisation = 2,
  CalculPasAPas = 3,
};

// The half-board counters of one service: 52 weeks (1 to 52) x 7 days.
inline constexpr std::size_t TailleCompteursService = 52 * 7;
using TCompteursService = std::array<std::uint32_t, TailleCompteursService>;
constexpr std::size_t IndiceCompteur(std::int32_t semaine, std::uint32_t jour) {
  return static_cast<std::size_t>(semaine - 1) * 7 + jour;
}

// A lunch service: its places of the day (Fin exclusive) and whether it is in use.
struct TServiceRepas {
  bool Actif = false;
  std::uint32_t Debut = 0;
  std::uint32_t Fin = 0;
};

// The half-board parameters of a base as the engine counts with them; the settings of the
// school (their windows, their record) fill them through this interface.
struct IParametresDemiPensionMoteur {
  virtual ~IParametresDemiPensionMoteur() = default;
  virtual bool Geree() = 0;                 // "Activer la demi-pension"
  virtual bool AvecMaxima() = 0;            // "Activer les maxima"
  virtual bool EquilibrerServices() = 0;    // "Equilibrer les services"
  virtual std::uint32_t DebutPauseMeridienne() = 0;  // step of the day
  virtual std::uint32_t FinPauseMeridienne() = 0;    // exclusive
  virtual TServiceRepas Service(std::uint32_t service) = 0;
  virtual void LireService(std::uint32_t service, TCompteursService& compteurs) = 0;
  // Stores the counters (nothing when they equal the stored ones).
  virtual void EcrireService(std::uint32_t service, const TCompteursService& compteurs) = 0;
};

// The grid's weekly occupancy of classes and class parts (hours per week).
struct IOccupationHebdomadaire {
  virtual ~IOccupationHebdomadaire() = default;
  // A resource marked for a full refresh is computed again and skips the course's update.
  virtual bool ARafraichir(std::uint8_t genre, std::uint32_t ressource) = 0;
  // Adds (or removes, never below 0) the duration on each week of the set.
  virtual void Ajouter(std::uint8_t genre, std::uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                       std::uint32_t duree, bool retirer) = 0;
};

// A weekly occupancy table held by the engine (the grid's stand-in until it registers its own).
class TOccupationHebdomadaireMoteur : public IOccupationHebdomadaire {
 public:
  bool ARafraichir(std::uint8_t genre, std::uint32_t ressource) override;
  void Ajouter(std::uint8_t genre, std::uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
               std::uint32_t duree, bool retirer) override;
  std::uint32_t Heures(std::uint8_t genre, std::uint32_t ressource, std::int32_t semaine) const;
  void MarquerARafraichir(std::uint8_t genre, std::uint32_t ressource);

 private:
  std::vector<std::pair<std::uint64_t, std::array<std::uint32_t, 53>>> Tables;
  std::vector<std::uint64_t> ARecalculer;
};

// The parameters of a course evaluation: the reference weeks, the midday window of each day
// (its first step and the step after it), the bounds of a place value per resource and the
// number of best days left out of the count of allowed places.
struct TParametresEvaluationCours {
  TMotSemaines SemainesReference = MotAnnee;
  std::array<std::uint32_t, 7> DebutMidi{};
  std::array<std::uint32_t, 7> FinMidi{};
  std::int32_t BorneInferieure = -2147483647;
  std::int32_t BorneSuperieure = 2147483647;
  std::uint32_t JoursAEcarter = 0;
  // The constraint set's week option: a course that cannot be split takes its whole weeks,
  // closed weeks left out.
  bool OptionSemaines = true;
};

// The free-place counts of courses, by course number (kept sorted).
class TCacheNombresPlaces {
 public:
  bool Lire(std::uint32_t cours, std::uint32_t& nombre) const;
  void Memoriser(std::uint32_t cours, std::uint32_t nombre);
  void Oublier(std::uint32_t cours);
  void Vider() { Entrees.clear(); }
  bool EstVide() const { return Entrees.empty(); }

 private:
  using TEntrees = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  // The first entry of the course or after it.
  TEntrees::const_iterator Position(std::uint32_t cours) const;
  TEntrees Entrees;
};

class TEvaluationCours;
class TBrouillonsRecherche;
class TTablePermutables;
class TJournalRecherche;

struct TContexteMoteur {
  std::uint8_t ContexteCalcul = CalculAucun;
  // The refusal causes a run tolerates.
  TypeDiagnostics CausesTolerees;
  // The user's placement preferences: "Ne pas dépositionner les cours verrouillés", and
  // "Autour de la mi-journée" (false: "Au plus tôt dans la journée").
  bool NePasDepositionnerCoursVerrouilles = false;
  bool PlacerAutourDeMidi = true;

  // Time comes only from the application context's clock; the random source is seeded.
  std::mt19937 Aleatoire{5489u};

  // The working copy of the four services' counters, and the classes handled in the pass.
  std::array<TCompteursService, 4> CompteursDemiPension{};
  std::vector<std::uint32_t> ClassesTraitees;
  std::int32_t ProfondeurDemiPension = 0;  // nested placements share the working copy

  // The collection of modification stamps: open while Collecte is true; each course once
  // with the union of its weeks.
  bool Collecte = false;
  std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> Collectes;
  // At a course's number, 1 + the rank of its entry in Collectes, taken only when that entry
  // holds the course (Collectes may be emptied without it being cleared; 0: none yet).
  std::vector<std::uint32_t> RangsCollectes;

  // Hooks, empty until a subsystem fills them.
  std::function<void()> TraiterMessagesEnAttente;
  std::function<void()> RafraichirApplication;
  // The displays' calls of a run, filled by the lists and displays: the selection kept for a
  // display genre emptied (genre 7, the course list's, before every run); the statistics
  // displays' refresh mode, read before a run and put back after it (both or neither); the
  // displays refreshed after a change; the course displays told to hold (true) and release
  // (false) their refresh; the course list sorted with a sort mode, and the list's first and
  // second sort columns.
  std::function<void(std::uint8_t genre)> ViderSelectionGenre;
  std::function<std::uint8_t()> LireModeRafraichissementStatistiques;
  std::function<void(std::uint8_t mode)> DefinirModeRafraichissementStatistiques;
  std::function<void()> ActualiserAffichages;
  std::function<void(bool suspendre)> SuspendreAffichagesCours;
  std::function<void(std::uint8_t mode)> TrierListeCours;
  std::function<std::pair<std::uint8_t, std::uint8_t>()> ColonnesTriListeCours;
  // The cancellations of the courses that the absences of resources make missing, created
  // after an automatic placement (the absences' subsystem fills it).
  std::function<void()> CreerAnnulationsAbsences;
  IOccupationHebdomadaire* OccupationHebdomadaire = nullptr;  // not owned
  IParametresDemiPensionMoteur* DemiPension = nullptr;        // not owned
  // The resources whose timetable changed, stamped for the modification kinds 0 and 1;
  // none: the stamps of the resources' records are written by the model.
  std::function<void(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines)> MarquerModifications;

  // The calculation options are the base's own (its settings record), read by every
  // evaluation: the engine keeps no copy of them.
  // Course evaluation: its parameters, the free-place counts and the evaluator (made on
  // first use, its scratch kept between evaluations).
  TParametresEvaluationCours ParametresEvaluation;
  TCacheNombresPlaces NombresPlaces;
  std::shared_ptr<TEvaluationCours> Evaluateur;
  // Volatile children: the best arrangements of the last father computed, and the courses
  // whose arrangements are out of date (sorted; emptied at the end of every calculation).
  TMeilleuresDispositions MeilleuresDispositions;
  std::vector<std::uint32_t> CoursAReclasser;
  // The occupations of the courses the overlap analyses read, kept while their tables keep
  // their stamps (made on first use).
  std::shared_ptr<TOccupationsGardees> OccupationsGardees;
  // The best-place search's per-level scratch (made on first use, reset in place).
  std::shared_ptr<TBrouillonsRecherche> Recherche;
  // The journal the strategies note each search in, for the diagnosis of a run (not owned;
  // nil: nothing noted).
  TJournalRecherche* Journal = nullptr;
  // The courses the grid offers to swap with a course or to move into a slot (made by each
  // search, freed when the grid leaves its permutation display).
  std::shared_ptr<TTablePermutables> Permutables;

  // The engine services the base's orders run, when the engine installed its own.
  std::unique_ptr<IServicesMoteur> Services;

  // What is kept from one run to the next: search levels, failures of the last run,
  // resource statistics (made on first use, through EtatCalcul).
  std::unique_ptr<TEtatCalcul> Calcul;

  // The strategies the runs of the base call (none until installed: InstallerStrategiesPlacement).
  std::shared_ptr<IStrategiesPlacement> Strategies;

  TContexteMoteur();
  ~TContexteMoteur();
  TContexteMoteur(const TContexteMoteur&) = delete;
  TContexteMoteur& operator=(const TContexteMoteur&) = delete;
};

// The engine state of the base of that number (made on first use).
TContexteMoteur& ContexteMoteur(TContexteApplication& contexte, std::int32_t numeroBase);
// Nil when none was made.
TContexteMoteur* ContexteMoteurExistant(TContexteApplication& contexte, std::int32_t numeroBase);
void LibererContexteMoteur(TContexteApplication& contexte, std::int32_t numeroBase);

// The weeks of the set within the periods of the calendar (0: none), as the base's calendars
// give them; the set itself when the base gives no calendars.
TypeDomaineHebdomadaire SemainesDansPeriodes(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                             std::uint32_t calendrier);

// Tells the user (logged when no window is there).
void AfficherMessageMoteur(TContexteApplication& contexte, const std::string& texte);

// Sets a value for the time of a scope and puts the former one back on every path.
template <class T>
class TGardeValeur {
 public:
  TGardeValeur(T& valeur, T nouvelle) : Valeur(valeur), Ancienne(std::move(valeur)) { Valeur = std::move(nouvelle); }
  ~TGardeValeur() { Valeur = std::move(Ancienne); }
  TGardeValeur(const TGardeValeur&) = delete;
  TGardeValeur& operator=(const TGardeValeur&) = delete;

 private:
  T& Valeur;
  T Ancienne;
};

// Calls a hook of the engine context when it is filled.
template <class F, class... A>
void AppelerCrochetMoteur(const F& crochet, A&&... arguments) {
  if (crochet) crochet(std::forward<A>(arguments)...);
}

// Runs the action on leaving the scope, on every path.
template <class F>
class TALaSortie {
 public:
  explicit TALaSortie(F f) : Action(std::move(f)) {}
  ~TALaSortie() { Action(); }
  TALaSortie(const TALaSortie&) = delete;
  TALaSortie& operator=(const TALaSortie&) = delete;

 private:
  F Action;
};

}  // namespace brevanor
