#include "kernel/ChampTDateTime.h"

#include <cmath>
#include <cstdio>

#include "platform/Dates.h"

namespace brevanor {

BV_DEFINIR_CHAMP(TChampTDateTime)

std::string TMethodesChampTDateTime::Tracer(double e, bool, TCustomTraceur* traceur) {
  return TracerValeurElement(traceur, "TDateTime", TTraitsChampTDateTime::Texte(e));
}

std::string TTraitsChampTDateTime::Texte(double v) {
  if (!std::isfinite(v)) return {};
  std::string r = platform::FormaterDate("ddddd", v);
  // The fraction counts forward from midnight, also for the days before the origin.
  const double fraction = std::fabs(v - std::trunc(v));
  if (fraction == 0.0) return r;
  auto secondes = static_cast<std::int64_t>(std::floor(fraction * 86400.0 + 1e-6));
  if (secondes >= 86400) secondes = 86399;
  char heure[16];
  std::snprintf(heure, sizeof heure, " %02d:%02d:%02d", static_cast<int>(secondes / 3600),
                static_cast<int>(secondes / 60 % 60), static_cast<int>(secondes % 60));
  return r + heure;
}

}  // namespace brevanor
