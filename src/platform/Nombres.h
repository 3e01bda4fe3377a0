#pragma once
// Numbers as text, in the user's regional settings (French: the decimal separator is ",").
#include <string>
#include <string_view>

namespace platform {

// The general float format: 15 significant digits, no trailing zeros; plain notation
// unless the decimal exponent is below -5 or above 14, where the exponent form is used
// ("1,5E20", "1E-7"). "NAN", "INF" and "-INF" for the values that are no numbers.
std::string FormaterReelGeneral(long double v);

// The number with the given count of decimals (at most 30) and the settings' decimal
// separator, as the platform's fixed layouts ("0.00") write it: the value is taken to 18
// significant digits, then rounded half away from zero; a value that rounds to zero has
// no sign. Not-a-number and the infinities are written as FormaterReelGeneral does.
std::string FormaterReelDecimales(double v, int decimales);

// The decimal separator of the regional settings.
char SeparateurDecimal();

// A real written as the platform's number reader takes it: blanks around it, an optional
// sign, digits with at most one decimal separator (the one given) and at least one digit,
// then an optional exponent ("E" or "e", an optional sign, digits). False for any other
// text and for a number beyond the range of doubles; the value is then left unchanged.
[[nodiscard]] bool LireReel(std::string_view texte, char separateurDecimal, double& valeur);

}  // namespace platform
