#pragma once
// The records in which softenings, potential violations and the violation manager speak: the
// 20-byte identity of a violation (compared byte by byte), the 21-byte tally of one week, the
// 8-byte evaluation of a tally against a softening, the snapshot record of a violation, and the
// arithmetic of tallies and contributions by diagnostic (the counters' shapes are those of the
// model's violation counters, CompteursDiagnostic.h).
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/constraints/SemainesMoteur.h"

namespace brevanor {

struct TEnregistrementViolation;

// Period kinds of a violation.
enum : std::uint8_t {
  PlageMatin = 1,
  PlageSoir = 2,
  PlageJoker = 3,  // morning or afternoon
  PlageJournee = 4,
  PlageSemaine = 5,
  PlageSuperposition = 6,
};

// Genre 1 byte, 3 zero bytes, resource, first and last day, period kind, a zero byte,
// diagnostic, 3 zero bytes, subject constraint (0 when none). The zero bytes are members, so
// that a value-initialised identity compares byte by byte.
struct TypeIdentiteViolation {
  std::uint8_t Genre = 0;
  std::uint8_t Zero1[3] = {};
  std::uint32_t Ressource = 0;
  std::uint8_t PremierJour = 0;
  std::uint8_t DernierJour = 0;
  std::uint8_t GenrePlage = 0;
  std::uint8_t Zero2 = 0;
  std::uint8_t Diagnostic = 0;
  std::uint8_t Zero3[3] = {};
  std::uint32_t ContrainteMatiere = 0;

  friend bool operator==(const TypeIdentiteViolation& a, const TypeIdentiteViolation& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  }
};
static_assert(sizeof(TypeIdentiteViolation) == 20);

// The identity of the default violation (1, 0, 1536, 0, 0): genre 1, resource 0, days 0 to 6.
constexpr TypeIdentiteViolation IdentiteViolationParDefaut() {
  TypeIdentiteViolation i;
  i.Genre = 1;
  i.DernierJour = 6;
  return i;
}

// The tally of one violation for one week (signed bytes; layout by diagnostic).
using TypeCumulSemaine = std::array<std::int8_t, 21>;

// Byte 0 Respecte, 3 zero bytes, then the excess counters E1 to E4.
struct TypeEvaluationAssouplissement {
  std::uint8_t Respecte = 0;
  std::uint8_t Zero[3] = {};
  std::array<std::int8_t, 4> Exces{};
  bool operator==(const TypeEvaluationAssouplissement& b) const {
    return Respecte == b.Respecte && Exces == b.Exces;
  }
};
static_assert(sizeof(TypeEvaluationAssouplissement) == 8);

// A violation outside its softening as the resolver compares against it: its identity, the
// weeks of the snapshot and, for each week 1 to 52 (index w - 1), its tally's evaluation.
struct TypeInstantaneViolation {
  TypeIdentiteViolation Identite;
  TMotSemaines Semaines = 0;
  std::array<TypeEvaluationAssouplissement, 52> Evaluations{};
};

// The identity of a violation description (a constraint's violable record).
TypeIdentiteViolation IdentiteDe(const TEnregistrementViolation& enregistrement);

// Both lengths above 0 and [a, a + la) meets [b, b + lb).
bool Chevauchent(std::uint32_t a, std::uint32_t la, std::uint32_t b, std::uint32_t lb);
// Adds (removes) a contribution to (from) a tally by diagnostic: 12 and 13 the 3 counters of
// each of the 7 days, 54 the 2 of each day, 40 the first 4 bytes as a set (removal clears the
// contribution's bits), the other softenable diagnostics byte 0, the rest nothing.
void AjouterContribution(std::uint8_t diagnostic, TypeCumulSemaine& cumul, const TypeCumulSemaine& contribution);
void RetirerContribution(std::uint8_t diagnostic, TypeCumulSemaine& cumul, const TypeCumulSemaine& contribution);
// A reference entry covers an evaluation: its compared excess counters (E1 for the one-count
// diagnostics, E1 and E2 for 12 and 54, E1 to E4 for 13) are each at least the evaluation's;
// any other diagnostic: true.
bool CouvreEvaluation(std::uint8_t diagnostic, const TypeEvaluationAssouplissement& evaluation,
                      const TypeEvaluationAssouplissement& entree);
// "diag %s %s %u jours %u-%u plage %s" and, for the subject diagnostics, " contmat %u".
std::string TexteIdentiteViolation(const TypeIdentiteViolation& identite);
// Byte comparison (memcmp's sign).
int ComparerIdentitesViolation(const TypeIdentiteViolation& a, const TypeIdentiteViolation& b);
// The subject diagnostics 14 to 19 and 21 to 28.
constexpr bool EstDiagnosticMatiere(std::uint32_t d) { return (d >= 14 && d <= 19) || (d >= 21 && d <= 28); }

}  // namespace brevanor
