#pragma once
// What the kit's date controls decide without a window: the forbidden dates (bounds, weekdays,
// a list of day numbers), the typing check of a date edit in the order of the user's short
// date format, the months a year offers between two bounds, and the calendar's first cell.
// Dates are the platform's (days since 1899-12-30); a bound of 0 means none.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

// Weekdays as a set: bit 0 Sunday to bit 6 Saturday.
using TJoursSemaine = std::uint8_t;
constexpr TJoursSemaine JourSemaine(int jour0Dimanche) { return static_cast<TJoursSemaine>(1u << jour0Dimanche); }

struct TDatesInterdites {
  TJoursSemaine Jours = 0;
  double Min = 0, Max = 0;
  std::vector<int> Liste;  // forbidden day numbers (the dates' integral parts)
  // Before Min, after Max (each when set), a weekday of Jours, or a day of Liste.
  bool Interdite(double date) const;
  // The date brought up to Min and down to Max (each when set).
  double Bornee(double date) const;
};

// Which of the three fields of a date text is the day, the month and the year, read from the
// date 31 December 9999 written in the short format: the field reading 12 is the month, 31 the
// day, 99 or 9999 the year; a field that is not digits is the month.
struct TOrdreDate {
  int Jour = 0, Mois = 1, Annee = 2;
  std::array<int, 3> Plafonds{31, 12, 9999};  // by field: the template's value
  bool GabaritChiffres = true;  // the template holds only digits, spaces and separators
};
TOrdreDate OrdreDate(std::string_view gabarit, std::string_view separateur);

// Whether the date edit takes this text: a complete text (no space) must be a real date that is
// not forbidden; a text being typed (blanks as spaces) must have each typed part valid so far.
// moisEnLettres answers the month number (1 to 12, 0 when unknown) of a month written in letters.
bool SaisieDateAcceptable(std::string_view texte, const TOrdreDate& ordre, std::string_view separateur,
                          const TDatesInterdites& interdites, int (*moisEnLettres)(std::string_view) = nullptr);

// The months a calendar offers in that year: the allowed month numbers in order, the rest 0.
std::array<int, 12> MoisPermis(int annee, double dateMin, double dateMax);

// The day shown in the first cell of a month's grid (may be below 1): weekday of the 1st from
// 1 (Sunday) to 7, first day of the week from 0 (Sunday) to 6.
int DecalagePremiereCase(int jourDuPremier, int premierJourSemaine);

// The same day in another month and year, lowered to that month's length.
double DateDansMois(double date, int annee, int mois);

}  // namespace brevanor
