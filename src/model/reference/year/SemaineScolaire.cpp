/*
 * Finds the first and last day of the school week around a date; the versions taking a context
 * read the first weekday from the current grid and pass it to the plain ones.
 */
#include "model/reference/year/SemaineScolaire.h"

#include <cmath>

#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

std::int32_t semaineScolairePremier(std::int32_t premier) { return premier >= 1 && premier <= 7 ? premier : 2; }

}  // namespace

double DebutDeSemaine(double date, std::int32_t premierJourSemaine) {
  const double jour = std::trunc(date);
  // Adding 7 keeps the remainder from going negative: with Monday (2) first, a Sunday (1) gives (1
  // - 2 + 7) % 7 = 6 days back.
  const std::int32_t ecart = (platform::JourDeLaSemaine(jour) - semaineScolairePremier(premierJourSemaine) + 7) % 7;
  return jour - ecart;
}

double FinDeSemaine(double date, std::int32_t premierJourSemaine) { return DebutDeSemaine(date, premierJourSemaine) + 6; }

double DebutDeSemaine(TContexteApplication& contexte, double date) {
  return DebutDeSemaine(date, static_cast<std::int32_t>(GrilleCourante(contexte).PremierJourSemaine));
}

double FinDeSemaine(TContexteApplication& contexte, double date) {
  return FinDeSemaine(date, static_cast<std::int32_t>(GrilleCourante(contexte).PremierJourSemaine));
}

}  // namespace brevanor
