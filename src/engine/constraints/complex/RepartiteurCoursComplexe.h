#pragma once
// The distributor of complex courses: completes the precisions of a complex course (which
// class part, or which half of a class, each teacher's group of precision takes) where the
// user left them open. Parts come first from the student groups named after the groups of
// precision, then halves from the class's automatic split partition, then parts of existing
// partitions chosen by a scored search over the compatibility of each part with each teacher,
// and last new parts to generate. Every choice is deterministic: groups, parts and
// partitions are taken in ascending order, ties going to the first met.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace brevanor {

class TNetBase;
class TPrecisionsCoursComplexe;

// The compatibility classes of a class part for a teacher.
enum : std::uint8_t {
  rCompatibleMatiereExclusiveVoyantProf = 0,
  rCompatibleMatiereExclusive = 1,
  rCompatibleVoyantProfMemeMatiere = 2,
  rCompatibleNomDeMatiere = 3,
  rIncompatibleVoyantAutreMatiere = 4,
};
inline constexpr std::int32_t PoidsCompatibilites[5] = {1000, 100, 10, 1, -1};
// The complete assignments a partition search meets before it gives up.
inline constexpr std::int32_t LimiteSolutionsPartition = 120;

// The option bits of Repartir.
enum : std::uint8_t {
  OR_SansClassement = 1,          // no compatibility classes: the groups in their natural order
  OR_PaireAvecMatierePere = 16,   // the subject pairs include the father course's subject
};

// Results of Repartir.
enum : std::uint8_t {
  RR_Complete = 0,
  RR_Incomplete = 1,
  RR_Incoherente = 2,
  RR_Exception = 3,
  RR_ModeImpossible = 4,
};

// One assignment of the parts of a partition to the groups of precision: per group its part,
// 0 none, -1 the group does not take part in this class; and the compatibility class of it.
struct TSolutionPartitionPartage {
  explicit TSolutionPartitionPartage(std::int32_t groupes)
      : Valeurs(static_cast<std::size_t>(groupes), 0), Compatibilites(static_cast<std::size_t>(groupes), 0) {}
  std::int32_t NombreDecides = 0;
  std::vector<std::int32_t> Valeurs;
  std::vector<std::uint8_t> Compatibilites;
  std::int32_t NombreSolutions = 0;

  void Copier(const TSolutionPartitionPartage& autre);
  std::int32_t NombreAttribues() const;
  bool ToutesCompatibles() const;
  std::int32_t Score(std::int32_t n) const;
};

// Per compatibility class, teacher -> class parts (in the order they were classed).
using TCompatibilitesParties = std::array<std::multimap<std::uint32_t, std::uint32_t>, 5>;

// A subject pair: (the father course's subject or 0, the teacher's subject).
using TPaireMatieres = std::pair<std::int64_t, std::int64_t>;

// What a class part shows in its other courses.
class UTDiagnosticPartie {
 public:
  TPaireMatieres Paire{0, 0};
  std::map<std::uint32_t, std::uint8_t> Marques;  // teacher -> 1 same pair, 2 another pair

  void Marquer(std::uint32_t professeur, std::uint8_t marque) { Marques[professeur] |= marque; }
  void NoterPaire(const TPaireMatieres& paire);
  bool MarqueMemePaire(std::uint32_t professeur) const;
  bool MarqueAutrePaire(std::uint32_t professeur) const;

 private:
  bool Notee = false;
};

class TRepartiteurCoursComplexe {
 public:
  // The precisions completed for the mode (options: OR_*); RR_*.
  std::uint8_t Repartir(TPrecisionsCoursComplexe& precisions, std::uint8_t mode, std::uint8_t options);

  // The search of a partition: its parts in part order, whether two parts are linked, the
  // parts left out, one teacher per group (0: the group does not take part), the classes.
  // The assignment serving most groups, stopping at the first that serves every group; none
  // when no group can be served or after more than 120 complete assignments.
  static std::optional<TSolutionPartitionPartage> ChercherSolution(
      const std::vector<std::uint32_t>& parties, const std::function<bool(std::uint32_t, std::uint32_t)>& liees,
      const std::vector<std::uint32_t>& exclues, const std::vector<std::uint32_t>& professeurs,
      const TCompatibilitesParties& compatibilites, bool ordreNaturel);

  const TCompatibilitesParties& GetCompatibilites() const { return Compatibilites; }

 private:
  void ClasserPartiesProfesseurs();
  void ClasserPartie(std::uint32_t partie, const std::map<std::uint32_t, TPaireMatieres>& professeurs);
  bool Completer();
  void RepartirPartiesPrecisees();
  void RepartirDedoublements();
  void RepartirClasses();
  void GenererPartiesManquantes();
  bool ToutesCompletes() const;
  std::optional<TSolutionPartitionPartage> ChercherSolutionPartition(std::uint32_t partition,
                                                                    const std::vector<std::uint32_t>& professeurs,
                                                                    const std::vector<std::uint32_t>& exclues) const;
  std::uint32_t ProfesseurDuGroupe(std::int32_t indice) const;

  TPrecisionsCoursComplexe* Precisions = nullptr;  // not owned; set for one distribution
  std::uint8_t Mode = 0;
  std::uint8_t Options = 0;
  TCompatibilitesParties Compatibilites;
};

// The analysis of a father course's children: element 0 they cover the father's whole
// occupation (every teacher, class, class part and room at every step of its week kinds, a
// class passing where all the parts of one of its partitions are), 1 they all have its
// subject, 2 they all have its site; empty when the occupation is not covered.
enum : std::uint8_t { AC_Occupation = 0, AC_Matieres = 1, AC_Sites = 2 };
std::set<std::uint8_t> AnalyserCoursComplexe(TNetBase* base, std::uint32_t cours);

// Distributes (no option bit), then prepares the lessons and, with generer, generates them:
// the result of the distribution, or RR_Exception when the preparation or the generation
// answered false. A course left simple gets the real mode 0 when generating, also when an
// exception passes.
std::uint8_t RepartirEtGenerer(TPrecisionsCoursComplexe& precisions, std::uint8_t mode, bool generer);

}  // namespace brevanor
