#pragma once
// The local date and time, as the platform's clock gives them, and the system's date-time
// values: days since 1899-12-30 as a binary64, the fraction being the time of day, in
// local time.
#include <cstdint>

namespace platform {

struct TDateHeure {
  int Annee = 0;
  int Mois = 0;  // 1 to 12
  int Jour = 0;  // 1 to 31
  int Heure = 0;
  int Minute = 0;
  int Seconde = 0;
};

TDateHeure MaintenantLocal();

// Now, local time, as a date-time value.
double MaintenantDateHeure();
// A moment given as seconds and nanoseconds since 1970-01-01 UTC, as a local date-time value.
double DateHeureDepuisUnix(std::int64_t secondes, std::int64_t nanosecondes);

}  // namespace platform
