#pragma once
// The open days of the school week. Three numberings of the days of a week:
//  - weekday number: 1 Sunday, 2 Monday, ..., 7 Saturday (the calendar's day of the week);
//  - school-week index: 0 to 6, the days of a week that starts on the base's first day;
//  - grid day: 0 to D - 1, the open days only, in school-week order (a place of the week is
//    grid day x P + step of the day).
// Every routine reads the grid of a base (GrilleDeNumero): those taking a base number read
// that base's, the others the current base's. Dates are days since 1899-12-30.
#include <array>
#include <cstdint>
#include <string>

namespace brevanor {

class TContexteApplication;
struct TGrilleSemaine;

// A school-week index (0 to 6) and a set of them (bit k for index k).
using TypeIndiceJoursOuvres = std::uint8_t;
using TypeIJoursOuvres = std::uint8_t;
// Seven flags by school-week index: 1 open, 0 closed.
using TypeJoursOuvresDrapeaux = std::array<std::uint8_t, 7>;

class TJoursOuvres {
 public:
  // Weekday number of index `index` of a week starting on `premierJour`.
  static std::uint32_t NumeroJourSemaineSelonPremierJour(std::uint32_t premierJour, std::uint32_t index);
  static std::uint32_t NumeroJourSemaine(TContexteApplication& contexte, std::int32_t base, std::uint32_t index);
  // School-week index of a weekday number.
  static std::uint32_t DecalageJour(TContexteApplication& contexte, std::int32_t base, std::uint32_t numero);
  static std::uint32_t DecalageJour(const TGrilleSemaine& grille, std::uint32_t numero);
  static std::uint32_t IndiceJourDeDate(TContexteApplication& contexte, double date);
  // School-week index of open day n (from 0); D of the base when there is none.
  static std::uint32_t JourOuvreNumero(TContexteApplication& contexte, std::int32_t base, std::uint32_t n);
  static std::uint32_t NumeroJourSemaineDuJourOuvre(TContexteApplication& contexte, std::int32_t base,
                                                    std::uint32_t n);
  // Open days among indexes 0 to n - 1 (for an open index, its grid day).
  static std::uint32_t NombreJoursOuvres(TContexteApplication& contexte, std::int32_t base, std::uint32_t n);
  // School-week index of the day of a place of the week; D when there is none.
  static std::uint32_t IndiceJourDePlace(TContexteApplication& contexte, std::uint32_t place);
  // Weekday number of the first (last) open index; -1 when no day is open.
  static std::int32_t PremierJourOuvre(TContexteApplication& contexte);
  static std::int32_t DernierJourOuvre(TContexteApplication& contexte);
  // Closed days among indexes 0 to the weekday's index, that index included.
  static std::uint32_t NombreJoursFermesJusquA(TContexteApplication& contexte, std::uint32_t numero);
  static TypeIJoursOuvres EnsembleJoursOuvres(TContexteApplication& contexte);
  // Index of the n-th non-zero flag (n from 0); 7 when there is none.
  static std::uint32_t JourOuvreNumeroDans(std::uint32_t n, const TypeJoursOuvresDrapeaux& jours);
  static std::uint32_t JourOuvreNumeroCourant(TContexteApplication& contexte, std::uint32_t n);
  // The flags of a new grid of the base: every day open but Sunday.
  static void JoursOuvresParDefaut(TContexteApplication& contexte, std::int32_t base, TypeJoursOuvresDrapeaux& jours);
  // The current base's open-day flags.
  static TypeJoursOuvresDrapeaux JoursOuvresCourants(TContexteApplication& contexte);

  // Dates, the flags being by school-week index of the current base.
  static bool EstJourOuvreDans(TContexteApplication& contexte, const TypeJoursOuvresDrapeaux& jours, double date);
  static bool EstJourOuvre(TContexteApplication& contexte, double date);
  // n open days later (earlier); the date itself for n = 0, and also when no day is open.
  static double AjouterJoursOuvresDans(TContexteApplication& contexte, std::uint32_t n,
                                       const TypeJoursOuvresDrapeaux& jours, double date);
  static double AjouterJoursOuvres(TContexteApplication& contexte, std::uint32_t n, double date);
  static double RetirerJoursOuvresDans(TContexteApplication& contexte, std::uint32_t n,
                                       const TypeJoursOuvresDrapeaux& jours, double date);
  static double RetirerJoursOuvres(TContexteApplication& contexte, std::uint32_t n, double date);
  // Open days from debut to fin, both included; 0 when debut is after fin.
  static std::int64_t NombreJoursOuvresEntreDans(TContexteApplication& contexte, const TypeJoursOuvresDrapeaux& jours,
                                                 double debut, double fin);
  static std::int64_t NombreJoursOuvresEntre(TContexteApplication& contexte, double debut, double fin);

  // Names (long or short) of the current base's days.
  static std::string NomJour(TContexteApplication& contexte, std::uint32_t index, bool longue);
  static std::string NomJourSelonPremierJour(std::uint32_t premierJour, std::uint32_t index, bool longue);
  static std::string NomJourCapitalise(TContexteApplication& contexte, std::uint32_t index, bool longue,
                                       bool capitalise);
  // The long name of the n-th open day; empty when there is none.
  static std::string NomJourOuvre(TContexteApplication& contexte, std::uint32_t n);
};

}  // namespace brevanor
