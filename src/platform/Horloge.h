#pragma once
// The system's date-time values: days since 1899-12-30 as a binary64, the fraction being
// the time of day, in local time.
#include <cstdint>

namespace platform {

// Now, local time.
double MaintenantDateHeure();
// A moment given as seconds and nanoseconds since 1970-01-01 UTC, as a local date-time.
double DateHeureDepuisUnix(std::int64_t secondes, std::int64_t nanosecondes);

}  // namespace platform
