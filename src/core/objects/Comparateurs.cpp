/*
 * Three-way comparisons that write -1, 0 or 1 to the result and return true only when the two
 * values differ. A separate function turns a stored duration into an integer sort key.
 */
#include "core/objects/Comparateurs.h"

#include <cmath>
#include <limits>

#include "platform/Collation.h"

namespace brevanor {

namespace {

bool cmpResultat(int r, int& resultat) {
  resultat = r < 0 ? -1 : (r > 0 ? 1 : 0);
  return resultat != 0;
}

template <class T>
bool cmpValeurs(T a, T b, int& resultat) {
  // Comparing instead of subtracting avoids wrap-around: for cardinals 0 and 4294967295 this gives
  // 0 - 1 = -1.
  return cmpResultat((a > b) - (a < b), resultat);
}

}  // namespace

bool ComparerOctets(std::uint8_t a, std::uint8_t b, int& resultat) { return cmpValeurs(a, b, resultat); }
bool ComparerCardinaux(std::uint32_t a, std::uint32_t b, int& resultat) { return cmpValeurs(a, b, resultat); }
bool ComparerEntiers(std::int32_t a, std::int32_t b, int& resultat) { return cmpValeurs(a, b, resultat); }
bool ComparerReels(double a, double b, int& resultat) { return cmpValeurs(a, b, resultat); }

bool ComparerChaines(std::string_view a, std::string_view b, int& resultat) {
  return cmpResultat(platform::ComparerOctets(a, b), resultat);
}

bool ComparerDurees(const TypeDureeStockee& a, const TypeDureeStockee& b, int& resultat) {
  const TDuree x = TypeDureeStockee::DepuisStockee(a), y = TypeDureeStockee::DepuisStockee(b);
  // Equality is asked first, so a pair that Egal accepts gives 0 without consulting Inferieur.
  if (TDuree::Egal(x, y)) return cmpResultat(0, resultat);
  return cmpResultat(TDuree::Inferieur(x, y) ? -1 : 1, resultat);
}

std::int64_t CleTriDuree(const TypeDureeStockee& duree) {
  // Not-a-number sorts last, as the tolerant comparison puts it above everything.
  constexpr double borne = 9.0e18;
  if (std::isnan(duree.Valeur)) return std::numeric_limits<std::int64_t>::max();
  // Days become whole seconds: 0.5 gives 43200.
  const double secondes = std::round(duree.Valeur * 86400.0);
  // Converting a double outside the 64-bit range is undefined, so large values are clamped before
  // the cast. The maximum less one stays below the not-a-number key.
  if (secondes >= borne) return std::numeric_limits<std::int64_t>::max() - 1;
  if (secondes <= -borne) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(secondes);
}

}  // namespace brevanor
