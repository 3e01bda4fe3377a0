#pragma once
// The accomplices of a softened place: for each constraint a course would break there, the
// courses whose presence makes it fail (any one of the alternatives, or the whole group,
// taken off resolves it), and the combinations of courses to displace within a budget that
// resolve every one, lightest first.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/TypesDiagnostics.h"

namespace brevanor {

class TGestionViolations;
struct IViolationsPotentiellesDesPlaces;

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

// The courses in the way of a place, one set per refusal cause (ascending course numbers).
using TComplicesParCause = std::array<std::vector<std::uint32_t>, NombreDiagnostics>;

class TCoursComplices {
 public:
  // The weight of a course: its duration times its number of relations.
  using TPoids = std::function<std::int32_t(std::uint32_t cours)>;
  explicit TCoursComplices(TPoids poids) : Poids(std::move(poids)) {}

  std::vector<TypeComplicesDeViolation> Complices;
  std::vector<TEnsembleGenant> Combinaisons;

  // The accomplices of the course put at the place in the week kind: the softened place
  // values' potential violations there are recorded for the course in the temporary manager;
  // each violation of a cause of the set (with avecAssouplissements, unless its softening
  // covers it while the softening set is on) gives its partner for a pair, else the other
  // courses recorded for it on the weeks (those whose absence leaves it on some weeks in the
  // group, which then takes the alternatives too). True when a violation was retained.
  bool Analyser(TGestionViolations& temporaire, std::uint32_t cours, TMotSemaines semaines, bool avecAssouplissements,
                std::uint8_t periode, std::uint32_t place, const IViolationsPotentiellesDesPlaces& assouplis,
                TypeDiagnostics causes);
  // Who stands in the way of the course at the place in the week kind, cause by cause, as the
  // timetable grid shows it: the course's contributions there are recorded in the temporary
  // manager; each violation of a cause of the set adds to that cause's set the accomplice its
  // record names for the course (or the course whose record names this course), failing that
  // the pair's partner, failing that every other course recorded for it on the weeks. The sets
  // are emptied first; true when one of them is not empty.
  static bool ComplicesParCause(TGestionViolations& temporaire, std::uint32_t cours, TMotSemaines semaines,
                                TypeDiagnostics causes, TComplicesParCause& resultat, std::uint8_t periode,
                                std::uint32_t place, const IViolationsPotentiellesDesPlaces& valeurs);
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
