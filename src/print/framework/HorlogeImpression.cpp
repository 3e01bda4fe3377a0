/*
 * Reads the system clock as a local date and time, and formats such a value for print.
 */
#include "print/framework/HorlogeImpression.h"

#include <cstdio>
#include <ctime>

namespace brevanor {

TDateHeureImp MaintenantLocalImp() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr) return {};
  // tm counts years from 1900 and months from 0: 124 and 0 give January 2024.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min};
}

std::string FormaterDateHeureImp(const TDateHeureImp& d) {
  char texte[64];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d %02d:%02d", d.Jour, d.Mois, d.Annee, d.Heure, d.Minute);
  return texte;
}

}  // namespace brevanor
