#include "core/objects/Mathematique.h"

#include <bit>
#include <cstdlib>

namespace brevanor {

BV_DEFINIR_CLASSE(TMethodesMathematique, TClasseNonInstanciable)

std::int32_t TMethodesMathematique::Plancher(double x) {
  if (std::isnan(x) || x > 2147483647.0) return EntierPlusInfini;
  if (x < -2147483647.0) return EntierMoinsInfini;
  double r = std::floor(x);
  if (MemeValeur(r + 1, x)) r += 1;
  return r > 2147483647.0 ? EntierPlusInfini : static_cast<std::int32_t>(r);
}

std::int32_t TMethodesMathematique::Arrondir(std::uint8_t mode, double x) {
  switch (mode) {
    case 0: return Plancher(x);
    case 1: return Plancher(x + 0.5);
    case 2: return -Plancher(-x);
    default: {
      // The default rounding (halves to even) to a 64-bit integer, of which the 32-bit
      // result keeps the low half: no saturation. A value that no 64-bit integer holds
      // (not a number included) is the "integer indefinite" whose low half is 0.
      const double r = std::nearbyint(x);
      if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) return 0;
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(r)));
    }
  }
}

bool TMethodesMathematique::AjouterSature(std::int32_t& x, std::int32_t n) {
  if (x == EntierPlusInfini || x == EntierMoinsInfini) return x == EntierMoinsInfini;
  if (n == EntierPlusInfini || n == EntierMoinsInfini) {
    x = n;
    return x == EntierMoinsInfini;
  }
  const std::int64_t somme = static_cast<std::int64_t>(x) + n;
  if (x >= 0) {
    if (n >= 0 && x > EntierPlusInfini - n) {
      x = EntierPlusInfini;
      return false;
    }
    // 0 + (-2147483648): the one sum below minus infinity that could come from here.
    x = somme < EntierMoinsInfini ? EntierMoinsInfini : static_cast<std::int32_t>(somme);
    return x == EntierMoinsInfini;
  }
  if (n < 0 && somme <= EntierMoinsInfini) {
    x = EntierMoinsInfini;
    return true;
  }
  x = static_cast<std::int32_t>(somme);
  return false;
}

std::int32_t TMethodesMathematique::MultiplierSature(std::int32_t a, std::int32_t b) {
  if (a == 0) return 0;
  const std::int64_t absA = std::llabs(a);
  const std::int64_t absB = std::llabs(b);
  if (absB < EntierPlusInfini / absA) return a * b;
  return (a >= 0) == (b >= 0) ? EntierPlusInfini : EntierMoinsInfini;
}

std::int32_t TMethodesMathematique::CompterBitsOctet(std::uint8_t octet) { return std::popcount(octet); }

std::int32_t TMethodesMathematique::CompterBits(const void* adresse, std::int32_t n) {
  const auto* p = static_cast<const std::uint8_t*>(adresse);
  std::int32_t total = 0;
  for (std::int32_t i = 0; i < n; ++i) total += std::popcount(p[i]);
  return total;
}

}  // namespace brevanor
