#include "core/services/QoComparaisons.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/Casse.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace brevanor {
namespace {

template <class T>
T Lire(const void* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class T>
int Signe(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// The characters of a length-prefixed text.
std::string_view TexteCourt(const void* p) {
  const auto* o = static_cast<const char*>(p);
  return std::string_view(o + 1, static_cast<unsigned char>(o[0]));
}

bool ReelsEgaux(double a, double b) {
  const double plusPetite = std::fmin(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) <= std::fmax(1e-12, 1e-12 * plusPetite);
}

// Year x 12 + month of a date-time value; the day is the whole part after rounding to the
// millisecond, truncated toward zero as the platform decodes dates.
std::int64_t NumeroMois(double dateHeure) {
  if (!std::isfinite(dateHeure)) return 0;
  const double ms = std::round(dateHeure * 86400000.0);
  const auto jours = static_cast<std::int64_t>(std::trunc(ms / 86400000.0));
  using namespace std::chrono;
  const year_month_day date{sys_days{year{1899} / December / 30} + days{jours}};
  return static_cast<std::int64_t>(static_cast<int>(date.year())) * 12 + static_cast<unsigned>(date.month());
}

}  // namespace

int ComparerOctet(const void* a, const void* b, std::uint32_t) { return Signe(Lire<std::uint8_t>(a), Lire<std::uint8_t>(b)); }
int ComparerOctetDecroissant(const void* a, const void* b, std::uint32_t) {
  return Signe(Lire<std::uint8_t>(b), Lire<std::uint8_t>(a));
}
int ComparerCardinal(const void* a, const void* b, std::uint32_t) { return Signe(Lire<std::uint32_t>(a), Lire<std::uint32_t>(b)); }
int ComparerCardinalDecroissant(const void* a, const void* b, std::uint32_t) {
  return Signe(Lire<std::uint32_t>(b), Lire<std::uint32_t>(a));
}
int ComparerEntierSigne(const void* a, const void* b, std::uint32_t) { return Signe(Lire<std::int32_t>(a), Lire<std::int32_t>(b)); }
int ComparerEntierSigneDecroissant(const void* a, const void* b, std::uint32_t) {
  return Signe(Lire<std::int32_t>(b), Lire<std::int32_t>(a));
}

int ComparerOctets(const void* a, const void* b, std::uint32_t longueur) {
  if (longueur == 0) return 0;
  const int r = std::memcmp(a, b, longueur);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}
int ComparerOctetsDecroissant(const void* a, const void* b, std::uint32_t longueur) { return ComparerOctets(b, a, longueur); }

int ComparerChaineZ(const void* a, const void* b, std::uint32_t longueur) {
  const auto* x = static_cast<const std::uint8_t*>(a);
  const auto* y = static_cast<const std::uint8_t*>(b);
  for (std::uint32_t i = 0; i < longueur; ++i) {
    if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    if (x[i] == 0) return 0;
  }
  return 0;
}

int ComparerChaineZSansCasse(const void* a, const void* b, std::uint32_t longueur) {
  const auto* x = static_cast<const std::uint8_t*>(a);
  const auto* y = static_cast<const std::uint8_t*>(b);
  for (std::uint32_t i = 0; i < longueur; ++i) {
    const std::uint8_t u = platform::MajusculeAnsi(x[i]);
    const std::uint8_t v = platform::MajusculeAnsi(y[i]);
    if (u != v) return u < v ? -1 : 1;
    if (u == 0) return 0;
  }
  return 0;
}

int ComparerTexteCourt(const void* a, const void* b, std::uint32_t) {
  // The locale comparison never fails (it falls back to byte order itself); its answer is
  // kept to -1, 0 or 1 so that no other value can reach an index search.
  const int r = platform::ComparerTexteLocale(platform::DepuisAnsi(TexteCourt(a)), platform::DepuisAnsi(TexteCourt(b)));
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int ComparerTexteCourtLimite(const void* a, const void* b, std::uint32_t longueur) {
  auto limiter = [longueur](std::string_view t) {
    t = t.substr(0, std::min<std::size_t>(t.size(), longueur));
    const std::size_t zero = t.find('\0');
    return zero == std::string_view::npos ? t : t.substr(0, zero);
  };
  return platform::ComparerNomsAscii(limiter(TexteCourt(a)), limiter(TexteCourt(b)));
}

int ComparerReels(const void* a, const void* b, std::uint32_t longueur) {
  const auto* x = static_cast<const std::uint8_t*>(a);
  const auto* y = static_cast<const std::uint8_t*>(b);
  for (std::uint32_t i = 0; i + 8 <= longueur; i += 8) {
    const double u = Lire<double>(x + i);
    const double v = Lire<double>(y + i);
    if (!ReelsEgaux(u, v)) return u < v ? -1 : 1;
  }
  return 0;
}
int ComparerReelsDecroissant(const void* a, const void* b, std::uint32_t longueur) { return ComparerReels(b, a, longueur); }

int ComparerMois(const void* a, const void* b, std::uint32_t) {
  return Signe(NumeroMois(Lire<double>(a)), NumeroMois(Lire<double>(b)));
}

int ComparerDomaine(const void* a, const void* b, std::uint32_t) {
  const auto* x = static_cast<const std::uint8_t*>(a);
  const auto* y = static_cast<const std::uint8_t*>(b);
  if (std::memcmp(x, y, 7) == 0) return 0;
  for (int semaine = 1; semaine <= 52; ++semaine) {
    const bool dansX = (x[semaine / 8] >> (semaine % 8)) & 1;
    const bool dansY = (y[semaine / 8] >> (semaine % 8)) & 1;
    if (dansX != dansY) return dansX ? -1 : 1;
  }
  return 0;
}

}  // namespace brevanor
