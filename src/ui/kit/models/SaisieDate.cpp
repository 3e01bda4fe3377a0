/*
 * Judges a date while it is being typed, and supplies the date arithmetic of a calendar. OrdreDate
 * deduces from a sample date where day, month and year stand and how large each may be;
 * SaisieDateAcceptable then checks the typed text against that result. Dates are doubles whose
 * whole part is the day and whose fraction is the time, and a Min or Max of 0 means no bound.
 */
#include "ui/kit/models/SaisieDate.h"

#include <algorithm>
#include <cmath>

#include "platform/Dates.h"

namespace brevanor {

namespace {

int NumeroJour(double date) { return static_cast<int>(std::trunc(date)); }

bool Chiffres(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Bytes from 0x80 up are accepted so that accented UTF-8 month names pass, and the dot allows
// abbreviations.
bool Lettres(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80 || c == '.';
  });
}

int Valeur(std::string_view s) {
  int v = 0;
  // The ceiling keeps a long run of digits from overflowing while staying above 9999, the largest
  // year.
  for (char c : s) v = std::min(v * 10 + (c - '0'), 100000);
  return v;
}

// The fields are views into texte, which must outlive them. Two separators in a row give an empty
// field.
std::vector<std::string_view> Decouper(std::string_view texte, std::string_view sep) {
  std::vector<std::string_view> champs;
  if (sep.empty()) return {texte};
  std::size_t debut = 0;
  for (;;) {
    const std::size_t p = texte.find(sep, debut);
    if (p == std::string_view::npos) break;
    champs.push_back(texte.substr(debut, p - debut));
    debut = p + sep.size();
  }
  champs.push_back(texte.substr(debut));
  return champs;
}

// Made only of digits, spaces and separators.
bool GenreChiffres(std::string_view texte, std::string_view sep) {
  std::string reste(texte);
  if (!sep.empty())
    for (std::size_t p; (p = reste.find(sep)) != std::string::npos;) reste.erase(p, sep.size());
  return std::all_of(reste.begin(), reste.end(), [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

std::string SansEspaces(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c != ' ') r += c;
  return r;
}

// A single digit is judged as the first of its field: 0 or 1 for a month, 0 to 3 for a day. From
// two digits on the value must lie between 1 and the cap, so month "13" and day "00" fail.
bool ChampValide(std::string_view champ, int position, const TOrdreDate& o) {
  if (position == o.Mois && !o.GabaritChiffres && Lettres(champ)) return true;
  if (!Chiffres(champ)) return false;
  const int v = Valeur(champ);
  if (champ.size() > 1) return v > 0 && v <= o.Plafonds[static_cast<std::size_t>(position)];
  if (position == o.Mois) return v <= 1;
  if (position == o.Jour) return v <= 3;
  return v > 0;  // a year's first digit
}

}  // namespace

bool TDatesInterdites::Interdite(double date) const {
  const int n = NumeroJour(date);
  if (Min != 0 && n < NumeroJour(Min)) return true;
  if (Max != 0 && n > NumeroJour(Max)) return true;
  if (Jours & JourSemaine(platform::JourDeLaSemaine(date) - 1)) return true;
  return std::find(Liste.begin(), Liste.end(), n) != Liste.end();
}

// Compares whole days, so a date on Min's own day keeps its time. Jours and Liste are not
// consulted: the result may still be forbidden.
double TDatesInterdites::Bornee(double date) const {
  if (Min != 0 && NumeroJour(date) < NumeroJour(Min)) date = Min;
  if (Max != 0 && NumeroJour(date) > NumeroJour(Max)) date = Max;
  return date;
}

// The sample carries the largest values: "31/12/9999" with "/" gives day 0, month 1, year 2 and
// caps 31, 12, 9999. A field not made of digits is taken as the month.
TOrdreDate OrdreDate(std::string_view gabarit, std::string_view sep) {
  TOrdreDate o;
  o.GabaritChiffres = GenreChiffres(gabarit, sep);
  const auto champs = Decouper(gabarit, sep);
  if (champs.size() != 3) return o;
  for (int i = 0; i < 3; ++i) {
    const std::string_view c = champs[static_cast<std::size_t>(i)];
    if (!Chiffres(c)) {
      o.Mois = i;
      o.Plafonds[static_cast<std::size_t>(i)] = 12;
      continue;
    }
    const int v = Valeur(c);
    if (v == 12) o.Mois = i;
    else if (v == 31) o.Jour = i;
    else if (v == 99 || v == 9999) o.Annee = i;
    o.Plafonds[static_cast<std::size_t>(i)] = v;
  }
  return o;
}

bool SaisieDateAcceptable(std::string_view texte, const TOrdreDate& o, std::string_view sep,
                          const TDatesInterdites& interdites, int (*moisEnLettres)(std::string_view)) {
  if (GenreChiffres(texte, sep) != o.GabaritChiffres) return false;
  const auto champs = Decouper(texte, sep);
  if (champs.size() != 3) return false;
  const auto champ = [&](int i) { return champs[static_cast<std::size_t>(i)]; };
  if (texte.find(' ') == std::string_view::npos) {
    for (int i = 0; i < 3; ++i)
      if (!ChampValide(champ(i), i, o)) return false;
    int annee = Valeur(champ(o.Annee));
    if (o.Plafonds[static_cast<std::size_t>(o.Annee)] == 99) annee += 2000;
    const int mois = Chiffres(champ(o.Mois)) ? Valeur(champ(o.Mois)) : (moisEnLettres ? moisEnLettres(champ(o.Mois)) : 0);
    const int jour = Valeur(champ(o.Jour));
    // The order matters: JoursDuMois is reached only with a valid year and month. A month name
    // that cannot be translated gives 0 and fails here.
    if (annee < 1 || annee > 9999 || mois < 1 || mois > 12 || jour < 1 || jour > platform::JoursDuMois(annee, mois))
      return false;
    return !interdites.Interdite(platform::EncoderDate(annee, mois, jour));
  }
  // Being typed: a field counts when nothing is typed in it yet or its typed part is valid.
  const auto enCours = [&](int i) {
    const std::string tape = SansEspaces(champ(i));
    return tape.empty() || ChampValide(tape, i, o);
  };
  // Forbidden dates and the month's length are checked only once no space remains.
  return enCours(o.Annee) && enCours(o.Mois) && enCours(o.Jour);
}

// Permitted months are packed at the front and followed by zeros: with dateMin in March of annee
// and no maximum, 3 to 12 and then two zeros. A bound acts only in its own year.
std::array<int, 12> MoisPermis(int annee, double dateMin, double dateMax) {
  std::array<int, 12> mois{};
  const platform::TDateJMA min = platform::DecoderDate(dateMin), max = platform::DecoderDate(dateMax);
  std::size_t n = 0;
  for (int m = 1; m <= 12; ++m) {
    if (dateMin != 0 && annee == min.Annee && m < min.Mois) continue;
    if (dateMax != 0 && annee == max.Annee && m > max.Mois) continue;
    mois[n++] = m;
  }
  return mois;
}

int DecalagePremiereCase(int jourDuPremier, int premierJourSemaine) {
  // The second modulo keeps c within 0 to 6 when the difference is negative: 1 - 6 gives 2. A c of
  // 0 counts as 7, hence 2 - 7 = -5.
  const int c = ((jourDuPremier - premierJourSemaine) % 7 + 7) % 7;
  return c == 0 ? -5 : 2 - c;
}

double DateDansMois(double date, int annee, int mois) {
  const platform::TDateJMA j = platform::DecoderDate(date);
  const double heure = date - std::trunc(date);
  // The day is held to the month's length, so the 31st moved to April becomes the 30th; the time
  // of day is kept.
  return platform::EncoderDate(annee, mois, std::min(j.Jour, platform::JoursDuMois(annee, mois))) + heure;
}

}  // namespace brevanor
