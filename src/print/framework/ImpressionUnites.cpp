/*
 * Turns print lengths from one unit into another by scaling them with four resolutions, in dots
 * per inch, fixed when a converter is built. Results in whole pixels pass through a bounded
 * rounding, to the nearest or downwards, so an oversized product still gives a valid 32-bit
 * number. Results in millimetres or tenths stay in floating point, which lets callers round once,
 * at the end.
 */
#include "print/framework/ImpressionUnites.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brevanor {

BV_DEFINIR_CLASSE(TConvertisseurUnitesImp, TObject)

std::int32_t ArrondiImp(double x) {
  // Tested first because clamp would let a NaN through, and casting it to an integer is undefined.
  if (std::isnan(x)) return 0;
  // nearbyint rounds in the current mode, which is to the nearest, halves to even.
  const double r = std::nearbyint(x);
  // Both limits are exact in a double, so the cast after the clamp cannot overflow.
  constexpr double bas = std::numeric_limits<std::int32_t>::min(), haut = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(r, bas, haut));
}

namespace {
std::int32_t unitesAuMoinsUn(std::int32_t r) { return std::max<std::int32_t>(r, 1); }
// Same bounds as ArrondiImp but towards minus infinity: 18.75 gives 18, and -0.5 gives -1.
std::int32_t unitesVersBas(double x) {
  if (std::isnan(x)) return 0;
  constexpr double bas = std::numeric_limits<std::int32_t>::min(), haut = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(std::floor(x), bas, haut));
}
}  // namespace

TConvertisseurUnitesImp::TConvertisseurUnitesImp(std::int32_t peripheriqueX, std::int32_t peripheriqueY,
                                                 TResolutionsImp ecran)
    : peripheriqueX_(unitesAuMoinsUn(peripheriqueX)),
      peripheriqueY_(unitesAuMoinsUn(peripheriqueY)),
      ecranX_(unitesAuMoinsUn(ecran.X)),
      ecranY_(unitesAuMoinsUn(ecran.Y)) {}

std::int32_t TConvertisseurUnitesImp::CentimetresEnPixelsX(double x) const {
  return ArrondiImp(x * peripheriqueX_ * PoucesParCentimetre);
}
std::int32_t TConvertisseurUnitesImp::CentimetresEnPixelsY(double x) const {
  return ArrondiImp(x * peripheriqueY_ * PoucesParCentimetre);
}
std::int32_t TConvertisseurUnitesImp::PoucesEnPixelsX(double x) const { return ArrondiImp(x * peripheriqueX_); }
std::int32_t TConvertisseurUnitesImp::PoucesEnPixelsY(double x) const { return ArrondiImp(x * peripheriqueY_); }
// The factor is 1/72: 12 points at 600 dpi give 100 pixels.
std::int32_t TConvertisseurUnitesImp::PointsEnPixels(double x) const {
  return ArrondiImp(x * 0.013888888888888888889 * peripheriqueY_);
}
// An inch is 254 tenths of a millimetre, so 600 pixels at 600 dpi give 254.
double TConvertisseurUnitesImp::PixelsXEnDixiemesMm(double p) const { return p * 2.54 * 100 / peripheriqueX_; }
double TConvertisseurUnitesImp::PixelsYEnDixiemesMm(double p) const { return p * 2.54 * 100 / peripheriqueY_; }
std::int32_t TConvertisseurUnitesImp::MillimetresEnPixelsEcranX(double x) const {
  return ArrondiImp(x * 0.1 * ecranX_ * PoucesParCentimetre);
}
std::int32_t TConvertisseurUnitesImp::MillimetresEnPixelsEcranY(double x) const {
  return ArrondiImp(x * 0.1 * ecranY_ * PoucesParCentimetre);
}
double TConvertisseurUnitesImp::PixelsEcranXEnMillimetres(double p) const {
  return p * 10 / PoucesParCentimetre / ecranX_;
}
double TConvertisseurUnitesImp::PixelsEcranYEnMillimetres(double p) const {
  return p * 10 / PoucesParCentimetre / ecranY_;
}
std::int32_t TConvertisseurUnitesImp::PixelsVersEcranX(double p) const {
  return ArrondiImp(p * ecranX_ / peripheriqueX_);
}
std::int32_t TConvertisseurUnitesImp::PixelsVersEcranY(double p) const {
  return ArrondiImp(p * ecranY_ / peripheriqueY_);
}
// At 600 dpi against 96, 3 screen pixels make 18.75 and give 18, where rounding to the nearest
// would give 19.
std::int32_t TConvertisseurUnitesImp::EcranVersPixelsX(double p) const {
  return unitesVersBas(p * peripheriqueX_ / ecranX_);
}

}  // namespace brevanor
