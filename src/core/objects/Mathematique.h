#pragma once
// Arithmetic helpers: rounding of reals to 32-bit integers with a tolerance, saturating
// integers (2147483647 stands for plus infinity, -2147483647 for minus infinity; the value
// -2147483648 is never produced), bit counts.
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/objects/Comparaison.h"

namespace brevanor {

constexpr std::int32_t EntierPlusInfini = 2147483647;
constexpr std::int32_t EntierMoinsInfini = -2147483647;

// Reals compare with a tolerance: a and b are equal when |a - b| is at most
// max(1e-12 x min(|a|, |b|), 1e-12).
inline bool MemeValeur(double a, double b) {
  const double tolerance = std::fmax(std::fmin(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
  if (a > b) return a - b <= tolerance;
  return b - a <= tolerance;
}
// -1, 0 or 1 with the tolerance above; a not-a-number is above everything.
inline std::int32_t ComparerReels(double a, double b) {
  if (MemeValeur(a, b)) return 0;
  return a < b ? -1 : 1;
}
// Double and Single values: equal within an absolute 1e-9, whatever the magnitudes.
inline std::int32_t ComparerReelsAbsolu(double a, double b) {
  if (std::fabs(a - b) <= 1e-9) return 0;
  return a < b ? -1 : 1;
}

class TMethodesMathematique : public TClasseNonInstanciable {
  BV_CLASSE(TMethodesMathematique)

 public:
  // The largest integer not above x, with the tolerance: when x is within the tolerance
  // of the next integer, that integer. Saturates: above 2147483647 or not a number gives
  // plus infinity, below -2147483647 minus infinity.
  static std::int32_t Plancher(double x);
  // Mode 0: Plancher of x; 1: Plancher of x + 0.5 (halves up); 2: minus Plancher of -x
  // (ceiling); any other mode: to nearest with halves to even, without saturation (the low
  // 32 bits of the rounded 64-bit integer; 0 beyond the 64-bit range and for not a number).
  static std::int32_t Arrondir(std::uint8_t mode, double x);
  // x becomes x + n with saturation; answers whether x is minus infinity afterwards.
  static bool AjouterSature(std::int32_t& x, std::int32_t n);
  // The saturating product; infinite operands count as ordinary large numbers.
  static std::int32_t MultiplierSature(std::int32_t a, std::int32_t b);
  static std::int32_t CompterBitsOctet(std::uint8_t octet);
  // The bits set in the n bytes at the address; 0 for n <= 0.
  static std::int32_t CompterBits(const void* adresse, std::int32_t n);
  // Exchanges two pointer-sized variables.
  template <class T>
    requires(sizeof(T) == sizeof(void*))
  static void Echanger(T& a, T& b) {
    std::swap(a, b);
  }
};

}  // namespace brevanor
