/*
 * Reads the system clock and gives it as calendar fields or as a local day count.
 * MaintenantDateHeure cuts the clock into whole seconds and a remainder, which DateHeureDepuisUnix
 * shifts by the local offset and scales to days.
 */
#include "platform/Horloge.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {
// 1970-01-01 counted from 1899-12-30.
constexpr double JoursAvantUnix = 25569.0;
constexpr double SecondesParJour = 86400.0;
}  // namespace

TDateHeure MaintenantLocal() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

double DateHeureDepuisUnix(std::int64_t secondes, std::int64_t nanosecondes) {
  const auto t = static_cast<std::time_t>(secondes);
  std::tm local{};
  long decalage = 0;
  // The offset is the one in force at that moment, summer time included; it stays 0 when the
  // conversion fails.
  if (localtime_r(&t, &local) != nullptr) decalage = local.tm_gmtoff;
  const double s = static_cast<double>(secondes + decalage) + static_cast<double>(nanosecondes) / 1e9;
  return JoursAvantUnix + s / SecondesParJour;
}

double MaintenantDateHeure() {
  const auto maintenant = std::chrono::system_clock::now().time_since_epoch();
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(maintenant).count();
  std::int64_t s = ns / 1000000000;
  std::int64_t reste = ns % 1000000000;
  // Division truncates toward zero, so -1 ns gives s = 0 and reste = -1; this makes it -1 s and
  // 999999999 ns.
  if (reste < 0) {
    reste += 1000000000;
    --s;
  }
  return DateHeureDepuisUnix(s, reste);
}

}  // namespace platform
