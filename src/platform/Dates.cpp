/*
 * Converts the platform's day-count dates to and from calendar days and writes them through a
 * small layout interpreter. Decoding, week days and ISO weeks share JourEntier, so out-of-range
 * input is tamed in one place. FormaterDate hands a layout and a set of regional settings to
 * Formater, which appends the text piece by piece. The current settings are an immutable object
 * behind a shared pointer, built on first use and replaced as a whole under verrouDates.
 */
#include "platform/Dates.h"

#include <unicode/udat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "platform/Texte.h"

namespace platform {
namespace {

// Day 0 of the platform's dates, 1899-12-30, counted from 1970-01-01.
constexpr int kOrigine = -25569;

// The whole day of a date, held within the dates the platform can write (years 1 to 9999):
// a date read from outside may be any number, NaN included.
int JourEntier(double date) {
  constexpr double premier = -693593;  // 0001-01-01
  constexpr double dernier = 2958465;  // 9999-12-31
  // std::clamp would hand NaN back unchanged, and casting it to int is undefined, so NaN becomes
  // day 0 first. Infinities are caught by the clamp.
  if (std::isnan(date)) return 0;
  return static_cast<int>(std::trunc(std::clamp(date, premier, dernier)));
}

std::chrono::sys_days VersJours(double date) {
  return std::chrono::sys_days{std::chrono::days{JourEntier(date) + kOrigine}};
}

// The settings' locale: the same as the collator's.
constexpr const char* kLocale = "fr_FR";

std::string Symbole(UDateFormat* f, UDateFormatSymbolType type, int indice) {
  UErrorCode err = U_ZERO_ERROR;
  UChar tampon[64];
  const int32_t n = udat_getSymbols(f, type, indice, tampon, 64, &err);
  // A name too long for the buffer sets a failure code and comes back empty, not cut.
  if (U_FAILURE(err) || n <= 0) return {};
  return DepuisUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(tampon), static_cast<std::size_t>(n < 64 ? n : 64)));
}

std::shared_ptr<const TParametresRegionaux> LireParametres() {
  auto p = std::make_shared<TParametresRegionaux>();
  UErrorCode err = U_ZERO_ERROR;
  UDateFormat* f = udat_open(UDAT_DEFAULT, UDAT_DEFAULT, kLocale, nullptr, -1, nullptr, 0, &err);
  // When ICU cannot open the formatter the names stay empty, but the layouts below are still set.
  if (U_SUCCESS(err) && f != nullptr) {
    for (int m = 0; m < 12; ++m) {
      p->MoisLongs[m] = Symbole(f, UDAT_MONTHS, m);
      p->MoisCourts[m] = Symbole(f, UDAT_SHORT_MONTHS, m);
    }
    for (int j = 0; j < 7; ++j) {  // ICU's week days run from 1 = Sunday
      p->JoursLongs[j] = Symbole(f, UDAT_WEEKDAYS, j + 1);
      p->JoursCourts[j] = Symbole(f, UDAT_SHORT_WEEKDAYS, j + 1);
    }
  }
  if (f != nullptr) udat_close(f);
  // The French settings' date layouts.
  p->FormatDateCourte = "dd/mm/yyyy";
  p->FormatDateLongue = "dddd d mmmm yyyy";
  p->SeparateurDate = "/";
  return p;
}

constinit std::mutex verrouDates;
constinit std::shared_ptr<const TParametresRegionaux> parametres;

std::string Nombre(int n, int chiffres) {
  char t[16];
  std::snprintf(t, sizeof t, "%0*d", chiffres, n);
  return t;
}

// Changes ASCII letters only, so the bytes of accented UTF-8 text pass through untouched.
char Minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

