#pragma once
// The distribution of next year's services to the teachers. The services that must go to one
// teacher become bundles (a service and the services of the same subject to the same classes
// that a common candidate can take); each bundle lists the teachers able to take it, and the
// bundles are given from the hardest (fewest candidates) to the easiest, each to its
// best-scored candidate. The failed bundles are then placed again, moving bundles from teacher
// to teacher, and the overloaded teachers relieved. Locked services never change. The run
// writes through the services' and the teacher-level relations' orders, inside one base
// transaction, and writes each teacher's remaining hours into his record.
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace brevanor {

class TNetBase;

// CauseEchec
inline constexpr std::uint8_t CauseInconnue = 0, CausePasDeProfPourMatiere = 1, CausePasDeProfPourNiveau = 2,
                              CausePasDeProfPourDiscipline = 3, CauseProfAutoIncompatible = 4,
                              CauseProfsIncompatibles = 5, CauseMemeProfPourCoursComplexe = 6,
                              CauseIncompatibiliteIndispProfs = 7, CauseHSMaxProfAtteint = 8,
                              CauseMaxClasseAtteintPourNiveau = 9;

// What the run tells the one who follows it, and asks him.
class ISuiviCalculRepartition {
 public:
  virtual ~ISuiviCalculRepartition() = default;
  virtual void DefinirEtape(std::uint8_t etape) = 0;  // 1, 2, 3, then 4 at the end
  virtual void DefinirNombreEtapes(std::int32_t nombre) = 0;
  virtual void AvancerProgression() = 0;
  // In days: the hours of every top-level service, those given (locked ones included), the
  // overtime given.
  virtual void AfficherTotaux(double total, double attribuee, double depassee) = 0;
  virtual bool Interrompu() const = 0;
};

// Why a run did not start.
enum class RefusCalculRepartition : std::uint8_t { Aucun, BaseEnLecture, CalculEnCours };

// What a run did, for those who weigh its cost: the candidate tests, the candidacies tested
// again after a bundle changed teacher, the priorities computed, the moves of the optimisation
// tried and undone, the longest chain of moves, the attempts of the optimisation that reached
// their allowance of moves without success, and the most moves one attempt tried.
struct TCompteursCalculRepartition {
  std::uint64_t TestsCandidats = 0, Retests = 0, Priorites = 0, MouvementsEssayes = 0, MouvementsAnnules = 0;
  std::uint32_t ChaineMax = 0, EssaisArretes = 0, MouvementsMaxEssai = 0;
};

// The optimisation's allowance: each of its attempts (placing a failed bundle again, relieving
// an overloaded teacher, placing again a bundle taken back for the overtime) gives bundles to
// candidates at most this many times, the moves of its chains included. Within the allowance
// the search is the whole one: an attempt that needs fewer moves ends as it would without it.
// An attempt that reaches it without success ends as one whose candidates ran out: its moves
// are undone, the bundle stays failed, the teacher is given up. The chains' depth is bounded by
// the teachers; their breadth, every bundle and candidate at each link, is bounded by this.
inline constexpr std::uint32_t MouvementsMaxEssaiRepartition = 1000;

struct TBilanCalculRepartition {
  RefusCalculRepartition Refus = RefusCalculRepartition::Aucun;
  bool Interrompu = false;
  std::uint32_t Paquets = 0, Attribues = 0, EnEchec = 0;
  double Total = 0, Attribuee = 0, Depassee = 0;
  TCompteursCalculRepartition Compteurs;
};

// Formulas of the run, in minutes: the priority of a bundle (n valid candidates, s their
// level orders summed, m its minutes; lower goes first) and the score of a candidate (wished,
// discipline, level figure and main-subject minutes, n the balance count; higher wins).
std::int32_t PrioritePaquetRepartition(std::int32_t n, std::int32_t s, std::int64_t m);
std::int32_t ScoreCandidatRepartition(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d, std::int32_t n);

// The runs of the program: one at a time on a base (a second one, started while the first
// works, is refused). A base whose first write is refused (opened for consultation) is left
// untouched. traiterMessages is called while teachers are relieved, so that a stop request
// reaches the run. With indisponibilites, two teachers of one course whose unavailabilities
// leave it no common time (the test installed for the base) never share it.
class TCalculRepartitionServices {
 public:
  TBilanCalculRepartition Calculer(TNetBase* base, ISuiviCalculRepartition& suivi, bool indisponibilites = false,
                                   const std::function<void()>& traiterMessages = {});
  bool EnCours(TNetBase* base) const { return EnCours_.count(base) != 0; }
  // The plain form, for comparison: after each bundle given, the priority of every bundle left
  // is computed again instead of those whose candidates changed (the same result, more work).
  bool ToutesPrioritesRecalculees = false;
  // The allowance of moves of each attempt of the optimisation: the rule's, unless a measure
  // or a test asks for another.
  std::uint32_t MouvementsMaxParEssai = MouvementsMaxEssaiRepartition;

 private:
  std::set<TNetBase*> EnCours_;
};

// The teachers able to take services, for a teacher choice: one bundle per service as a run
// builds it first (no extension, nothing written); the bundles are those of the last call
// until Liberer.
class TCandidatsRepartition {
 public:
  // The teachers valid for every one of the services, sorted (the walk stops once none is left).
  std::vector<std::uint32_t> CandidatsCommunsServices(TNetBase* base, const std::vector<std::uint32_t>& services);
  // Why the teacher does not fit those bundles: one bit per cause (1 << cause); 0 when he fits
  // every one.
  std::uint32_t CausesRefusProfesseur(std::uint32_t professeur) const;
  void Liberer();

 private:
  TNetBase* Base = nullptr;
  std::vector<std::uint32_t> Services;
};

}  // namespace brevanor
