/*
 * Converts durations between text, minutes and hundredths of an hour, and edits the text of a
 * number field one key at a time. The conversions work on the absolute value and put the sign back
 * at the end, so a negative duration rounds like the positive one. Both text readers go through
 * LireDeuxParties and take their separators from globals, so InitialiserTemps has to run before
 * the platform's decimal separator is in use. In the typing rules Frappe receives the key, and its
 * deletions go through the virtual SupprimerCaractere, which lets the duration rules set the sign
 * aside before the shared SupprimerSansSigne runs.
 */
#include "ui/kit/models/Temps.h"

#include <cmath>
#include <cstdlib>

#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace brevanor {

char SeparateurHeure = 'h';
char SeparateurDecimal = ',';
const char* const UniteMinutes = "mn";
char UniteSecondes = 's';

void InitialiserTemps() {
  SeparateurHeure = 'h';
  SeparateurDecimal = platform::SeparateurDecimal();
  UniteSecondes = 's';
}

namespace {

// Accepts digits alone, nine at most: 999999999 still fits in 32 bits. An empty text, a blank or a
// sign raises.
std::int32_t Entier(const std::string& texte) {
  if (texte.empty() || texte.size() > 9 || texte.find_first_not_of("0123456789") != std::string::npos)
    throw platform::EConvertError("'" + texte + "' n'est pas une valeur entière correcte");
  return static_cast<std::int32_t>(std::atol(texte.c_str()));
}

std::string DeuxChiffres(std::int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Reads [-]A<sep>B with the given separators: A units of `base` plus B.
std::int32_t LireDeuxParties(std::string texte, char separateur, char alternatif, int base, bool centiemes) {
  bool negatif = false;
  // The sign comes off first so that both parts are read unsigned: "-1h30" gives -(60 + 30) = -90,
  // not -60 + 30.
  if (auto p = texte.find('-'); p != std::string::npos) {
    texte = texte.substr(p + 1);
    negatif = true;
  }
  auto s = texte.find(separateur);
  // A null alternative means there is no second separator to try.
  if (s == std::string::npos && alternatif) s = texte.find(alternatif);
  std::int32_t r;
  // Without a separator the number counts in the small unit: "90" read as a time is 90 minutes,
  // not 90 hours.
  if (s == std::string::npos) {
    r = Entier(texte);
  } else if (s == 0) {
    r = Entier(texte.substr(1));
  } else {
    std::string apres = texte.substr(s + 1);
    if (centiemes) {
      if (apres.size() == 1) apres += '0';  // one digit: tenths
      if (apres.size() > 2) throw platform::EConvertError("'" + texte + "' n'a pas deux décimales");
    }
    // "1h30" gives 1 * 60 + 30 = 90. The second part is not compared with the base, so "1h75"
    // gives 135; "1h" raises, because Entier refuses an empty text.
    r = Entier(texte.substr(0, s)) * base + Entier(apres);
  }
  return negatif ? -r : r;
}

// Times are fractions of a day of 86400000 ms. Rounding to the millisecond first absorbs the
// floating-point error, which would otherwise make the callers' truncating divisions lose a whole
// unit.
std::int64_t Millisecondes(double a, double b) { return std::llround(std::fabs(a - b) * 86400000.0); }

}  // namespace

char TCustomTime::SeparateurAlternatif() { return SeparateurHeure == 'h' ? '.' : 'h'; }

std::string TCustomTime::CentiemesEnTexte(std::int32_t valeur, bool decimal, bool avecSeparateur,
                                          const std::string& separateur) {
  std::string sep;
  if (avecSeparateur) sep = decimal ? std::string(1, SeparateurDecimal) : (separateur.empty() ? std::string(1, SeparateurHeure) : separateur);
  const std::int32_t a = std::abs(valeur);
  // The value is in hundredths of an hour: 150 gives "1,50" in decimal and "1h30" otherwise, from
  // (50 * 60 + 50) / 100 = 30. The added 50 rounds to the nearest minute, and 99 hundredths give
  // 59, so the minutes cannot reach 60.
  std::string t = std::to_string(a / 100) + sep + DeuxChiffres(decimal ? a % 100 : ((a % 100) * 60 + 50) / 100);
  return valeur < 0 ? "-" + t : t;
}

std::int32_t TCustomTime::TexteEnMinutes(const std::string& texte) {
  return LireDeuxParties(texte, SeparateurHeure, SeparateurAlternatif(), 60, false);
}

std::string TCustomTime::MinutesEnTexte(std::int32_t minutes) {
  const std::int32_t a = std::abs(minutes);
  std::string t = std::to_string(a / 60) + SeparateurHeure + DeuxChiffres(a % 60);
  // The sign is written by hand because the hours can be 0: -5 minutes gives "-0h05".
  return minutes < 0 ? "-" + t : t;
}

std::int32_t TCustomTime::CentiemesEnMinutes(std::int32_t c) {
  const std::int32_t a = std::abs(c);
  // 133 hundredths give 60 + (33 * 60 + 50) / 100 = 80 minutes.
  const std::int32_t r = a / 100 * 60 + (a % 100 * 60 + 50) / 100;
  return c < 0 ? -r : r;
}

std::int32_t TCustomTime::MinutesEnCentiemes(std::int32_t m) {
  const std::int32_t a = std::abs(m);
  // The added 30 is half the divisor, for rounding: 80 minutes give 100 + (20 * 100 + 30) / 60 =
  // 133. The largest remainder, 59 minutes, gives 98, so there is no carry into the hours.
  const std::int32_t r = a / 60 * 100 + (a % 60 * 100 + 30) / 60;
  return m < 0 ? -r : r;
}

std::int32_t TCustomTime::TexteDecimalEnCentiemes(const std::string& texte) {
  return LireDeuxParties(texte, SeparateurDecimal, 0, 100, true);
}

std::string TCustomTime::CentiemesEnTexteDecimal(std::int32_t c) {
  const std::int32_t a = std::abs(c);
  std::string t = std::to_string(a / 100) + SeparateurDecimal + DeuxChiffres(a % 100);
  return c < 0 ? "-" + t : t;
}

// Counts whole minutes, without sign: a gap of 90 seconds gives 1.
std::int64_t TCustomTime::EcartEnMinutes(double a, double b) { return Millisecondes(a, b) / 60000; }

std::int64_t TCustomTime::EcartEnCentiemesDeSeconde(double a, double b) { return Millisecondes(a, b) / 10; }

double TCustomTime::HeureEnTemps(int heure, int minute) {
  // An hour outside 0 to 23 gives a full day, 1.0, before the minute is even looked at; this is
  // how 24:00 is expressed.
  if (heure < 0 || heure > 23) return 1.0;
  if (minute < 0 || minute > 59) throw platform::EConvertError("Heure incorrecte");
  return (heure * 60 + minute) / 1440.0;
}

std::int32_t TCustomTime::TempsEnMinutes(double temps) {
  // Only the fraction of the day counts. The modulo brings a time that rounds up to a full day
  // back to 0 instead of 1440 minutes.
  const std::int64_t ms = std::llround(std::fabs(temps - std::trunc(temps)) * 86400000.0) % 86400000;
  return static_cast<std::int32_t>(ms / 60000);
}

// 1440 minutes become hour 24 and so 1.0, which TempsEnMinutes reads back as 0.
double TCustomTime::MinutesEnTemps(std::int32_t minutes) { return HeureEnTemps(minutes / 60, minutes % 60); }

// --- Typing model -----------------------------------------------------------------------

void TReglesChiffres::Inserer(TEtatSaisie& e, char c) {
  // A selection length of 0 inserts the character; a length of 1 overwrites the one after the
  // caret. Frappe sets the length to choose between the two.
  e.Texte.replace(e.Curseur, e.LongueurSelection, 1, c);
  e.Curseur += 1;
  e.LongueurSelection = 0;
}

bool TReglesChiffres::SupprimerSansSigne(TEtatSaisie& e, int touche) const {
  const int L = static_cast<int>(e.Texte.size()), D = Decimales;
  // The position, from 1, of the character to remove. Delete is treated as a Backspace from one
  // character further on.
  const int a = e.Curseur + (touche == 46 ? 1 : 0);
  e.LongueurSelection = 0;
  if (a <= 0 || a > L) return false;
  if (D > 0) {
    // A decimal is removed by shifting the following ones left and adding a 0, so their count
    // stays fixed: "12,34" without its 3 becomes "12,40".
    if (a > L - D) {
      e.Texte.erase(a - 1, 1);
      e.Texte += '0';
      e.Curseur = a - 1;
    } else if (a == L - D) {
      // The separator is not removed; the caret just steps over it, in the direction of the key.
      e.Curseur = touche == 46 ? L - D : L - D - 1;
    } else if (a == 1 && L - D - 1 == 1) {
      // The last whole digit turns into 0, so that the text does not begin with its separator.
      e.Texte[0] = '0';
      e.Curseur = 1;
    } else {
      e.Texte.erase(a - 1, 1);
      e.Curseur = a - 1;
    }
  } else if (L == 1) {
    e.Texte = "0";
    e.Curseur = 1;
  } else {
    e.Texte.erase(a - 1, 1);
    e.Curseur = a - 1;
  }
  return true;
}

bool TReglesChiffres::SupprimerCaractere(TEtatSaisie& e, int touche) const { return SupprimerSansSigne(e, touche); }

void TReglesChiffres::EffacerSelection(TEtatSaisie& e) const {
  const int debut = e.Curseur, n = e.LongueurSelection;
  // Deletes from the end of the selection by repeated Backspaces, so the separator and the
  // decimals follow the usual rules: "12,34" fully selected becomes "0,00". Each step counts, even
  // one that only crosses the separator.
  e.Curseur = debut + n;
  e.LongueurSelection = 0;
  for (int i = 0; i < n; ++i) SupprimerCaractere(e, 8);
  e.Curseur = std::min(debut, static_cast<int>(e.Texte.size()));
}

char TReglesChiffres::Frappe(TEtatSaisie& e, char k) const {
  if (LectureSeule || k == 3 || k == 22 || k == 24) return k;
  const bool sep = k == ',' || k == '.';
  // A separator only moves the caret to the decimals, so it drops the selection without erasing
  // it.
  if (sep) e.LongueurSelection = 0;
  else if (k != 8 && e.LongueurSelection > 0) EffacerSelection(e);
  const bool chiffre = k >= '0' && k <= '9';
  if (!sep && !chiffre && k != 8) return 0;
  if (sep && Decimales == 0) return 0;
  const int L = static_cast<int>(e.Texte.size());
  if (e.Curseur >= L && k != 8 && !sep && Decimales > 0) return 0;
  if (sep) {
    e.Curseur = std::max(0, L - Decimales);
    return 0;
  }
  if (k == 8) {
    if (e.LongueurSelection > 0) EffacerSelection(e);
    else SupprimerCaractere(e, 8);
    return 0;
  }
  // A leading 0 is replaced rather than kept: typing 5 in "0,00" gives "5,00", not "50,00".
  if (e.Curseur <= 1 && !e.Texte.empty() && e.Texte[0] == '0') {
    e.Curseur = 0;
    e.LongueurSelection = 1;
  } else if (Decimales > 0 && e.Curseur != L - Decimales - 1) {
    e.LongueurSelection = 1;  // overwrite the character after the caret
  }
  Inserer(e, k);
  return 0;
}

bool TReglesDuree::EstSeparateur(char c) const {
  return c == ',' || c == '.' || (!Decimal && (c == ':' || c == 'H' || c == 'h'));
}

bool TReglesDuree::SupprimerCaractere(TEtatSaisie& e, int touche) const {
  const bool signe = !e.Texte.empty() && (e.Texte[0] == '-' || e.Texte[0] == '+');
  const bool negatif = signe && e.Texte[0] == '-';
  // Works on a copy without its sign, so a refused deletion leaves the text and caret as they
  // were. Only "-" is put back; a "+" is dropped.
  TEtatSaisie s = e;
  if (signe) {
    s.Texte.erase(0, 1);
    if (s.Curseur > 0) s.Curseur -= 1;
  }
  if (!SupprimerSansSigne(s, touche)) return false;
  if (negatif) {
    s.Texte.insert(0, 1, '-');
    s.Curseur += 1;
  }
  e = s;
  return true;
}

char TReglesDuree::Frappe(TEtatSaisie& e, char k) const {
  if (LectureSeule || k == 0 || k == 3 || k == 22 || k == 24) return k;
  const bool sep = EstSeparateur(k);
  if (sep) e.LongueurSelection = 0;
  else if (k != 8 && e.LongueurSelection > 0) EffacerSelection(e);
  const bool chiffre = k >= '0' && k <= '9';
  if (!sep && !chiffre && k != 8 && k != '+' && k != '-') return 0;
  if (sep && Decimales == 0) return 0;
  if ((k == '+' || k == '-') && !NegatifPermis) return 0;
  if (e.Curseur >= static_cast<int>(e.Texte.size()) && k != 8 && !sep) return 0;
  if (sep) {
    e.Curseur = std::max(0, static_cast<int>(e.Texte.size()) - Decimales);
    return 0;
  }
  if (k == 8) {
    if (e.LongueurSelection > 0) EffacerSelection(e);
    else SupprimerCaractere(e, 8);
    return 0;
  }
  char signe = '+';
  std::string t = e.Texte;
  int c = e.Curseur;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    signe = t[0];
    t.erase(0, 1);
    if (c > 0) c -= 1;
  }
  // Both lambdas read the current text and sign at each call, so they follow the changes made
  // below. In "12h30" the hours count is 5 - 2 - 1 = 2.
  auto heures = [&] { return static_cast<int>(t.size()) - Decimales - 1; };
  auto limite = [&] { return signe == '+' ? ChiffresMax : ChiffresMin; };
  if (k == '+' || k == '-') {
    // "-" toggles the sign, while "+" makes the value positive whatever it was.
    signe = k == '+' ? '+' : (signe == '-' ? '+' : '-');
    c = std::max(0, heures());
  } else if (c <= heures()) {
    // When the hours are full or begin with 0, the first digit gives way and the rest shift left:
    // with two digits allowed, 5 typed after the 12 of "12h30" gives "25h30".
    if (heures() >= limite() || (!t.empty() && t[0] == '0')) {
      t.erase(0, 1);
      if (c > 0) c -= 1;
    }
    t.insert(c, 1, k);
    if (c < heures()) c += 1;
  } else {
    // The tens digit of the minutes stops at 5. Leaving here changes nothing, since the text so
    // far is a local copy.
    if (!Decimal && c == static_cast<int>(t.size()) - 2 && k >= '6') return 0;
    if (c < static_cast<int>(t.size())) t[c] = k;
    c += 1;
  }
  // Once the hours are full the caret jumps the separator, so that the next digit typed goes to
  // the minutes or hundredths.
  if (heures() == limite() && c == heures() &&
      (signe != '-' || heures() > Decimales + 2 || (!t.empty() && t[0] != '0')))
    c += 1;
  if (signe == '-') {
    t.insert(0, 1, '-');
    c += 1;
  }
  e.Texte = t;
  e.Curseur = c;
  e.LongueurSelection = 0;
  return 0;
}

}  // namespace brevanor