void Formater(std::string& out, std::string_view format, double date, const TParametresRegionaux& p, int profondeur) {
  const TDateJMA jma = DecoderDate(date);
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = Minuscule(format[i]);
    if (c == '"' || c == '\'') {
      const std::size_t fin = format.find(format[i], i + 1);
      // An unclosed quote takes the rest of the layout as literal text.
      const std::size_t f = fin == std::string_view::npos ? format.size() : fin;
      out.append(format.substr(i + 1, f - i - 1));
      i = f == format.size() ? f : f + 1;
      continue;
    }
    if (c == '/') {
      out += p.SeparateurDate;
      ++i;
      continue;
    }
    if (c != 'd' && c != 'm' && c != 'y') {
      out += format[i++];
      continue;
    }
    std::size_t n = 0;
    while (i < format.size() && Minuscule(format[i]) == c) {
      ++n;
      ++i;
    }
    // Five d's expand the short layout, six or more the long one. At depth 1 such a run writes
    // nothing, so a settings layout that itself contains ddddd cannot recurse without end.
    if (c == 'd') {
      const int jour = JourDeLaSemaine(date) - 1;
      if (n == 1) out += std::to_string(jma.Jour);
      else if (n == 2) out += Nombre(jma.Jour, 2);
      else if (n == 3) out += p.JoursCourts[jour];
      else if (n == 4) out += p.JoursLongs[jour];
      else if (profondeur == 0) Formater(out, n == 5 ? p.FormatDateCourte : p.FormatDateLongue, date, p, 1);
    } else if (c == 'm') {
      if (n == 1) out += std::to_string(jma.Mois);
      else if (n == 2) out += Nombre(jma.Mois, 2);
      else if (n == 3) out += p.MoisCourts[jma.Mois - 1];
      else out += p.MoisLongs[jma.Mois - 1];
    } else {
      // Three y's already give four digits: 2005 is "05" for yy and "2005" for yyy.
      out += n <= 2 ? Nombre(((jma.Annee % 100) + 100) % 100, 2) : Nombre(jma.Annee, 4);
    }
  }
}

}  // namespace

TDateJMA DecoderDate(double date) {
  const std::chrono::year_month_day ymd{VersJours(date)};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

double EncoderDate(int annee, int mois, int jour) {
  const std::chrono::sys_days j{std::chrono::year{annee} / std::chrono::month{static_cast<unsigned>(mois)} /
                                std::chrono::day{static_cast<unsigned>(jour)}};
  // 1970-01-01 counts 0 from the system epoch and so gives 25569.
  return static_cast<double>(j.time_since_epoch().count() - kOrigine);
}

bool EstBissextile(int annee) { return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0; }

int JoursDuMois(int annee, int mois) {
  static constexpr int jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return mois == 2 && EstBissextile(annee) ? 29 : jours[mois - 1];
}

int JourDeLaSemaine(double date) {
  // Day 0 was a Saturday.
  const int r = (JourEntier(date) + 6) % 7;
  // The remainder can be negative before the origin: day -8 gives -2, raised to 5, hence 6, a
  // Friday.
  return (r < 0 ? r + 7 : r) + 1;
}

int SemaineIso(double date) {
  const int jour = JourEntier(date);
  const int isoJour = (JourDeLaSemaine(date) + 5) % 7 + 1;  // Monday 1 .. Sunday 7
  // The week belongs to the year of its Thursday. For Friday 2021-01-01 (day 44197, isoJour 5) the
  // Thursday is 44196, in 2020; that year starts at 43831, so 365 / 7 + 1 gives week 53.
  const int jeudi = jour - isoJour + 4;
  const int annee = DecoderDate(jeudi).Annee;
  const int premier = static_cast<int>(EncoderDate(annee, 1, 1));
  return (jeudi - premier) / 7 + 1;
}

std::shared_ptr<const TParametresRegionaux> ParametresRegionaux() {
  std::lock_guard<std::mutex> l(verrouDates);
  // The lock is held during the read, so simultaneous first callers build one object between them.
  if (!parametres) parametres = LireParametres();
  return parametres;
}

void RelireParametresRegionaux() {
  // The reading is done before locking, so other threads wait just for the pointer change. Callers
  // still holding the former settings keep them alive.
  auto p = LireParametres();
  std::lock_guard<std::mutex> l(verrouDates);
  parametres = std::move(p);
}

std::string FormaterDate(std::string_view format, double date) {
  const auto p = ParametresRegionaux();
  std::string out;
  Formater(out, format, date, *p, 0);
  return out;
}

std::string FormaterDate(std::string_view format, double date, const TParametresRegionaux& parametres) {
  std::string out;
  Formater(out, format, date, parametres, 0);
  return out;
}

}  // namespace platform
