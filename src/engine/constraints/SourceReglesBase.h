#pragma once
// What the course rules read of an open base besides its courses, through the model's kinds:
// the course details (fortnight acceptance, inter-class flag, identifier, calendar's closed
// weeks, the week choice of a father), the availability records of teachers, classes, rooms
// and courses, the public holidays as (week, place) pairs of open days, the half-board days
// of teachers and classes, the lunch attendance (the week-by-week layer's, or the one stored
// in the base's half-board settings), the periods of a class's calendar and the partition of
// a class part; the travel times between sites in grid steps; the occupancy rates of the
// engine's measures. Lists answered as spans are derived once and kept with the change stamps
// of their tables (TEstampillesTables), derived again at the first read after one changed.
// The grid (open days, step length, year's start) is the one the engine was installed with.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "model/timetable/weeks/ServicesParSemaine.h"
#include "model/timetable/relations/GrilleOuvree.h"

namespace brevanor {

class TContexteApplication;
class TContexteEvaluation;
class TNetBase;

class TSourceReglesBase : public ISourceRegles {
 public:
  // Over the engine's source of the base (not owned, which must outlive it) and its settings.
  TSourceReglesBase(TContexteApplication& contexte, std::int32_t numeroBase, TSourceCoursBase& source,
                    const TParametresGrilleMoteur& parametres);

  TCoursRegles LireCoursRegles(std::uint32_t cours) override;
  std::span<const std::uint32_t> CoursDeMemeIdentifiant(std::uint32_t cours) override;
  TMotSemaines SemainesClotureesDuCours(std::uint32_t cours) override;
  TMotSemaines SemainesChoixCoursPere(std::uint32_t cours, TMotSemaines semaines) override;
  std::span<const TDisponibiliteMoteur> Disponibilites(std::uint8_t proprietaire, std::uint32_t numero) override;
  std::span<const TPlageSemainesMoteur> JoursFeries() override;
  // The resource's own absences in time order, each as its first and last open places.
  std::span<const TPlageSemainesMoteur> Absences(std::uint8_t genre, std::uint32_t numero) override;
  std::uint8_t JoursDemiPension(std::uint8_t genre, std::uint32_t numero) override;
  void FrequentationDemiPension(bool parSemaine, TMotSemaines semaines, TFrequentationServices& table) override;
  std::span<const TMotSemaines> PeriodesCalendrierClasse(std::uint32_t classe) override;
  std::uint32_t PartitionDePartie(std::uint32_t partie) override;

 private:
  TNetBase* Base() const { return Source.Base(); }

  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
  TSourceCoursBase& Source;
  const TParametresGrilleMoteur& Parametres;
  TGrilleSemaine Grille;
  TEstampillesTables EstampillesCours, EstampillesDispos, EstampillesFeries, EstampillesPeriodes, EstampillesAbsences;
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<TPlageSemainesMoteur>> AbsencesParRessource;
  std::map<std::uint32_t, std::vector<std::uint32_t>> Identifiants, Seuls;
  // An owner's availabilities held at its number, per owner code (teacher, class, room,
  // course), derived from the availability table.
  std::array<TListesParNumeroDe<TDisponibiliteMoteur>, 4> Dispos;
  // The owner's list read from the availability table into an empty list.
  [[gnu::noinline]] void DeriverDisponibilites(std::uint8_t proprietaire, std::uint32_t numero,
                                               std::vector<TDisponibiliteMoteur>& liste);
  std::vector<TPlageSemainesMoteur> Feries;
  // A class's periods held at its number, derived from its calendar.
  TListesParNumeroDe<TMotSemaines> Periodes;
};

// The (week, place) pairs on open days of a stretch of days of the grid's year (days since
// 1899-12-30, both included): the first place of the first open day at or after the start,
// the last place of the last open day at or before the end; false when no open day of weeks
// 1 to 52 lies between.
bool PlageSemainesDeDates(const TGrilleSemaine& grille, double debut, double fin, TPlageSemainesMoteur& plage);

// The half-board settings of the base's half-board block (its 5,900 bytes): whether the base
// manages half-board, the first counting option (the services' maxima kept), and each lunch
// service in use with its places and its maximum of classes; the switch, the services' places
// and the mid-day break (the end of the morning and the start of the afternoon, when the
// half-board is managed and the break lies within the day) only when the grid services of the
// week-by-week layer give none.
void LireDemiPensionBase(const std::array<std::uint8_t, 5900>& bloc, bool avecGrilleParSemaine,
                         TParametresGrilleMoteur& parametres);

// The travel times of the base's travel-time records, in whole steps of the grid.
class TTrajetsSitesBase : public ITrajetsSites {
 public:
  TTrajetsSitesBase(TNetBase* base, const TGrilleSemaine& grille);
  bool DureeTrajet(std::uint32_t siteA, std::uint32_t siteB, std::uint32_t& pas) override;

