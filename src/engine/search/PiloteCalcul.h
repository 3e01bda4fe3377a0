#pragma once
// The automatic placement driver: it builds a timetable by placing the courses that are not
// placed, always the one whose evaluation is lowest first (the lower course number among
// equal values), with strategy 8, then 9, then (option 8) the integrated resolver 7, all
// through the base's strategies. It evaluates the courses once at the start and again, every
// 10 to 50 courses, those that share a resource with a moved course; when the number of
// courses left falls below a threshold it moves the placed courses to better free places, and
// it ends with passes of such moves until one moves nothing, where a course whose move found
// no better place is not tried again while nothing that move reads has changed
// (TLecturesCours). At the end every teacher and every room is marked for the refresh of its
// figures, the cancellations that absences make missing are created, and the calculation marks
// of the courses are rewritten: set on the courses the run moved and those marked before,
// cleared on the others.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/constraints/SemainesMoteur.h"

namespace brevanor {

class TContexteApplication;
class TLecturesCours;
class TNetBase;
struct ISuiviCalculPlacement;
struct IProgressionPlacement;
struct IStrategiesPlacement;
struct TypeCours;

// Run options of the driver.
enum : std::uint8_t {
  OPA_PasAPas = 2,             // each placed course shown to the follow-up
  OPA_ArretPremierEchec = 4,   // failed courses kept, stop at the first course not placed
  OPA_ResoluteurIntegre = 8,   // strategy 7 after 8 and 9
  OPA_FinSurExtraction = 16,   // the final free-place pass only on the extraction
};

// The calculation mark of a course: bit 7 of the byte after its state.
inline constexpr std::uint8_t BitMarqueCalcul = 0x80;

// The thresholds of the improvement passes.
struct TSeuilsOptimisation {
  std::uint32_t Seuil1 = 0;
  std::uint32_t Seuil2 = 0;
  bool Declenche = false;
};

// The course state counters of the calculation window: per state 0 to 4, the normal courses
// of the calculation period (not children) in the extraction and all of them, with the sums.
struct TCompteursEtatsCours {
  std::array<std::uint32_t, 5> Extraits{};
  std::array<std::uint32_t, 5> Tous{};
  std::uint32_t TotalExtraits = 0;
  std::uint32_t Total = 0;
};

// What the driver took from what it kept during its last run: the free-place moves not tried
// again because nothing they read had changed since they last moved nothing (TLecturesCours),
// and, under the debug option VerifierLecturesGardees, how many of those moved a course when
// tried again all the same; of the moves not tried, those answered without a reading (nothing
// written in the base since the course's reading was kept).
struct TStatistiquesLecturesGardees {
  std::uint64_t DeplacementsTentes = 0;
  std::uint64_t DeplacementsEvites = 0;
  std::uint64_t EvitesSansLecture = 0;
  std::uint64_t Differences = 0;
};

class TPiloteCalcul {
 public:
  TPiloteCalcul(TContexteApplication& contexte, std::int32_t numeroBase);
  ~TPiloteCalcul();
  TPiloteCalcul(const TPiloteCalcul&) = delete;
  TPiloteCalcul& operator=(const TPiloteCalcul&) = delete;

  // The driver; a null follow-up means none (no window, never interrupted).
  void PlacerCoursAutomatiquement(ISuiviCalculPlacement* suivi, std::uint8_t options);

  // Every failed course of the calculation period, whatever its status, extraction or kind,
  // back to not placed with reason 0, by one order.
  void RemettreEchecsANonPlaces();

  // The steps of the run, as the driver calls them.
  void InitialiserSeuils();
  void MettreAJourSeuils();
  const TSeuilsOptimisation& Seuils() const { return SeuilsRun; }
  std::uint32_t IntervalleDeReevaluation() const;
  void EvaluerListe(std::vector<std::uint32_t> liste);
  // The not-placed courses of the resources of the moved courses and of their linked
  // resources (a class with its parts and groups, a part or a group with its classes),
  // ascending; the eligible not-placed courses are those the driver keeps, brought to the
  // table as it stands.
  std::vector<std::uint32_t> CoursNonPlacesLies(const std::vector<std::uint32_t>& deplaces);
  // The not-placed course of lowest evaluation (a course not evaluated counts 0), the lower
  // number among equal values; 0 when none.
  std::uint32_t CoursLeMoinsEvalue();
  std::int32_t Evaluation(std::uint32_t cours) const;
  // The course's weeks within the weeks of the active period.
  TMotSemaines SemainesDuCours(std::uint32_t cours);

  // Eligible courses (normal status, not a child, in the extraction and the calculation
  // period) of the state, ascending.
  std::vector<std::uint32_t> CoursDansLEtat(std::uint8_t etat);

  const TStatistiquesLecturesGardees& LecturesGardees() const { return Statistiques; }

