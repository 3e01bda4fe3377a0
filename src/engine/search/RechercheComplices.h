#pragma once
// The accomplices of a softened place: for each constraint a course would break there, the
// courses whose presence makes it fail (any one of the alternatives, or the whole group,
// taken off resolves it), and the combinations of courses to displace within a budget that
// resolve every one, lightest first.
#include <cstdint>
#include <functional>
#include <vector>

namespace brevanor {

// The accomplices of one violated constraint (ascending course numbers).
struct TypeComplicesDeViolation {
  std::vector<std::uint32_t> Alternatives;  // displacing any one of them resolves it
  std::vector<std::uint32_t> Groupe;        // displacing all of them together resolves it
  bool operator==(const TypeComplicesDeViolation&) const = default;
};

// One combination of courses to displace.
struct TEnsembleGenant {
  std::vector<std::uint32_t> Cours;  // ascending
  std::int32_t PoidsMax = 0;         // the largest duration x relation count among them
  std::int32_t PoidsTotal = 0;       // their sum, saturating
};

class TCoursComplices {
 public:
  // The weight of a course: its duration times its number of relations.
  using TPoids = std::function<std::int32_t(std::uint32_t cours)>;
  explicit TCoursComplices(TPoids poids) : Poids(std::move(poids)) {}

  std::vector<TypeComplicesDeViolation> Complices;
  std::vector<TEnsembleGenant> Combinaisons;

  // Adds the pair unless an equal one is listed.
  void AjouterComplices(const TypeComplicesDeViolation& complices);
  // Fills the combinations that resolve every violation with at most budget courses, in the
  // order of the enumeration (each violation in turn: one of its alternatives, else its whole
  // group), then, with more than one, sorted stably by number of courses, PoidsMax and
  // PoidsTotal; the number of combinations.
  std::size_t Combiner(std::int32_t budget);
  std::size_t NombreCombinaisons() const { return Combinaisons.size(); }
  const std::vector<std::uint32_t>& Combinaison(std::size_t i) const { return Combinaisons[i].Cours; }

 private:
  void Enumerer(std::size_t entree, std::size_t budget);
  TPoids Poids;
  std::vector<std::uint32_t> Choisis;
};

}  // namespace brevanor
