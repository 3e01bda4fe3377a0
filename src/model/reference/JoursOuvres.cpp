/*
 * Converts between weekday numbers, school-week indexes and open-day ranks, and builds date
 * arithmetic and day names on those conversions. Nothing is kept between calls: a routine fetches
 * the grid it needs, then works on that copy or on seven flags taken from it. A date goes through
 * the calendar's weekday, then DecalageJour, and the resulting index selects a flag. Flags passed
 * in by a caller must therefore follow the current base's first day, even when they describe
 * something other than its grid.
 */
#include "model/reference/JoursOuvres.h"

#include <algorithm>
#include <cmath>

#include "model/orders/ParametresModele.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "platform/Dates.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

TGrilleSemaine joursGrille(TContexteApplication& contexte, std::int32_t base) { return GrilleDeNumero(contexte, base); }
TGrilleSemaine joursGrilleCourante(TContexteApplication& contexte) { return GrilleCourante(contexte); }

// Any non-zero entry of the grid becomes exactly 1, so the flags can be tested or counted without
// regard to the grid's own type.
TypeJoursOuvresDrapeaux joursDrapeaux(const TGrilleSemaine& g) {
  TypeJoursOuvresDrapeaux d{};
  for (std::size_t i = 0; i < d.size(); ++i) d[i] = g.JoursOuvres[i] ? 1 : 0;
  return d;
}

bool joursAucunOuvert(const TypeJoursOuvresDrapeaux& jours) {
  return std::all_of(jours.begin(), jours.end(), [](std::uint8_t j) { return j == 0; });
}

// The whole day of a date (truncated toward zero, as the platform's dates are).
std::int64_t joursEntier(double date) { return std::isnan(date) ? 0 : static_cast<std::int64_t>(std::trunc(date)); }

// The n-th open day of the school week (index), D when none.
std::uint32_t joursOuvreNumero(const TGrilleSemaine& g, std::uint32_t n) {
  // A result of 7 or more means no such open day and is replaced by D. JourOuvreNumeroDans reports
  // the same case as 7, so callers of the two must test different values.
  const std::uint32_t j = brevanor::JourOuvreNumero(g, n);
  return j >= 7 ? g.NombreJours : j;
}

// n open days away in the direction given; the date itself when none is open.
double joursDeplacer(TContexteApplication& contexte, std::uint32_t n, const TypeJoursOuvresDrapeaux& jours, double date,
                     double pas) {
  // Without this test the skipping loop below would never meet an open day and would not end.
  if (joursAucunOuvert(jours)) return date;
  for (std::uint32_t i = 0; i < n; ++i) {
    // The step comes before the test, so the starting date is not counted, open or closed. With
    // Saturday and Sunday closed, Friday plus 1 goes to Saturday, Sunday, then stops on Monday.
    // Steps are whole days, so a time of day in the date is kept.
    date += pas;
    while (!TJoursOuvres::EstJourOuvreDans(contexte, jours, date)) date += pas;
  }
  return date;
}

}  // namespace

std::uint32_t TJoursOuvres::NumeroJourSemaineSelonPremierJour(std::uint32_t premierJour, std::uint32_t index) {
  // The index must be 0 to 6. With a week starting on Monday (2), index 5 gives 7 (Saturday), and
  // index 6 gives 8, brought back to 1 (Sunday).
  if (premierJour == 1) return index + 1;
  return premierJour + index < 8 ? premierJour + index : premierJour + index - 7;
}

std::uint32_t TJoursOuvres::NumeroJourSemaine(TContexteApplication& contexte, std::int32_t base, std::uint32_t index) {
  return NumeroJourSemaineSelonPremierJour(joursGrille(contexte, base).PremierJourSemaine, index);
}

// Inverse of NumeroJourSemaineSelonPremierJour, for a number from 1 to 7. The 7 is added before
// subtracting because the values are unsigned: with first day 2, Sunday gives 1 + 7 - 2 = 6 and
// Wednesday gives 4 - 2 = 2.
std::uint32_t TJoursOuvres::DecalageJour(const TGrilleSemaine& g, std::uint32_t numero) {
  const std::uint32_t premier = g.PremierJourSemaine;
  if (premier == 1) return numero - 1;
  return numero < premier ? numero + 7 - premier : numero - premier;
}

std::uint32_t TJoursOuvres::DecalageJour(TContexteApplication& contexte, std::int32_t base, std::uint32_t numero) {
  return DecalageJour(joursGrille(contexte, base), numero);
}

std::uint32_t TJoursOuvres::IndiceJourDeDate(TContexteApplication& contexte, double date) {
  return DecalageJour(joursGrilleCourante(contexte), static_cast<std::uint32_t>(platform::JourDeLaSemaine(date)));
}

