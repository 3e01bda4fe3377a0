/*
 * Converts numbers and dates to and from text under explicit settings, and holds the choice
 * between the program's settings and those of a locale. The converters receive a TReglagesNombres
 * as argument, normally the one the settings object has chosen. The two reading functions trim
 * first, accept the whole text or nothing, and write their result only on success.
 */
#include "exchange/columns/ReglagesRegionaux.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Dates.h"
#include "platform/Horloge.h"

namespace brevanor {

std::string Epure(std::string_view t) {
  // The bounds never cross, so a text made only of blanks gives an empty string.
  std::size_t debut = 0, fin = t.size();
  while (debut < fin && static_cast<unsigned char>(t[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(t[fin - 1]) <= ' ') --fin;
  return std::string(t.substr(debut, fin - debut));
}

TReglagesNombres TReglagesNombres::DeLaLangue(std::int32_t langue) {
  switch (langue) {
    case 1033: return {'.', ',', ':', '/', "m/d/yyyy"};
    case 2057: return {'.', ',', ':', '/', "dd/mm/yyyy"};
    case 1031: return {',', '.', ':', '.', "dd/mm/yyyy"};
    // The member defaults are the fr-FR settings, so 1024, 1036 and unknown identifiers end here.
    default: return {};
  }
}

TReglagesRegionaux::TReglagesRegionaux() : TReglagesRegionaux(TReglagesNombres{}) {}

// The decimal separator is copied because Processus is public and may change later.
TReglagesRegionaux::TReglagesRegionaux(const TReglagesNombres& processus)
    : Processus(processus), prives_(TReglagesNombres::DeLaLangue(1024)), decimalInitial_(processus.Decimal) {}

void TReglagesRegionaux::ChoisirReglagesRegionaux(bool utiliserReglagesGlobaux, std::int32_t langue) {
  globaux_ = utiliserReglagesGlobaux;
  // With the global settings chosen, the private record keeps its last locale and langue is
  // ignored.
  if (!globaux_) prives_ = TReglagesNombres::DeLaLangue(langue);
}

double TReglagesRegionaux::DateDuJour() const {
  // The floor drops the time of day: 45000.75 gives 45000.
  return std::floor(Aujourdhui != nullptr ? Aujourdhui() : platform::MaintenantDateHeure());
}

const TReglagesRegionaux& ReglagesRegionauxParDefaut() {
  static const TReglagesRegionaux reglages;
  return reglages;
}

namespace texteregional {

std::string ReelEnTexte(double valeur, const TReglagesNombres& r) {
  if (std::isnan(valeur)) return "NAN";
  if (std::isinf(valeur)) return valeur > 0 ? "INF" : "-INF";
  char tampon[64];
  // Fifteen digits hide binary rounding, so 0.1 + 0.2 gives "0,3" with a comma; 1e15 comes out as
  // "1E+15".
  std::snprintf(tampon, sizeof tampon, "%.15G", valeur);
  std::string texte = tampon;
  for (char& c : texte) {
    if (c == '.') c = r.Decimal;
  }
  return texte;
}

bool TexteEnReel(std::string_view brut, const TReglagesNombres& r, double& valeur) {
  const std::string texte = Epure(brut);
  const std::size_t debut = 0, fin = texte.size();
  // Only this rewritten copy reaches strtod: " -12,5E2 " becomes "-12.5e2" and gives -1250.
  std::string c;  // the text in the C form
  std::size_t i = debut;
  if (i < fin && (texte[i] == '+' || texte[i] == '-')) c += texte[i++];
  bool chiffres = false, decimal = false;
  for (; i < fin; ++i) {
    char x = texte[i];
    if (std::isdigit(static_cast<unsigned char>(x))) {
      chiffres = true;
      c += x;
    } else if (x == r.Decimal && !decimal) {
      decimal = true;
      c += '.';
    } else {
      // A second decimal separator or a thousands separator stops here, and the end test below
      // then refuses the text.
      break;
    }
  }
  // At least one digit is needed on either side of the separator: ",5" passes, "," alone does not.
  if (!chiffres) return false;
  if (i < fin && (texte[i] == 'e' || texte[i] == 'E')) {
    c += 'e';
    ++i;
    if (i < fin && (texte[i] == '+' || texte[i] == '-')) c += texte[i++];
    bool exposant = false;
    for (; i < fin && std::isdigit(static_cast<unsigned char>(texte[i])); ++i) {
      exposant = true;
      c += texte[i];
    }
    if (!exposant) return false;
  }
  if (i != fin) return false;
  char* bout = nullptr;
  double v = std::strtod(c.c_str(), &bout);
  // An exponent too large, as in "1E999", gives infinity and is refused.
  if (bout == nullptr || *bout != 0 || std::isinf(v)) return false;
  valeur = v;
  return true;
}

namespace {

platform::TParametresRegionaux ParametresDates(const TReglagesNombres& r) {
  // A copy of the platform's settings is changed, so the shared ones stay as they are.
  platform::TParametresRegionaux p = *platform::ParametresRegionaux();
  p.FormatDateCourte = r.FormatDateCourt;
  p.SeparateurDate = std::string(1, r.SeparateurDate);
  return p;
}

}  // namespace

std::string DateEnTexte(double date, const TReglagesNombres& r) {
  return platform::FormaterDate(r.FormatDateCourt, date, ParametresDates(r));
}

bool TexteEnDate(std::string_view texte, const TReglagesNombres& r, double& date) {
  // The order of the parts, from the first letters of the layout.
  std::string ordre;
  for (char c : r.FormatDateCourt) {
    char m = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Each letter counts once, at its first place: "m/d/yyyy" gives "MDY".
    if ((m == 'D' || m == 'M' || m == 'Y') && ordre.find(m) == std::string::npos) ordre += m;
  }
  if (ordre.size() != 3) ordre = "DMY";
  const std::string epure = Epure(texte);
  int parties[3] = {0, 0, 0};
  int chiffres[3] = {0, 0, 0};
  int n = 0;
  for (char c : epure) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      // Four digits at most per part keep the integers small, and n never passes 2, so the arrays
      // are not overrun.
      if (++chiffres[n] > 4) return false;
      parties[n] = parties[n] * 10 + (c - '0');
    } else if (c == r.SeparateurDate && chiffres[n] > 0 && n < 2) {
      // A separator counts only after a digit, so "12//2024" is refused.
      ++n;
    } else {
      return false;
    }
  }
  if (n != 2 || chiffres[2] == 0) return false;
  int jour = 0, mois = 0, annee = 0, chiffresAnnee = 0;
  for (int k = 0; k < 3; ++k) {
    switch (ordre[static_cast<std::size_t>(k)]) {
      case 'D': jour = parties[k]; break;
      case 'M': mois = parties[k]; break;
      default: annee = parties[k]; chiffresAnnee = chiffres[k]; break;
    }
  }
  // 49 gives 2049 and 50 gives 1950; three digits, as in "049", are taken as written.
  if (chiffresAnnee <= 2) annee += annee < 50 ? 2000 : 1900;
  // The month is tested before JoursDuMois is called with it, and 29/02/2023 fails on the day.
  if (annee < 1 || annee > 9999 || mois < 1 || mois > 12 || jour < 1 ||
      jour > platform::JoursDuMois(annee, mois)) {
    return false;
  }
  date = platform::EncoderDate(annee, mois, jour);
  return true;
}

}  // namespace texteregional

}  // namespace brevanor
