#pragma once
// The placement criteria of the multi-calculation: nine of the eleven calculation options of
// a base, each walked over a range (start, end, step) so that a series of calculations runs
// one timetable per combination of their values. Ranges hold positive magnitudes; a criterion
// whose option is a penalty is written negated into the base's options. Beside the table:
// the country defaults of the options, the standard ranges, the count of combinations, and
// the count of the failed courses of a timetable, simple and complex.
#include <array>
#include <cstdint>
#include <string>

#include "engine/constraints/SemainesMoteur.h"

namespace brevanor {

class ISourceCours;
class TContexteApplication;

inline constexpr std::size_t NombreOptionsCalcul = 11;
inline constexpr std::size_t NombreCriteresMultiCalcul = 9;
using TOptionsCalcul = std::array<std::int32_t, NombreOptionsCalcul>;

// The built-in defaults of the eleven calculation options for a country code (the build's
// country by default).
TOptionsCalcul OptionsCalculParDefautPays(std::uint8_t codePays);
TOptionsCalcul OptionsCalculParDefautPays();

// How a criterion's value is written into its option.
enum class TAffectationCritere : std::uint8_t { Valeur, Oppose };
// cellule := valeur; cellule := -valeur.
void AffecterValeur(std::int32_t valeur, std::int32_t& cellule);
void AffecterOppose(std::int32_t valeur, std::int32_t& cellule);

struct TCritereMultiCalcul {
  std::string Libelle;          // translated name, at most 255 characters
  std::uint8_t Cellule = 0;     // the option written for a run (the criterion's number once standard)
  std::int32_t Debut = 0;
  std::int32_t Fin = 0;
  std::int32_t Pas = 0;         // strictly positive once set
  std::int32_t Courant = 0;     // value of the run under way (0 outside a run)
  TAffectationCritere Affecter = TAffectationCritere::Valeur;
  std::int32_t Minimum = 0;     // the reminder range
  std::int32_t Maximum = 0;

  // |Fin - Debut| / Pas + 1 (a step of 0 or less counts the start alone).
  std::int64_t NombreValeurs() const;
  // Writes the value into the criterion's option.
  void Ecrire(std::int32_t valeur, TOptionsCalcul& options) const;
};

// A range as a result file keeps it: start, end, step.
using TPlageCritere = std::array<std::int32_t, 3>;
using TPlagesCriteres = std::array<TPlageCritere, NombreCriteresMultiCalcul>;

class TCriteresMultiCalcul {
 public:
  // Nine zero records, each named by the translation of its key.
  TCriteresMultiCalcul();

  // Criterion 1 to 9.
  TCritereMultiCalcul& Critere(std::size_t numero) { return Table.at(numero - 1); }
  const TCritereMultiCalcul& Critere(std::size_t numero) const { return Table.at(numero - 1); }

  // The standard ranges and writers, from the base's current options (criterion 4: its
  // current option 4) and the country defaults; Courant, Minimum and Maximum unchanged.
  void InitialiserCriteresStandard(const TOptionsCalcul& optionsBase, const TOptionsCalcul& defauts);
  // Sets the reminder ranges, then true when every criterion holds its standard range
  // (criteria 1 and 2: start, end and step; 3 and 5 to 9: start and end; 4 not compared).
  bool CriteresSontStandard(const TOptionsCalcul& defauts);
  // The product of the numbers of values; once past 100,000 it is no longer multiplied.
  std::int64_t NombreCombinaisonsCriteres() const;
  // Writes the Courant values of criteria 1 to 9, in order, into the options.
  void AppliquerCombinaison(TOptionsCalcul& options) const;
  // Courant := 0 for the nine criteria.
  void RemettreCourantsAZero();
  // The nine ranges, and the nine Courant values.
  TPlagesCriteres Plages() const;
  std::array<std::int32_t, NombreCriteresMultiCalcul> Courants() const;

 private:
  std::array<TCritereMultiCalcul, NombreCriteresMultiCalcul> Table;
};

// The context's table, made on first use (the module's start): the nine records named, then
// the standard ranges from the current base's options (zeros without a current base).
TCriteresMultiCalcul& CriteresMultiCalcul(TContexteApplication& contexte);

// The failed courses of a timetable.
struct TEchecsCalcul {
  std::uint32_t Simples = 0;
  std::uint32_t Complexes = 0;
  bool operator==(const TEchecsCalcul&) const = default;
};
// The courses of the status whose state is failed and that are not child courses; a course is
// complex when, on the weeks, it has more than one teacher, more than one class or more than
// one class part.
TEchecsCalcul CompterEchecsSimplesEtComplexes(ISourceCours& source, std::uint8_t statut, TMotSemaines semaines);

}  // namespace brevanor
