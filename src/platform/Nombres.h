#pragma once
// Numbers as text, in the user's regional settings (French: the decimal separator is ",").
#include <string>

namespace platform {

// The general float format: 15 significant digits, no trailing zeros; plain notation
// unless the decimal exponent is below -5 or above 14, where the exponent form is used
// ("1,5E20", "1E-7"). "NAN", "INF" and "-INF" for the values that are no numbers.
std::string FormaterReelGeneral(long double v);

}  // namespace platform
