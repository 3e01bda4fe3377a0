#pragma once
// Dates as the platform holds them: a double, days since 1899-12-30; the integral part is
// the day, the fraction the time of day (for a date before the origin the fraction still
// counts forward from midnight, so the day is the value truncated toward zero).
// Also the user's regional date settings (names of months and days, short date format)
// and a date formatter over them, in the platform's layout language:
//   d / dd        day of the month, without / with a leading zero
//   ddd / dddd    short / long day name
//   ddddd / dddddd   short / long date format of the settings
//   m / mm        month number, without / with a leading zero
//   mmm / mmmm    short / long month name
//   yy / yyyy     two-digit / four-digit year (a run of 1 or 2 "y" gives two digits)
//   /             the date separator of the settings
//   "..." '...'   literal text; any other character is copied as it is.
// Letters of the layout are read without regard to case.
#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct TDateJMA {
  int Annee = 0;
  int Mois = 0;
  int Jour = 0;
};

// Year, month and day of the date's day.
TDateJMA DecoderDate(double date);
// The date of a day; the month and the day must be valid.
double EncoderDate(int annee, int mois, int jour);
bool EstBissextile(int annee);
// 28 to 31; month 1..12.
int JoursDuMois(int annee, int mois);
// Week day of the date's day: 1 = Sunday .. 7 = Saturday.
int JourDeLaSemaine(double date);
// ISO 8601 week number (Monday first, week 1 holds the year's first Thursday): 1..53.
int SemaineIso(double date);

// The user's regional date settings.
struct TParametresRegionaux {
  std::array<std::string, 12> MoisLongs;
  std::array<std::string, 12> MoisCourts;
  std::array<std::string, 7> JoursLongs;   // [0] = Sunday
  std::array<std::string, 7> JoursCourts;  // [0] = Sunday
  std::string FormatDateCourte;            // in the layout language above
  std::string FormatDateLongue;
  std::string SeparateurDate;
};

// The settings as last read (read on first use).
std::shared_ptr<const TParametresRegionaux> ParametresRegionaux();
// Reads the settings again.
void RelireParametresRegionaux();

// The date written with a layout of the language above.
std::string FormaterDate(std::string_view format, double date);
// The same with the names and layouts given in place of the user's settings.
std::string FormaterDate(std::string_view format, double date, const TParametresRegionaux& parametres);

}  // namespace platform
