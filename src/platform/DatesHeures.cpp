/*
 * Writes a date through the short layout of Dates.cpp and adds the time of day worked out from the
 * fraction.
 */
#include "platform/DatesHeures.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/Dates.h"
#include "platform/Nombres.h"

namespace platform {
namespace {

// 0001-01-01 and 9999-12-31 in days since 1899-12-30.
constexpr double kPremierJour = -693593.0;
constexpr double kDernierJour = 2958465.0;
constexpr std::int64_t kMillisecondesParJour = 86400000;

}  // namespace

std::string DateHeureEnTexte(double date) {
  // The bounds reach almost a day further because of the fraction: -693593.75 is still 0001-01-01,
  // at 18:00.
  if (!std::isfinite(date) || date <= kPremierJour - 1.0 || date >= kDernierJour + 1.0) return FormaterReelGeneral(date);
  std::string texte = FormaterDate("ddddd", date);
  // Before the origin the fraction still counts forward from midnight.
  const double fraction = std::fabs(date - std::trunc(date));
  if (fraction == 0.0) return texte;
  std::int64_t ms = std::llround(fraction * static_cast<double>(kMillisecondesParJour));
  // A fraction just under 1 can round up to a full day, which would print as 24:00:00.
  if (ms >= kMillisecondesParJour) ms = kMillisecondesParJour - 1;
  char heure[16];
  std::snprintf(heure, sizeof heure, "%02d:%02d:%02d", static_cast<int>(ms / 3600000),
                static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60));
  return texte + " " + heure;
}

}  // namespace platform
