#pragma once
// Calendar of the school year: weeks numbered from the year's first day (week n of a year
// starting on S runs from S + 7(n - 1) to S + 7(n - 1) + 6), months counted by position
// from the first day's month, and the dates of week days. Dates are days since 1899-12-30;
// week days run from 1 = Sunday to 7 = Saturday.
#include <cstdint>
#include <string>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Trace.h"

namespace brevanor {

// The month a week belongs to: its position from the year's first month, its number
// (1..12) and the range of weeks counted for it.
struct TypeMoisDeSemaine {
  std::int32_t Rang = 0;
  std::int32_t Mois = 0;
  std::int32_t PremiereSemaine = 0;
  std::int32_t DerniereSemaine = 0;
};

// Class operations only: never instantiated.
class TMethodesCalendrier : public TCustomTracable {
  BV_CLASSE(TMethodesCalendrier)

 protected:
  TMethodesCalendrier() = default;

 public:
  // 28 to 31; month 1..12.
  static std::int32_t NombreJoursDuMois(std::int32_t annee, std::int32_t mois);
  // With the calendar flag, the ISO week of the date; otherwise its week number from the
  // start: floor((D - S) / 7) + 1 over whole days.
  static std::int32_t NumeroSemaine(bool calendaire, double date, double debut);
  // The day of week day `jour` nearest to the date (three days before to three after).
  static double JourProche(std::int32_t jour, double date);
  // JourProche for the week day before `jour`.
  static double JourProcheDecale(std::int32_t jour, double date);
  // The week's number as text; with the calendar flag, the ISO week of its first day.
  static std::string SemaineEnTexte(std::int32_t semaine, bool calendaire, double debut);
  // The month number (1..12) of the month at a position from the start's month.
  static std::int32_t MoisDeRang(std::int32_t rang, double debut);
  // The first day of the month at a position; with the Monday flag, that day or the
  // Monday before it.
  static double DebutDeMois(std::int32_t rang, bool lundi, double debut);
  // The day of week day `jour` in week n.
  static double DateDansSemaine(std::int32_t semaine, std::int32_t jour, double debut);
  // S + 7n in the short date format of the user's settings.
  static std::string DebutSemaineEnTexte(std::int32_t semaine, double debut);
  // The long or short month name of the user's settings (read again first); with the
  // capital flag, its first character in upper case.
  static std::string NomDuMois(std::int32_t mois, bool longue, bool capitale);
  // The weeks from the start of the first and last day of the month at a position: the
  // first at least 1, the last at most 52 with the limit flag.
  static TypeIntervalleSemaines SemainesDuMois(std::int32_t rang, double debut, bool limite);
  // The month week n belongs to (the month that holds at least four of its days).
  static TypeMoisDeSemaine MoisDeSemaine(std::int32_t semaine, double debut);
};

}  // namespace brevanor