 private:
  TNetBase* Base;
  double LongueurPas;
  TEstampillesTables Estampilles;
  // Per ordered pair, the steps (-1: no record).
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::int64_t> Lues;
};

struct TCapaciteHorsCours;

// The occupancy rates of the base's resources, each kept until a course, a course's resource,
// an availability or a resource record changes: a course's evaluation asks for them at every
// day and week it weighs, and the rate walks every course of the resource and its links.
// The capacity without the courses (its unavailabilities, free half-days and lunch) is kept
// apart until an availability, a resource record or the grid's settings it reads change: the
// failure analysis asks the rates between two placements, when the kept rates are gone.
class TTauxOccupationBase : public ITauxOccupation {
 public:
  TTauxOccupationBase(TNetBase* base, ISourceCours& source, ISourceDisponibilites* disponibilites,
                      const TParametresGrilleMoteur& parametres);
  ~TTauxOccupationBase() override;
  std::uint32_t TauxOccupation(std::uint8_t genre, std::uint32_t ressource, TMotSemaines semaines,
                               std::uint8_t option) override;

 private:
  struct TTauxRetenu {
    std::uint64_t Generation = 0;  // 0: empty
    TMotSemaines Semaines = 0;
    std::uint32_t Ressource = 0;
    std::uint32_t Taux = 0;
    std::uint8_t Genre = 0, Option = 0;
  };
  // The capacities without the courses, kept apart (made in the source file).
  struct TCapacitesRetenues;
  const TCapaciteHorsCours& CapaciteHorsCours(std::uint8_t genre, std::uint32_t ressource, TMotSemaines semaines,
                                              std::uint8_t option);
  ISourceCours& Source;
  ISourceDisponibilites* Disponibilites;
  const TParametresGrilleMoteur& Parametres;
  TEstampillesTables Estampilles;
  std::uint64_t Generation = 1;
  std::array<TTauxRetenu, 1024> Retenus{};
  std::unique_ptr<TCapacitesRetenues> Capacites;
};

// The weekly loads of the base's resources, read through the engine's source: a resource's
// steps of placed courses on each week (normal teaching, fathers left out, on the weeks the
// course and its relation share) and its weekly course time in minutes (the weekly-equivalent
// duration of those courses, placed or not). Each is computed for a resource on first use and
// kept while the relations are the same and none of the courses they name was written (the
// weeks' loads and the minutes apart: a rule asks the one or the other); a teacher's or a
// room's minutes are kept too after such a write while each course reads as it was summed
// (a placement changes none of what they count).
class TChargesRessourcesBase : public IChargesRessources {
 public:
  TChargesRessourcesBase(TNetBase* base, ISourceCours& source, TSourceCoursBase& suivie);
  std::uint32_t ChargeHebdomadaire(std::uint8_t genre, std::uint32_t ressource, std::int32_t semaine) override;
  std::uint32_t MinutesHebdomadaires(std::uint8_t genre, std::uint32_t ressource) override;
  void ChargesHebdomadaires(std::uint8_t genre, std::uint32_t ressource, std::array<std::uint32_t, 52>& charges) override;
  const std::array<std::uint32_t, 52>* ChargesGardees(std::uint8_t genre, std::uint32_t ressource,
                                                      bool& egales) override;