 private:
  // The final passes' move to a better free place, not tried again while nothing it reads
  // changed since it last moved nothing (the threshold passes, far apart, try every course).
  bool DeplacerVersPlaceLibre(std::uint32_t cours);
  bool VerifierLectures() const;
  void PreparerLectures();
  void DeplacerCoursPlaces(std::vector<std::uint32_t>& deplaces);
  void AmeliorerPlacesLibres(std::uint8_t options);
  // One course through strategies 8 and 9, then the integrated resolver when the options ask
  // for it; true when it was placed.
  bool PlacerUnCours(std::uint32_t cours, std::uint8_t options, std::vector<std::uint32_t>& deplaces);
  // After the final pass: the courses it left not placed (a failed course it placed may have
  // taken others off) placed as any other, lowest evaluation first, until each is placed or
  // failed (option 4 stops at the first failure); the final pass is not run again.
  void PlacerCoursLaisses(std::uint8_t options, std::vector<std::uint32_t>& deplaces,
                          std::vector<std::uint32_t>& marques);
  // The end of one course's turn: the calculation marks, the follow-up, the step-by-step view.
  void TerminerTour(std::uint32_t cours, bool place, std::uint8_t options, const std::vector<std::uint32_t>& deplaces,
                    std::vector<std::uint32_t>& marques);
  void EcrireMarquesCalcul(const std::vector<std::uint32_t>& marques);
  bool Interrompu() const;
  // The passes of the integrated resolver, read at the start of a run.
  std::uint32_t PassesResoluteur = 2;
  // The eligible not-placed courses: their number and the one of lowest evaluation, kept while
  // the table's change stamp and the evaluations are those of the last reading. The courses
  // themselves are kept in Liste: after a change of the table only the records it wrote since
  // that reading are read again (the table's record of the numbers written); every record is
  // read once more when the table does not know them (another table, past its record's bound,
  // emptied).
  struct TCoursNonPlaces {
    const void* Table = nullptr;
    std::uint64_t Estampille = 0;
    std::uint64_t VersionEvaluations = 0;
    std::uint32_t Nombre = 0;
    std::uint32_t LeMoinsEvalue = 0;
    // Nombre and LeMoinsEvalue are those of Liste and Cles.
    bool Choisi = false;
    // The eligible not-placed courses, in no order; beside each its evaluation and number as
    // one key (CleDeChoix); by number each one's rank in Liste plus one (0 for a course that is
    // not there).
    std::vector<std::uint32_t> Liste;
    std::vector<std::uint64_t> Cles;
    std::vector<std::uint32_t> Rangs;
  };
  // The evaluation and the number of a course as one key: the keys ascend as the evaluations
  // do, then the numbers.
  std::uint64_t CleDeChoix(std::uint32_t cours) const;
  const TCoursNonPlaces& CoursNonPlaces();
  // NonPlaces.Liste brought to the table as it stands; true when it or the evaluations changed
  // since the last reading.
  bool SuivreCoursNonPlaces();
  // Course n kept in NonPlaces.Liste or left out of it, as its record c says (nil: no record);
  // true when that changed.
  bool SuivreCoursNonPlace(std::uint32_t n, const TypeCours* c);

  TContexteApplication& Contexte;
  std::int32_t Numero;
  TNetBase* Base;  // not owned
  ISuiviCalculPlacement* Suivi = nullptr;        // not owned, during a run
  IProgressionPlacement* Progression = nullptr;  // the follow-up's, during a run
  IStrategiesPlacement* Strategies = nullptr;    // during a run
  TSeuilsOptimisation SeuilsRun;
  // By course number: the last evaluation of each course (0 for a course not evaluated).
  std::vector<std::int32_t> Evaluations;
  // Raised at each change of Evaluations.
  std::uint64_t VersionEvaluations = 0;
  TCoursNonPlaces NonPlaces;
  TMotSemaines SemainesActives = MotAnnee;
  // During a run: what the moves that moved nothing read.
  std::unique_ptr<TLecturesCours> LecturesDeplacements;
  TStatistiquesLecturesGardees Statistiques;
};

// The calculation window's launch: the base's positions kept around the driver, the
// statistics refreshed after it.
void LancerPlacementAutomatique(TContexteApplication& contexte, std::int32_t numeroBase, ISuiviCalculPlacement* suivi,
                                std::uint8_t options);

// Takes out of the extraction every father course of normal status in the extraction with bit 0
// of InfosCours set (they are returned in ensemble), and clears the extraction of the child
// courses.
void RetirerCoursFixesDeLExtraction(TNetBase* base, std::vector<std::uint32_t>& ensemble);
// Unless bit 0 of options: the child courses take the extraction setting given, and the courses
// of ensemble go back into the extraction.
void RestaurerExtraction(TNetBase* base, const std::vector<std::uint32_t>& ensemble, std::uint8_t options,
                         bool extractionFils);

void CompterEtatsCours(TNetBase* base, TCompteursEtatsCours& compteurs);

// The whole base for a calculation without window: every course but the children in the
// extraction, and every course's DansDomaine computed for the displayed weeks (both working
// fields, never stored).
void ExtraireTousLesCours(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
