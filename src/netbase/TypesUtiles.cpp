#include "netbase/TypesUtiles.h"

#include <algorithm>
#include <cstring>

namespace brevanor {

template class TEMPLATE_LISTE<TObject*>;
template class TEMPLATE_LISTE<std::string>;
template class TEMPLATE_ENSEMBLE<std::string>;

void TEnsembleString::SupprimerPlage(std::int32_t debut, std::int32_t nombre) {
  if (debut < 0) debut = 0;
  const std::int64_t fin = std::min<std::int64_t>(static_cast<std::int64_t>(debut) + nombre, Nombre());
  for (std::int64_t i = fin - 1; i >= debut; --i) Extraire(static_cast<std::int32_t>(i));
}

std::uint32_t PGCD(std::uint32_t a, std::uint32_t b) {
  if (a == 0) return b;
  if (b == 0) return a;
  int puissance = 0;
  while (((a | b) & 1u) == 0) {
    a >>= 1;
    b >>= 1;
    ++puissance;
  }
  while ((a & 1u) == 0) a >>= 1;
  while ((b & 1u) == 0) b >>= 1;
  while (a != b) {
    if (a > b) {
      a -= b;
      while ((a & 1u) == 0) a >>= 1;
    } else {
      b -= a;
      while ((b & 1u) == 0) b >>= 1;
    }
  }
  return a << puissance;
}

TFraction AjouterFractions(const TFraction& x, const TFraction& y) {
  if (x.Denominateur == 0) return y;
  if (y.Denominateur == 0) return x;
  const std::uint32_t g = PGCD(x.Denominateur, y.Denominateur);
  TFraction r;
  r.Denominateur = y.Denominateur * (x.Denominateur / g);
  r.Numerateur = static_cast<std::int32_t>(static_cast<std::int64_t>(x.Numerateur) * (y.Denominateur / g) +
                                           static_cast<std::int64_t>(y.Numerateur) * (x.Denominateur / g));
  return r;
}

double ValeurFraction(const TFraction& x) {
  return x.Denominateur == 0 ? 0.0 : static_cast<double>(x.Numerateur) / static_cast<double>(x.Denominateur);
}

std::vector<std::uint32_t> TableauDeCardinaux(std::initializer_list<std::uint32_t> valeurs) { return valeurs; }

std::uint32_t EntierDOctets(const std::uint8_t* octets, std::int32_t n) {
  std::uint32_t v = 0;
  const std::int32_t k = std::clamp(n, 0, 4);
  for (std::int32_t i = k - 1; i >= 0; --i) v = (v << 8) | octets[i];
  return v;
}

void OctetsDEntier(std::uint32_t valeur, std::uint8_t* octets, std::int32_t n) {
  const std::int32_t k = std::clamp(n, 0, 4);
  for (std::int32_t i = 0; i < k; ++i) octets[i] = static_cast<std::uint8_t>(valeur >> (8 * i));
}

}  // namespace brevanor
