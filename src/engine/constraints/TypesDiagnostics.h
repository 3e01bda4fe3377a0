#pragma once
// The refusal causes in which constraints, place values, diagnostics, softenings, violations
// and the grid's legend speak (TypeDiagnostic, 62 values), their set in 8 bytes
// (TypeDiagnostics, bit N for cause N), the legend of each cause and the cause of a
// violation kind.
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "model/timetable/Contraintes.h"

namespace brevanor {

// TypeDiagnostic is the model's (model/timetable/Contraintes.h): one enumeration for every layer.
static_assert(DiagJourFerie == 61);
inline constexpr std::uint32_t NombreDiagnostics = 62;

// A set of causes: bit N for cause N. A cause of 64 or more is never held (including one
// changes nothing).
struct TypeDiagnostics {
  std::uint64_t Bits = 0;

  static constexpr TypeDiagnostics De(std::initializer_list<std::uint32_t> causes) {
    TypeDiagnostics d;
    for (std::uint32_t c : causes) d.Inclure(c);
    return d;
  }
  static constexpr TypeDiagnostics Intervalle(std::uint32_t premier, std::uint32_t dernier) {
    TypeDiagnostics d;
    for (std::uint32_t c = premier; c <= dernier; ++c) d.Inclure(c);
    return d;
  }
  constexpr bool Contient(std::uint32_t c) const { return c < 64 && (Bits >> c & 1) != 0; }
  constexpr void Inclure(std::uint32_t c) {
    if (c < 64) Bits |= std::uint64_t{1} << c;
  }
  constexpr void Exclure(std::uint32_t c) {
    if (c < 64) Bits &= ~(std::uint64_t{1} << c);
  }
  constexpr bool EstVide() const { return Bits == 0; }
  constexpr std::int32_t Nombre() const { return std::popcount(Bits); }
  // True when every cause of the set is in the other.
  constexpr bool DansEnsemble(const TypeDiagnostics& autre) const { return (Bits & ~autre.Bits) == 0; }
  constexpr bool Rencontre(const TypeDiagnostics& autre) const { return (Bits & autre.Bits) != 0; }
  friend constexpr bool operator==(TypeDiagnostics, TypeDiagnostics) = default;
  friend constexpr TypeDiagnostics operator|(TypeDiagnostics a, TypeDiagnostics b) { return {a.Bits | b.Bits}; }
  friend constexpr TypeDiagnostics operator&(TypeDiagnostics a, TypeDiagnostics b) { return {a.Bits & b.Bits}; }
  friend constexpr TypeDiagnostics operator-(TypeDiagnostics a, TypeDiagnostics b) { return {a.Bits & ~b.Bits}; }
};

// The causes an evaluation never ignores: occupation and outside the grid.
inline constexpr TypeDiagnostics DiagnosticsJamaisIgnores =
    TypeDiagnostics::De({DiagOccupeCoursPrioritaire, DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure,
                         DiagHorsGrille});

// Where cause 40 (no lunch service) is present, 41 (lunch maxima exceeded) is dropped.
constexpr TypeDiagnostics SansMaximaDemiPensionSiPasDeService(TypeDiagnostics d) {
  if (d.Contient(DiagDemiPensionPasDeService)) d.Exclure(DiagDemiPensionMaximaDepasses);
  return d;
}

// The first cause of a violation kind's family (1 to 29); any other kind (its high bit
// ignored) gives 0.
std::uint8_t CauseDuGenreViolation(std::uint8_t genre);

// The legend of a cause on the timetable grid: its translation keys (some chosen by the
// resource kind shown, "" when the cause has none for that kind) and the picture shown.
struct TLegendeDiagnostic {
  std::string_view Cle;            // the one key, or the teacher's when the kind chooses
  std::string_view CleGroupe;      // by kind: group, class, class part, room ("" when the same as Cle)
  std::string_view CleClasse;
  std::string_view ClePartie;
  std::string_view CleSalle;
  std::string_view CleSallePic;    // a room of several occurrences (occupation causes)
  std::string_view CleSuite;       // a key shown after the first ("FicLegendeDiagnosticMaxHoraireAB")
  std::string_view Image;
};
// The legend of cause c (an empty legend above 61).
const TLegendeDiagnostic& LegendeDiagnostic(std::uint32_t cause);
// The key of cause c for a resource kind (0 teacher .. 4 room; a room of several occurrences
// when pic): the kind's own key when the cause has one, else the cause's key.
std::string_view CleLegendeDiagnostic(std::uint32_t cause, std::uint8_t genre, bool pic = false);
// Causes whose legend adds the softening key when softened refusals are shown; causes whose
// legend names the subjects concerned.
inline constexpr TypeDiagnostics DiagnosticsLegendeAssouplissement =
    TypeDiagnostics::Intervalle(4, 13) | TypeDiagnostics::Intervalle(33, 36) | TypeDiagnostics::De({54});
inline constexpr TypeDiagnostics DiagnosticsLegendeMatieres =
    TypeDiagnostics::Intervalle(14, 19) | TypeDiagnostics::Intervalle(21, 28);

}  // namespace brevanor
