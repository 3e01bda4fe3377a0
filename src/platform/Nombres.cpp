/*
 * Writes reals as text with a decimal comma and reads them back. Both formatters take the
 * significant digits and the decimal exponent from a scientific rendering, then place the
 * separator in the digit string by hand. LireReel goes the other way: it checks the text while
 * rewriting it with a point, then leaves the conversion to from_chars, which does not depend on
 * the C locale.
 */
#include "platform/Nombres.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
// The French settings' decimal separator.
constexpr char kSeparateurDecimal = ',';
constexpr int kChiffres = 15;
}  // namespace

std::string FormaterReelGeneral(long double v) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  // Also catches negative zero, which is written without a sign.
  if (v == 0) return "0";
  // d.dddddddddddddde±x: the significant digits and the decimal exponent, rounded once.
  char t[64];
  std::snprintf(t, sizeof t, "%.*Le", kChiffres - 1, v);
  std::string texte(t);
  const bool negatif = texte[0] == '-';
  if (negatif) texte.erase(0, 1);
  const std::size_t e = texte.find('e');
  const int exposant = std::atoi(texte.c_str() + e + 1);
  // Skips the character after the first digit, whatever separator the C locale put there. 1500 is
  // rendered 1.50000000000000e+03: the digits end up as "15" and exposant as 3.
  std::string chiffres = texte.substr(0, 1) + texte.substr(2, e - 2);
  while (chiffres.size() > 1 && chiffres.back() == '0') chiffres.pop_back();

  std::string r = negatif ? "-" : "";
  if (exposant < -5 || exposant > kChiffres - 1) {
    r += chiffres[0];
    if (chiffres.size() > 1) {
      r += kSeparateurDecimal;
      r += chiffres.substr(1);
    }
    r += 'E';
    r += std::to_string(exposant);
  } else if (exposant < 0) {
    r += '0';
    r += kSeparateurDecimal;
    // For 0.05 the exponent is -2, so one zero goes before the digit "5": "0,05".
    r.append(static_cast<std::size_t>(-exposant - 1), '0');
    r += chiffres;
  } else {
    // 1500 has digits "15" and entiers 4, so two zeros are added; 12.5 has digits "125" and
    // entiers 2, giving "12,5".
    const auto entiers = static_cast<std::size_t>(exposant) + 1;
    if (chiffres.size() <= entiers) {
      r += chiffres;
      r.append(entiers - chiffres.size(), '0');
    } else {
      r += chiffres.substr(0, entiers);
      r += kSeparateurDecimal;
      r += chiffres.substr(entiers);
    }
  }
  return r;
}

std::string FormaterReelDecimales(double v, int decimales) {
  if (std::isnan(v) || std::isinf(v)) return FormaterReelGeneral(v);
  decimales = decimales < 0 ? 0 : (decimales > 30 ? 30 : decimales);
  // 18 significant digits of the magnitude: d.ddddddddddddddddde±x.
  char t[64];
  const auto r = std::to_chars(t, t + sizeof t, std::fabs(v), std::chars_format::scientific, 17);
  const std::string texte(t, r.ptr);
  const std::size_t e = texte.find('e');
  const std::string chiffres = texte.substr(0, 1) + texte.substr(2, e - 2);
  const int exposant = std::atoi(texte.c_str() + e + 1);
  // The magnitude times 10^decimales, rounded: its digits are the first "garder" ones.
  const int garder = exposant + 1 + decimales;
  std::string n;
  // Below 0 the value is under a tenth of the last decimal kept, and n stays empty, hence zero. At
  // 0 the first digit still decides the rounding: with 2 decimals 0.006 gives "0,01" and 0.004
  // gives "0,00".
  if (garder >= 0) {
    const auto g = static_cast<std::size_t>(garder);
    n = chiffres.substr(0, std::min(g, chiffres.size()));
    if (n.size() < g) n.append(g - n.size(), '0');
    if (g < chiffres.size() && chiffres[g] >= '5') {
      std::size_t k = n.size();
      while (k > 0 && n[k - 1] == '9') n[--k] = '0';
      // The carry ran through all the digits kept: 9.99 with 1 decimal has n = "99", which turns
      // to "00" and then "100", written "10,0".
      if (k == 0)
        n.insert(n.begin(), '1');
      else
        ++n[k - 1];
    }
  }
  const auto d = static_cast<std::size_t>(decimales);
  // Pads on the left so that at least one digit stands before the separator.
  if (n.size() < d + 1) n.insert(0, d + 1 - n.size(), '0');
  std::size_t debut = 0;
  while (debut + 1 < n.size() - d && n[debut] == '0') ++debut;
  const bool nul = n.find_first_not_of('0') == std::string::npos;
  std::string resultat = v < 0 && !nul ? "-" : "";
  resultat += n.substr(debut, n.size() - d - debut);
  if (d > 0) {
    resultat += kSeparateurDecimal;
    resultat += n.substr(n.size() - d);
  }
  return resultat;
}

char SeparateurDecimal() { return kSeparateurDecimal; }

bool LireReel(std::string_view texte, char separateurDecimal, double& valeur) {
  const auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t debut = 0;
  std::size_t fin = texte.size();
  while (debut < fin && texte[debut] == ' ') ++debut;
  while (fin > debut && texte[fin - 1] == ' ') --fin;
  // The same number in the form that from_chars reads.
  std::string forme;
  std::size_t i = debut;
  if (i < fin && (texte[i] == '+' || texte[i] == '-')) {
    // A leading "+" is dropped because from_chars refuses it; the one of an exponent is accepted
    // and kept.
    if (texte[i] == '-') forme += '-';
    ++i;
  }
  bool avecChiffres = false;
  while (i < fin && chiffre(texte[i])) {
    forme += texte[i++];
    avecChiffres = true;
  }
  if (i < fin && texte[i] == separateurDecimal) {
    forme += '.';
    ++i;
    while (i < fin && chiffre(texte[i])) {
      forme += texte[i++];
      avecChiffres = true;
    }
  }
  // Refuses a text such as "-" or a lone separator, while "5," and ",5" pass.
  if (!avecChiffres) return false;
  if (i < fin && (texte[i] == 'E' || texte[i] == 'e')) {
    forme += 'e';
    ++i;
    if (i < fin && (texte[i] == '+' || texte[i] == '-')) forme += texte[i++];
    if (i >= fin || !chiffre(texte[i])) return false;
    while (i < fin && chiffre(texte[i])) forme += texte[i++];
  }
  if (i != fin) return false;
  double v = 0;
  const auto [fin_, erreur] = std::from_chars(forme.data(), forme.data() + forme.size(), v);
  // A number out of range comes back as an error, and valeur has not been touched yet.
  if (erreur != std::errc() || fin_ != forme.data() + forme.size()) return false;
  valeur = v;
  return true;
}

}  // namespace platform
