#pragma once
// Week sets: the weeks of the school year in which a course, a period, a substitution...
// takes place, and the operations on them (first and last week, runs, text forms,
// conversion to and from dates and months).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/objects/Comparaison.h"
#include "core/objects/EnsembleBits.h"

namespace brevanor {

// A week of the year: 1..52.
using TypeIntervalleDomaineHebdomadaire = std::int32_t;
constexpr TypeIntervalleDomaineHebdomadaire PremiereSemaineAnnee = 1;
constexpr TypeIntervalleDomaineHebdomadaire DerniereSemaineAnnee = 52;

// A set of week numbers in 7 bytes (56 bits): bit N (bit N mod 8 of byte N div 8) is
// week N. The operations keep to weeks 1 to 52; bits 0 and 53 to 55 are only ever read.
struct TypeDomaineHebdomadaire : TEnsembleBits<56, TypeDomaineHebdomadaire> {
  // The whole year: weeks 1 to 52.
  static constexpr TypeDomaineHebdomadaire AnneeEntiere() {
    return Intervalle(PremiereSemaineAnnee, DerniereSemaineAnnee);
  }
};
static_assert(sizeof(TypeDomaineHebdomadaire) == 7);

// A set of month positions: bit 1 = the month of the year's first day, .. bit 13 = the
// same month a year later.
using TypeEnsembleMois = std::uint16_t;

// A run of weeks: first and last week.
struct TypeIntervalleSemaines {
  std::int32_t Premiere = 0;
  std::int32_t Derniere = 0;
  friend constexpr bool operator==(const TypeIntervalleSemaines&, const TypeIntervalleSemaines&) = default;
};

class TMethodesDomaine : public TClasseNonInstanciable {
  BV_CLASSE(TMethodesDomaine)

 public:
  // The lowest set bit from 1 to 55, 0 when none.
  static std::int32_t PremiereSemaine(const TypeDomaineHebdomadaire& d);
  // The highest set week from 52 down to 1, 0 when none.
  static std::int32_t DerniereSemaine(const TypeDomaineHebdomadaire& d);
  // The number of set bits from 1 to 55.
  static std::int32_t NombreSemaines(const TypeDomaineHebdomadaire& d);
  // The first run of consecutive weeks in 1..52; 0 and 0 for an empty domain.
  static TypeIntervalleSemaines PremierIntervalle(const TypeDomaineHebdomadaire& d);
  // True when the domain is one run of consecutive weeks; false when empty.
  static bool EstIntervalle(const TypeDomaineHebdomadaire& d);
  // Replaces the domain by all weeks from its first to its last week.
  static void Bornes(TypeDomaineHebdomadaire& d);
  // The lowest set month position from 1 to 13 / the highest from 13 down to 1; 0 when none.
  static std::int32_t PremierMois(TypeEnsembleMois mois);
  static std::int32_t DernierMois(TypeEnsembleMois mois);
  // When week n is in the domain, the number of weeks of 1..n in it; otherwise the number
  // of weeks of 1..n not in it.
  static std::int32_t RangDeSemaine(const TypeDomaineHebdomadaire& d, std::int32_t semaine);
  // Walking the weeks from 52 down to 0: at the first week held by exactly one of them,
  // 1 when the second holds it, -1 when the first does; 0 when they agree.
  static std::int32_t ComparerDomaines(const TypeDomaineHebdomadaire& premier, const TypeDomaineHebdomadaire& second);
  // Over the weeks from the domain's first to its last, with a counter going 1..periode
  // and again: sets (valeur) or clears the week when (mode and counter < nombre) or
  // (not mode and counter > periode - nombre).
  static void AppliquerAlternance(bool valeur, bool mode, TypeDomaineHebdomadaire& d, std::int32_t periode,
                                  std::int32_t nombre);
  // The domain for the week d of the date from the start (see the definition file).
  static TypeDomaineHebdomadaire DomaineJusquA(bool jusqua, bool inclus, double date, double debut);
  // The weeks between the week numbers of two dates; empty unless both lie in 1..52.
  static TypeDomaineHebdomadaire DomaineEntreDates(double date1, double date2, double debut);
  // The weeks of 1..n as runs: "[1..3,5]"; "[]" when empty.
  static std::string EnTexte(const TypeDomaineHebdomadaire& d, std::int32_t n);
  // The dates covered by the weeks of the domain, written in a style (see the definition
  // file); "?" for an empty domain.
  static std::string PeriodeEnTexte(const TypeDomaineHebdomadaire& d, std::int32_t decalagePremierJour, double debut,
                                    std::int32_t decalageDernierJour, std::string_view style);
  // The months whose every counted week is in the domain.
  static TypeEnsembleMois MoisCouverts(const TypeDomaineHebdomadaire& d, bool majorite, double debut);
  // The union of the week ranges of the months of the set.
  static TypeDomaineHebdomadaire DomaineDesMois(TypeEnsembleMois mois, double debut);
  // The 7 bytes as the low 56 bits of a 64-bit integer, and back.
  static std::int64_t VersInt64(const TypeDomaineHebdomadaire& d);
  static TypeDomaineHebdomadaire DepuisInt64(std::int64_t valeur);
};

}  // namespace brevanor
