#pragma once
// Dates with their time of day as text, in the user's regional settings.
#include <string>

namespace platform {

// The short date of the settings, then a blank and the time as hh:nn:ss; the time is left
// out when it is exactly midnight. A value outside the years 1 to 9999 (or no number)
// is written as the number itself, in the general float form.
std::string DateHeureEnTexte(double date);

}  // namespace platform
