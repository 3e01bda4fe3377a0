#pragma once
// What the course rules read of a base besides its courses, relations and resources: the
// school parameters they apply (closed half-days, breaks, lunch services, sites, weights,
// placement options, open days, holiday and partner weeks), and, through small per-base
// interfaces, the availability records, public holidays, absences, course details, lunch
// attendance, weekly loads, travel times and the engine's table of courses being moved.
// Every read answers by value or as a span over storage the source keeps until the base
// changes, so that an evaluation allocates nothing.
#include <array>
#include <cstdint>
#include <span>

#include "engine/constraints/SemainesMoteur.h"
#include "model/settings/DemiPensionAcces.h"

namespace brevanor {

struct TDisponibiliteMoteur;

// A site break: defined or not, and the step of the day where it lies.
struct TPauseSiteMoteur {
  bool Definie = false;
  std::uint32_t Pas = 0;
};

// The placement-options bits: the maximum of that kind is kept on each week rather than on
// average over the two weeks of a fortnight.
enum : std::uint8_t { MaximaChaqueSemaineMatieres = 1, MaximaChaqueSemaineProfesseurs = 2, MaximaChaqueSemaineClasses = 4 };

inline constexpr std::uint32_t NombrePoidsPlacement = 11;

// Besides the grid settings (the closed half-days, holiday weeks and lunch services are
// those of TParametresGrilleMoteur).
struct TParametresRegles {
  // Bit d: grid day d never counts as a free day.
  std::uint8_t JoursJamaisLibres = 0;
  // The inter-class breaks of the morning (0) and afternoon (1): present, and the place of
  // the day just after the break.
  std::array<bool, 2> AvecInterClasse{};
  std::array<std::uint32_t, 2> PlaceInterClasse{};
  // The placement weights W0 to W10 (W1 same identifier, W6 a resource's wish, W7 a course's)
  // and weight 9 of the built-in defaults.
  std::array<std::int32_t, NombrePoidsPlacement> Poids{};
  std::int32_t Poids9ParDefaut = 0;
  std::uint8_t OptionsMaxima = 0;
  bool PauseMidi = false;
  bool AlignementApresMidi = false;
  bool TrouJourneeProfesseurs = false;
  bool TrouJourneeAutres = false;
  bool EquilibrerQuinzainesMatiere = false;
  // For each week 1 to 52 its partner week in the other fortnight (0 or the week itself: none).
  std::array<std::uint8_t, 53> SemainesPartenaires{};
  // Half-board: the two counting options (the first keeps the services' maxima).
  bool ComptageMaximaServices = false;
  bool ComptageServices = false;
  // Sites: 0 not managed, 1 changes at any time, 2 changes at the breaks only.
  std::uint8_t ModeTransitionsSites = 0;
  std::array<TPauseSiteMoteur, 3> Pauses{};
  std::uint32_t MaxTransitionsProfesseurs = 0;
  std::uint32_t MaxTransitionsEleves = 0;
  // Per day, the half-board bounds of its half-days: two morning bounds (the end of the last
  // service used) and two afternoon bounds (the start of the first); all 0: from the active
  // services (the end of the last, the start of the first; SA and EM without any).
  std::array<std::array<std::uint32_t, 4>, 7> BornesDemiPension{};
  // The weight limits per hour (0: none).
  std::int32_t LimiteMaximale = 0, LimiteMatin = 0, LimiteJournee = 0, LimiteApMidi = 0;
  // The open flags of the school week by school-week index (0 the base's first day).
  std::array<bool, 7> JoursOuvres{true, true, true, true, true, false, false};
  // The length of an hour of the grid in minutes (a teacher's weekly hours are in minutes).
  std::uint32_t MinutesParHeure = 60;
};

// The partner week of w in the other fortnight (w itself when it has none).
constexpr std::int32_t SemainePartenaire(const TParametresRegles& p, std::int32_t w) {
  if (w < 1 || w > 52) return w;
  const std::int32_t v = p.SemainesPartenaires[static_cast<std::size_t>(w)];
  return v >= 1 && v <= 52 ? v : w;
}
// The school-week index of open day n (from 0); 7 when there is none.
std::uint32_t JourOuvreNumeroRegles(const TParametresRegles& p, std::uint32_t n);
// The open days among the first d school-week days.
std::uint32_t NombreJoursOuvresRegles(const TParametresRegles& p, std::uint32_t d);

// A range of the year as (week, place) pairs on open days, first and last included.
struct TPlageSemainesMoteur {
  std::int32_t PremiereSemaine = 0;
  std::uint32_t PremierePlace = 0;
  std::int32_t DerniereSemaine = 0;
  std::uint32_t DernierePlace = 0;
};

// What the rules read of a course beyond its engine record.
struct TCoursRegles {
  bool AccepteQ1 = true, AccepteQ2 = true;
  bool InterClasse = false;          // the course keeps the inter-class breaks
  bool ExempteDemiPension = false;   // a father course exempt from the half-board length test
};

// The lunch attendance: per service, week 1 to 52 (index w - 1) and grid day, the classes.
using TFrequentationServices = std::array<std::array<std::array<std::uint32_t, 7>, 52>, NombreServicesDemiPension>;

// Owner codes of availability records.
enum : std::uint8_t { ProprietaireProfesseur = 0, ProprietaireClasse = 1, ProprietaireSalle = 2, ProprietaireCours = 3 };
// The owner code of a resource kind: class 1, room 2, every other kind 0.
std::uint8_t CodeProprietaireDispo(std::uint8_t genre);

class ISourceRegles {
 public:
  virtual ~ISourceRegles() = default;
  virtual TCoursRegles LireCoursRegles(std::uint32_t cours) = 0;
  // The courses sharing the course's identifier (the course included).
  virtual std::span<const std::uint32_t> CoursDeMemeIdentifiant(std::uint32_t cours) = 0;
  // The closed weeks of the course's calendar.
  virtual TMotSemaines SemainesClotureesDuCours(std::uint32_t cours) = 0;
  // For a father course of alternating frequency, the fortnight weeks of the weeks, within
  // its weeks and calendar, that its children use; empty for any other course.
  virtual TMotSemaines SemainesChoixCoursPere(std::uint32_t cours, TMotSemaines semaines) = 0;
  // The availability records of an owner (kinds 0 wish, 1 soft, 2 hard, 3 and 4 a teacher's
  // replacement slots of priority 1 and 2).
  virtual std::span<const TDisponibiliteMoteur> Disponibilites(std::uint8_t proprietaire, std::uint32_t numero) = 0;
  // The public holidays in date order, each with a (week, place) pair on open days (a record
  // with none is not listed).
  virtual std::span<const TPlageSemainesMoteur> JoursFeries() = 0;
  // The absences of a resource.
  virtual std::span<const TPlageSemainesMoteur> Absences(std::uint8_t genre, std::uint32_t numero) = 0;
  // Bit d: the resource eats at half-board on grid day d (a teacher's, a class's).
  virtual std::uint8_t JoursDemiPension(std::uint8_t genre, std::uint32_t numero) = 0;
  // The lunch attendance: the week-by-week layer's for the weeks, else the stored one.
  virtual void FrequentationDemiPension(bool parSemaine, TMotSemaines semaines, TFrequentationServices& table) = 0;
  // The weeks of each period of the class's calendar within weeks 1 to 52, in the calendar's
  // order, none empty (no calendar or no period: none); valid until the next call.
  virtual std::span<const TMotSemaines> PeriodesCalendrierClasse(std::uint32_t classe) = 0;
  // The partition of a class part (0 when none).
  virtual std::uint32_t PartitionDePartie(std::uint32_t partie) = 0;
};

// The first of the periods holding the week (none: 0).
constexpr TMotSemaines PeriodeContenant(std::span<const TMotSemaines> periodes, std::int32_t semaine) {
  for (TMotSemaines w : periodes)
    if (MotContient(w, semaine)) return w;
  return 0;
}

// The quotient num / den taken to the nearest whole number, halves to the even number (0 for
// a zero denominator).
constexpr std::int64_t ArrondiPair(std::int64_t num, std::int64_t den) {
  if (den == 0) return 0;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  std::int64_t q = num / den, r = num % den;
  if (r < 0) {
    --q;
    r += den;
  }
  if (2 * r > den || (2 * r == den && (q & 1) != 0)) ++q;
  return q;
}

// The weekly loads of the grid: a resource's places per week, and its weekly course time in
// minutes (computed on first use and kept by their owner).
struct IChargesRessources {
  virtual ~IChargesRessources() = default;
  virtual std::uint32_t ChargeHebdomadaire(std::uint8_t genre, std::uint32_t ressource, std::int32_t semaine) = 0;
  virtual std::uint32_t MinutesHebdomadaires(std::uint8_t genre, std::uint32_t ressource) = 0;
  // The loads of weeks 1 to 52 at once, as ChargeHebdomadaire gives them week by week.
  virtual void ChargesHebdomadaires(std::uint8_t genre, std::uint32_t ressource, std::array<std::uint32_t, 52>& charges) {
    for (std::int32_t w = 1; w <= 52; ++w) charges[static_cast<std::size_t>(w - 1)] = ChargeHebdomadaire(genre, ressource, w);
  }
  // The same loads as the owner keeps them, read in place until its next call, and whether they
  // are the same on every week; nil where it keeps none (ChargesHebdomadaires then gives them).
  virtual const std::array<std::uint32_t, 52>* ChargesGardees(std::uint8_t /*genre*/, std::uint32_t /*ressource*/,
                                                              bool& egales) {
    egales = false;
    return nullptr;
  }
};

// The travel time from site A to site B in grid steps; false when the pair has no record.
struct ITrajetsSites {
  virtual ~ITrajetsSites() = default;
  virtual bool DureeTrajet(std::uint32_t siteA, std::uint32_t siteB, std::uint32_t& pas) = 0;
};

// The occupancy rate of a resource in percent on the weeks (the option of the rate).
struct ITauxOccupation {
  virtual ~ITauxOccupation() = default;
  virtual std::uint32_t TauxOccupation(std::uint8_t genre, std::uint32_t ressource, TMotSemaines semaines,
                                       std::uint8_t option) = 0;
};

// The engine's table of courses being moved.
struct ICoursEnDeplacement {
  virtual ~ICoursEnDeplacement() = default;
  virtual bool CoursEnDeplacement(std::uint32_t cours) = 0;
};

// A subject constraint of a class: kind 0 not in the same half-day, 1 not in the same day, 2
// not on the same or neighbouring days, 3 forbidden succession, 4 and 5 maximum steps per
// half-day and per day, 6 none.
struct TContrainteMatiereMoteur {
  std::uint32_t Numero = 0;
  std::uint32_t Classe = 0;
  std::uint32_t Matiere1 = 0, Matiere2 = 0;
  std::uint8_t Genre = 6;
  std::uint32_t MaxHeures = 0;  // grid steps
  bool operator==(const TContrainteMatiereMoteur&) const = default;
};

// What the weights and the subject rules read of the subject records of classes.
class ISourceMatieresMoteur {
 public:
  virtual ~ISourceMatieresMoteur() = default;
  // The weight of the class-subject relation; false when the pair has none.
  virtual bool PoidsRelation(std::uint32_t classe, std::uint32_t matiere, std::uint32_t& poids) = 0;
  // The subject constraints of a class (never the catalogue's), in the order of (subject 1,
  // subject 2, kind).
  virtual std::span<const TContrainteMatiereMoteur> ContraintesDeClasse(std::uint32_t classe) = 0;
  // A generation of what ContraintesDeClasse reads: at the same generation every class's
  // constraints read the same. False (by default) for a source without one: its readers then
  // keep nothing derived from them from one call to the next.
  virtual bool GenerationContraintes(std::uint64_t& generation) {
    generation = 0;
    return false;
  }
};

}  // namespace brevanor
