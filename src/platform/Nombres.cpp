#include "platform/Nombres.h"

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
  if (v == 0) return "0";
  // d.dddddddddddddde±x: the significant digits and the decimal exponent, rounded once.
  char t[64];
  std::snprintf(t, sizeof t, "%.*Le", kChiffres - 1, v);
  std::string texte(t);
  const bool negatif = texte[0] == '-';
  if (negatif) texte.erase(0, 1);
  const std::size_t e = texte.find('e');
  const int exposant = std::atoi(texte.c_str() + e + 1);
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
    r.append(static_cast<std::size_t>(-exposant - 1), '0');
    r += chiffres;
  } else {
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

}  // namespace platform