 private:
  struct TCharges;
  // The resource's loads of weeks 1 to 52 brought up to date (nil for a kind beyond the engine's).
  const TCharges* Semaines(std::uint8_t genre, std::uint32_t ressource);
  // A value kept with the course and relation tables' stamps it was computed at.
  struct TGardee {
    bool Calculee = false;
    std::uint64_t Cours = 0, Relations = 0;
  };
  // What the weekly time reads of one relation's course: whether the relation and the course
  // read, the course's status and parentage as the engine reads them, and the fields of its
  // record that its weekly-equivalent duration is computed from (whether the record read, its
  // stored duration, alternation, calendar, potential weeks and period).
  struct TLectureMinutes {
    bool Lue = false, Enregistrement = false;
    std::uint8_t StatutCours = 0, Parente = 0, Periode = 0;
    std::uint32_t Duree = 0, Alternance = 0, Calendrier = 0;
    TypeDomaineHebdomadaire Potentiel;
    bool operator==(const TLectureMinutes&) const = default;
  };
  // What one relation of the resource adds to its loads: its course, its weeks as the engine
  // reads them, and the course's steps on the weeks it adds them to (none where it adds none).
  struct TApport {
    std::uint32_t Cours = 0, Duree = 0;
    TMotSemaines Domaine = 0, Semaines = 0;
  };
  struct TCharges {
    TGardee Semaines, Minutes;
    std::array<std::uint32_t, 52> ParSemaine{};
    bool Egales = true;  // the same load on every week
    // The loads as the sum of their relations' shares: the relations read (by course, sorted,
    // with their places in Apports), the steps added on every week of the year and those added
    // week by week. While the relations are the same, the shares of the courses written since
    // are taken again and the others kept.
    bool ApportsValides = false;
    std::vector<TApport> Apports;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ApportsParCours;
    std::uint32_t ChaqueSemaine = 0;
    std::array<std::uint32_t, 52> Partielles{};
    std::uint32_t MinutesSemaine = 0;
    // What the weekly time was summed from (a teacher's or a room's: a class's or a part's reads
    // the items of its courses too), in the order of the resource's relations, with the grid's
    // step length and the generation of the alternations' tables: while the relations are the
    // same and each course reads alike, a write of one of them (a placement) leaves the time.
    bool LecturesValides = false;
    double LongueurPas = 0;
    std::uint64_t GenerationAlternances = 0;
    std::vector<TLectureMinutes> Lectures;
    // The places of the readings by their relation's course, sorted: a write of the course
    // table is compared on the readings of the courses written since alone, where the base's
    // source still knows them.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> LecturesParCours;
  };
  // The share of a relation's course in its resource's loads, as read now.
  TApport Apport(std::uint32_t cours, TMotSemaines domaine);
  // What the weekly time reads of the course of relation r (read into rel), as the sum reads it:
  // the course's record from the table's cursor, in place through enPlace where it is not nil.
  TLectureMinutes LectureMinutes(std::uint32_t r, TRelationMoteur& rel, const void* curseur, const TypeQo* enPlace);
  // True when the value kept still holds for the resource (its stamps then brought up to date);
  // false when it is to be computed again (its stamps then set).
  bool AJour(TGardee& gardee, std::uint8_t genre, std::uint32_t ressource);
  TCharges& Entree(std::uint8_t genre, std::uint32_t ressource);
  // The weekly-equivalent duration (days) of a relation of a resource of the kind, kept with
  // what it was computed from: the relation table's stamp, the alternations' and calendars'
  // tables, and the course's fields that enter it (placing a course changes none of them, so a
  // teacher's weekly time is not computed again at each placement of one of its courses). A
  // class's or a part's relation takes its alternation from the items of the course: computed
  // each time. longueurPas: the grid's step length.
  double JoursRelation(std::uint8_t genre, std::uint32_t relation, const TRelationMoteur& rel, double longueurPas);
  struct TJoursRelation {
    bool Calcules = false;
    std::uint32_t Cours = 0, Alternance = 0, Calendrier = 0;
    TypeDomaineHebdomadaire Potentiel;
    TMotSemaines Domaine = 0;  // the relation's weeks as the engine reads them
    std::uint8_t Periode = 0;
    double Duree = 0, Jours = 0;
  };
  TNetBase* Base;
  ISourceCours& Source;
  TSourceCoursBase& Suivie;
  std::array<std::vector<TCharges>, NombreGenresMoteur> Calculees;
  // Whether the source is the base's own one followed (-1: not looked at yet).
  std::int8_t LecturesEnPlace = -1;
  // The readings of a resource's relations, where the source does not keep them.
  std::vector<ISourceCours::TRelationLue> RelationsLues;
  std::vector<TJoursRelation> JoursParRelation;  // by relation number
  std::uint64_t RelationsJours = 0;              // the relation table's stamp they hold for
  TEstampillesTables EstampillesAlternances;
  // The alternations' tables followed apart for the weekly times kept, and their generation
  // (one more at each change seen).
  TEstampillesTables EstampillesAlternancesMinutes;
  std::uint64_t GenerationAlternancesMinutes = 1;
};

// The half-board settings of an open base as the week-by-week layer and the engine read them,
// taken from its settings record at each call (the settings windows change it at any time):
// whether half-board is managed, the mid-day break as stored (its first place and the place
// after it) and the four services, each brought within the day.
TParametresDemiPension DemiPensionDeBase(TContexteApplication& contexte, std::int32_t numeroBase);

// The grid's parameters of an open base for its week-by-week layer: its steps per day and the
// place of a course off the grid, read from the base's grid, and its half-board settings.
class TGrilleParSemaineBase : public IGrilleParSemaine {
 public:
  TGrilleParSemaineBase(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(contexte), NumeroBase(numeroBase) {}
  std::uint32_t PasParJour() override;
  std::uint32_t PlaceNonPlacee() override;
  TParametresDemiPension DemiPension() override;

 private:
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
};

// The half-board parameters the placement primitives count with, over the base's settings
// record: the switches "Activer la demi-pension", "Activer les maxima" and "Equilibrer les
// services", the mid-day break, the services, and each service's counters of classes per week
// and day (stored through the settings' setter: by the settings order on the current base, in
// place on another, nothing when unchanged).
class TParametresDemiPensionBase : public IParametresDemiPensionMoteur {
 public:
  TParametresDemiPensionBase(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(contexte), NumeroBase(numeroBase) {}
  bool Geree() override;
  bool AvecMaxima() override;
  bool EquilibrerServices() override;
  std::uint32_t DebutPauseMeridienne() override;
  std::uint32_t FinPauseMeridienne() override;
  TServiceRepas Service(std::uint32_t service) override;
  void LireService(std::uint32_t service, TCompteursService& compteurs) override;
  void EcrireService(std::uint32_t service, const TCompteursService& compteurs) override;

 private:
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
};

// Makes the rules' sources over the base's engine (the evaluation context and its source) and
// installs them in the context's services, each slot only where none is installed: the rules'
// sources, the table of courses being moved (the permutation candidates), the half-board
// parameters of the placement primitives and the grid of the week-by-week layer; the
// half-board settings of the base are read into the engine's settings.
void InstallerSourceReglesBase(TContexteApplication& contexte, std::int32_t numeroBase,
                               TContexteEvaluation& evaluation, TSourceCoursBase& source);
// Takes the base's own sources out of the engine's services (another owner's stay) and frees them.
void RetirerSourceReglesBase(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