std::uint32_t TJoursOuvres::JourOuvreNumero(TContexteApplication& contexte, std::int32_t base, std::uint32_t n) {
  return joursOuvreNumero(joursGrille(contexte, base), n);
}

// Open day n has to exist: the D returned otherwise would be converted as though it were an
// ordinary index.
std::uint32_t TJoursOuvres::NumeroJourSemaineDuJourOuvre(TContexteApplication& contexte, std::int32_t base,
                                                         std::uint32_t n) {
  return NumeroJourSemaine(contexte, base, JourOuvreNumero(contexte, base, n));
}

std::uint32_t TJoursOuvres::NombreJoursOuvres(TContexteApplication& contexte, std::int32_t base, std::uint32_t n) {
  // The namespace is spelled out because the member of the same name would otherwise hide the free
  // function.
  return brevanor::NombreJoursOuvres(joursGrille(contexte, base), n);
}

std::uint32_t TJoursOuvres::IndiceJourDePlace(TContexteApplication& contexte, std::uint32_t place) {
  const TGrilleSemaine g = joursGrilleCourante(contexte);
  // A grid without steps per day cannot be divided into days; it gets the same answer as a place
  // beyond the last open day.
  if (g.PasParJour == 0) return g.NombreJours;
  // Places count open days only, so the quotient is a rank and not an index. With 10 steps a day
  // and index 2 closed, place 23 is on grid day 2, which is index 3.
  return joursOuvreNumero(g, place / g.PasParJour);
}

std::int32_t TJoursOuvres::PremierJourOuvre(TContexteApplication& contexte) {
  const TGrilleSemaine g = joursGrilleCourante(contexte);
  for (std::uint32_t i = 0; i < 7; ++i)
    if (g.JoursOuvres[i]) return static_cast<std::int32_t>(NumeroJourSemaineSelonPremierJour(g.PremierJourSemaine, i));
  return -1;
}

std::int32_t TJoursOuvres::DernierJourOuvre(TContexteApplication& contexte) {
  const TGrilleSemaine g = joursGrilleCourante(contexte);
  // The decrement inside the condition lets an unsigned counter visit 6 down to 0 without
  // wrapping.
  for (std::uint32_t i = 7; i-- > 0;)
    if (g.JoursOuvres[i]) return static_cast<std::int32_t>(NumeroJourSemaineSelonPremierJour(g.PremierJourSemaine, i));
  return -1;
}

std::uint32_t TJoursOuvres::NombreJoursFermesJusquA(TContexteApplication& contexte, std::uint32_t numero) {
  const TGrilleSemaine g = joursGrilleCourante(contexte);
  // The cap at 6 keeps the inclusive loop within the seven flags. For a Monday start with
  // Wednesday and Sunday closed, Thursday (5) is index 3 and the count is 1.
  const std::uint32_t fin = std::min<std::uint32_t>(DecalageJour(g, numero), 6);
  std::uint32_t fermes = 0;
  for (std::uint32_t i = 0; i <= fin; ++i) fermes += g.JoursOuvres[i] ? 0 : 1;
  return fermes;
}

TypeIJoursOuvres TJoursOuvres::EnsembleJoursOuvres(TContexteApplication& contexte) {
  const TGrilleSemaine g = joursGrilleCourante(contexte);
  TypeIJoursOuvres ensemble = 0;
  // Bits follow school-week indexes, not weekday numbers: Monday to Friday open gives 31 when the
  // week starts on Monday, but 62 when it starts on Sunday.
  for (std::uint32_t i = 0; i < 7; ++i)
    if (g.JoursOuvres[i]) ensemble = static_cast<TypeIJoursOuvres>(ensemble | (1u << i));
  return ensemble;
}

// The rank advances only on non-zero flags, since the first half of the test shields the
// increment. For flags 1, 1, 0, 1 and n = 2, the answer is index 3.
std::uint32_t TJoursOuvres::JourOuvreNumeroDans(std::uint32_t n, const TypeJoursOuvresDrapeaux& jours) {
  std::uint32_t rang = 0;
  for (std::uint32_t i = 0; i < jours.size(); ++i)
    if (jours[i] != 0 && rang++ == n) return i;
  return 7;
}

std::uint32_t TJoursOuvres::JourOuvreNumeroCourant(TContexteApplication& contexte, std::uint32_t n) {
  return JourOuvreNumeroDans(n, JoursOuvresCourants(contexte));
}

// Only the first day of the week is read from the grid, not its open days. The seven weekday
// numbers fall on seven different indexes, so whatever the array held before is overwritten.
void TJoursOuvres::JoursOuvresParDefaut(TContexteApplication& contexte, std::int32_t base,
                                        TypeJoursOuvresDrapeaux& jours) {
  const TGrilleSemaine g = joursGrille(contexte, base);
  jours[std::min<std::uint32_t>(DecalageJour(g, 1), 6)] = 0;
  for (std::uint32_t numero = 2; numero <= 7; ++numero) jours[std::min<std::uint32_t>(DecalageJour(g, numero), 6)] = 1;
}

TypeJoursOuvresDrapeaux TJoursOuvres::JoursOuvresCourants(TContexteApplication& contexte) {
  return joursDrapeaux(joursGrilleCourante(contexte));
}

bool TJoursOuvres::EstJourOuvreDans(TContexteApplication& contexte, const TypeJoursOuvresDrapeaux& jours, double date) {
  const std::uint32_t index = IndiceJourDeDate(contexte, date);
  // An index outside the flags counts as closed instead of reading past the array.
  return index < jours.size() && jours[index] != 0;
}

bool TJoursOuvres::EstJourOuvre(TContexteApplication& contexte, double date) {
  return EstJourOuvreDans(contexte, JoursOuvresCourants(contexte), date);
}

double TJoursOuvres::AjouterJoursOuvresDans(TContexteApplication& contexte, std::uint32_t n,
                                            const TypeJoursOuvresDrapeaux& jours, double date) {
  return joursDeplacer(contexte, n, jours, date, 1);
}

double TJoursOuvres::AjouterJoursOuvres(TContexteApplication& contexte, std::uint32_t n, double date) {
  return AjouterJoursOuvresDans(contexte, n, JoursOuvresCourants(contexte), date);
}

double TJoursOuvres::RetirerJoursOuvresDans(TContexteApplication& contexte, std::uint32_t n,
                                            const TypeJoursOuvresDrapeaux& jours, double date) {
  return joursDeplacer(contexte, n, jours, date, -1);
}

double TJoursOuvres::RetirerJoursOuvres(TContexteApplication& contexte, std::uint32_t n, double date) {
  return RetirerJoursOuvresDans(contexte, n, JoursOuvresCourants(contexte), date);
}

std::int64_t TJoursOuvres::NombreJoursOuvresEntreDans(TContexteApplication& contexte,
                                                      const TypeJoursOuvresDrapeaux& jours, double debut, double fin) {
  // Written as a negation so that a NaN bound, for which every comparison is false, also gives 0.
  if (!(debut <= fin)) return 0;
  // Seven consecutive days hold each weekday once, so whole weeks are multiplied and only the rest
  // is walked. From a Monday to the Wednesday of the next week the difference is 9: one week at 5
  // open days, then Monday, Tuesday and Wednesday, 8 in all.
  const std::int64_t semaines = (joursEntier(fin) - joursEntier(debut)) / 7;
  std::int64_t ouverts = 0;
  for (std::uint8_t j : jours) ouverts += j != 0 ? 1 : 0;
  std::int64_t nombre = semaines * ouverts;
  // Fewer than seven days are left to look at.
  for (double d = debut + 7.0 * static_cast<double>(semaines); d <= fin; d += 1)
    if (EstJourOuvreDans(contexte, jours, d)) ++nombre;
  return nombre;
}

std::int64_t TJoursOuvres::NombreJoursOuvresEntre(TContexteApplication& contexte, double debut, double fin) {
  return NombreJoursOuvresEntreDans(contexte, JoursOuvresCourants(contexte), debut, fin);
}

std::string TJoursOuvres::NomJour(TContexteApplication& contexte, std::uint32_t index, bool longue) {
  return NomJourSelonPremierJour(joursGrilleCourante(contexte).PremierJourSemaine, index, longue);
}

std::string TJoursOuvres::NomJourSelonPremierJour(std::uint32_t premierJour, std::uint32_t index, bool longue) {
  return NomJourSemaine(NumeroJourSemaineSelonPremierJour(premierJour, index), longue);
}

std::string TJoursOuvres::NomJourCapitalise(TContexteApplication& contexte, std::uint32_t index, bool longue,
                                            bool capitalise) {
  const std::string nom = NomJour(contexte, index, longue);
  return capitalise ? platform::MajusculeInitiale(nom) : nom;
}

// One copy of the grid supplies both the flags and the first day, so the index and its name agree.
// The test is against 7, the value JourOuvreNumeroDans returns for a missing day.
std::string TJoursOuvres::NomJourOuvre(TContexteApplication& contexte, std::uint32_t n) {
  const TGrilleSemaine g = joursGrilleCourante(contexte);
  const std::uint32_t index = JourOuvreNumeroDans(n, joursDrapeaux(g));
  return index < 7 ? NomJourSelonPremierJour(g.PremierJourSemaine, index, true) : std::string();
}

}  // namespace brevanor
